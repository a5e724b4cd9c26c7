// Audio output of the SDL front end. The shared mixer does the mixing; this
// file opens SDL's device and keeps the device thread out of the ring while
// the main thread writes it.
//
// SDL holds the device lock while it runs audioFillCallback, so the main
// thread locks the device (SDL_LockAudio) around everything it writes that the
// callback reads: a mixing pass never interleaves with a callback run.
#include "main_sdl/audio.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "content/sounds.h"
#include "game/frontend.h"

void KRN_playSound(uint8_t soundIndex, uint8_t volume) {
  SDL_LockAudio();
  mixEffect(soundIndex, volume);
  SDL_UnlockAudio();
}

void KRN_enableMusic(uint8_t enable) {
  SDL_LockAudio();
  musicOn = enable;
  SDL_UnlockAudio();
}

void audioFillCallback(void *userdata, uint8_t *stream, int length) {
  (void)userdata;
  drainAudio(stream, length);
}

void audioOpen() {
  SDL_AudioSpec wanted;
  memset(&wanted, 0, sizeof(wanted));
  wanted.freq = KRN_SFX_SAMPLE_RATE;
  wanted.format = AUDIO_U8;
  wanted.channels = 1;
  wanted.samples = 128;
  wanted.callback = audioFillCallback;
  wanted.userdata = nullptr;
  // No obtained format: SDL converts to whatever the hardware wants.
  if (SDL_OpenAudio(&wanted, nullptr) < 0) puts("SDL: could not initialize audio");
}

void audioStart() {
  SDL_LockAudio();
  clearAudio();
  SDL_UnlockAudio();
  SDL_PauseAudio(0);
}

void audioStop() { SDL_PauseAudio(1); }

void audioClose() { SDL_CloseAudio(); }
