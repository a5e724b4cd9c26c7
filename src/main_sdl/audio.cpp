// Audio output of the SDL front end. Effects are mixed whole into the ring
// buffer when the game plays them; the device callback only drains the ring
// and adds music on the way out.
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

static_assert(KRN_AUDIO_BUFFER_SIZE == KRN_SFX_SAMPLE_COUNT, "the ring holds exactly one effect");
static_assert((KRN_AUDIO_BUFFER_SIZE & (KRN_AUDIO_BUFFER_SIZE - 1)) == 0, "ring wrap uses a mask");

uint8_t audioBuff[KRN_AUDIO_BUFFER_SIZE];
uint16_t audioPos = 0;
uint8_t musicOn = 1;

// The next position of the ring after p: 0 follows 2047.
static inline uint16_t nextAudioPos(uint16_t p) { return uint16_t((p + 1) & (KRN_AUDIO_BUFFER_SIZE - 1)); }

uint8_t mixSamples(uint8_t sample1, uint8_t sample2) { return uint8_t(sample1 / 2 + sample2 / 2); }

void KRN_playSound(uint8_t soundIndex, uint8_t volume) {
  if (soundIndex >= KRN_SOUND_COUNT) return;  // not an effect: nothing to mix
  const uint8_t v = volume / 16;              // only the upper four bits count
  SDL_LockAudio();
  // The effect covers the whole ring from the next sample the device takes.
  uint16_t p = audioPos;
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    audioBuff[p] = mixSamples(audioBuff[p], uint8_t(KRN_getSoundSample(soundIndex, i) * v));
    p = nextAudioPos(p);
  }
  SDL_UnlockAudio();
}

void KRN_enableMusic(uint8_t enable) {
  SDL_LockAudio();
  musicOn = enable;
  SDL_UnlockAudio();
}

void audioFillCallback(void *userdata, uint8_t *stream, int length) {
  (void)userdata;
  for (int i = 0; i < length; i++) {
    // The generator is asked only while music is on, so music pauses in place.
    const uint8_t effects = audioBuff[audioPos];
    stream[i] = musicOn ? mixSamples(effects, KRN_getNextMusicSample() / 2) : effects;
    audioBuff[audioPos] = KRN_AUDIO_SILENCE;
    audioPos = nextAudioPos(audioPos);
  }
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
  memset(audioBuff, KRN_AUDIO_SILENCE, sizeof(audioBuff));
  SDL_UnlockAudio();
  SDL_PauseAudio(0);
}

void audioStop() { SDL_PauseAudio(1); }

void audioClose() { SDL_CloseAudio(); }
