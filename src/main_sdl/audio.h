// Audio output of the SDL front end: a ring buffer of mixed sound effects that
// the device drains, with music generated and mixed in on the way out.
//
// Threads: audioFillCallback runs on SDL's audio thread; everything else here
// runs on the main thread. The main thread touches audioBuff and audioPos only
// while the audio device is locked, so a mixing pass and a callback run never
// interleave.
#pragma once
#include <cstdint>

#include "content/sounds.h"

constexpr uint16_t KRN_AUDIO_BUFFER_SIZE = KRN_SFX_SAMPLE_COUNT;  // one effect, 256 ms
constexpr uint8_t KRN_AUDIO_SILENCE = 127;

// Ring buffer of mixed effects; 127 is silence. Each byte is reset to silence
// once the device has read it.
extern uint8_t audioBuff[KRN_AUDIO_BUFFER_SIZE];
// Index of the next byte the device takes, 0 ... 2047.
extern uint16_t audioPos;
// Music is mixed into the output while nonzero; starts at 1. Written by the
// main thread, read by the audio thread, so it is only touched with the
// device locked.
extern uint8_t musicOn;

// sample1 / 2 + sample2 / 2, each halved before the addition: never above 254.
uint8_t mixSamples(uint8_t sample1, uint8_t sample2);

// SDL's fill callback: hands out length bytes of the ring (with music mixed in
// while musicOn), resetting every byte read to silence. userdata is unused.
void audioFillCallback(void *userdata, uint8_t *stream, int length);

// Opens the legacy single audio device: 8000 Hz, unsigned 8-bit, mono, 128
// samples per request, paused. On failure prints "SDL: could not initialize
// audio" and the game goes on without sound.
void audioOpen();
// Fills the ring with silence and starts playback.
void audioStart();
// Pauses playback.
void audioStop();
// Closes the audio device.
void audioClose();
