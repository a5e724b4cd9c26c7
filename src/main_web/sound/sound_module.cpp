// The page's sound as a module of its own, run where the browser renders
// audio (an AudioWorklet) so that a busy page never leaves a gap: the shared
// mixer and the music generator, nothing of the game. The game's thread
// sends it the effects to mix (webSoundPlay) and the music switch; the output
// asks it for samples. Built as a bare WebAssembly module without imports.
#include <cstdint>

#include "frontend_common/mixer.h"

#define SOUND_EXPORT extern "C" __attribute__((used, visibility("default")))

// The next count samples (8000 Hz, unsigned 8-bit, at most 1024); returns
// where they are in the module's memory.
SOUND_EXPORT const uint8_t *webSoundFill(int count) {
  static uint8_t samples[1024];
  if (count < 0) count = 0;
  if (count > int(sizeof(samples))) count = int(sizeof(samples));
  drainAudio(samples, count);
  return samples;
}

// Mixes effect soundIndex at volume from the next sample the output takes.
SOUND_EXPORT void webSoundPlay(int soundIndex, int volume) {
  mixEffect(uint8_t(soundIndex), uint8_t(volume));
}

SOUND_EXPORT void webSoundMusic(int on) { musicOn = uint8_t(on); }

// Silence in the whole ring: before playback, and for a fresh game.
SOUND_EXPORT void webSoundClear() { clearAudio(); }
