// Audio output of the SDL front end: SDL's device drains the shared mixer's
// ring (frontend_common/mixer.h).
//
// Threads: audioFillCallback runs on SDL's audio thread; everything else here
// runs on the main thread. The main thread touches the mixer's ring, its
// position and musicOn only while the audio device is locked, so a mixing pass
// and a callback run never interleave.
#pragma once
#include <cstdint>

#include "frontend_common/mixer.h"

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
