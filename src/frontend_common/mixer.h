// The sound mixer every front end with sound uses: a ring buffer of mixed
// effects that the audio output drains, with music generated and mixed in on
// the way out. It knows no audio library; each front end feeds its own
// output from drainAudio and guards the ring against its reader where that
// runs on another thread.
#pragma once
#include <cstdint>

#include "content/sounds.h"

constexpr uint16_t KRN_AUDIO_BUFFER_SIZE = KRN_SFX_SAMPLE_COUNT;  // one effect, 256 ms
constexpr uint8_t KRN_AUDIO_SILENCE = 127;

// Ring buffer of mixed effects; 127 is silence. Each byte is reset to silence
// once the output has read it.
extern uint8_t audioBuff[KRN_AUDIO_BUFFER_SIZE];
// Index of the next byte the output takes, 0 ... 2047.
extern uint16_t audioPos;
// Music is mixed into the output while nonzero; starts at 1.
extern uint8_t musicOn;

// sample1 / 2 + sample2 / 2, each halved before the addition: never above 254.
uint8_t mixSamples(uint8_t sample1, uint8_t sample2);

// Mixes the whole effect soundIndex (0 ... 5) at volume (upper four bits
// count) into the ring, from the next byte the output takes on: what was
// there is halved under it. Other indices mix nothing.
void mixEffect(uint8_t soundIndex, uint8_t volume);

// Hands out length bytes of the ring (with music mixed in while musicOn),
// resetting every byte read to silence. 8000 unsigned 8-bit mono samples are
// one second.
void drainAudio(uint8_t *stream, int length);

// Fills the ring with silence.
void clearAudio();
