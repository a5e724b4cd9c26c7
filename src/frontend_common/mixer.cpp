// Effects are mixed whole into the ring buffer when the game plays them; the
// output only drains the ring and adds music on the way out.
#include "frontend_common/mixer.h"

#include <cstring>

static_assert(KRN_AUDIO_BUFFER_SIZE == KRN_SFX_SAMPLE_COUNT, "the ring holds exactly one effect");
static_assert((KRN_AUDIO_BUFFER_SIZE & (KRN_AUDIO_BUFFER_SIZE - 1)) == 0, "ring wrap uses a mask");

uint8_t audioBuff[KRN_AUDIO_BUFFER_SIZE];
uint16_t audioPos = 0;
uint8_t musicOn = 1;

// The next position of the ring after p: 0 follows 2047.
static inline uint16_t nextAudioPos(uint16_t p) {
  return uint16_t((p + 1) & (KRN_AUDIO_BUFFER_SIZE - 1));
}

uint8_t mixSamples(uint8_t sample1, uint8_t sample2) { return uint8_t(sample1 / 2 + sample2 / 2); }

void mixEffect(uint8_t soundIndex, uint8_t volume) {
  if (soundIndex >= KRN_SOUND_COUNT) return;  // not an effect: nothing to mix
  const uint8_t v = volume / 16;              // only the upper four bits count
  uint16_t p = audioPos;
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    audioBuff[p] = mixSamples(audioBuff[p], uint8_t(KRN_getSoundSample(soundIndex, i) * v));
    p = nextAudioPos(p);
  }
}

void drainAudio(uint8_t *stream, int length) {
  for (int i = 0; i < length; i++) {
    // The generator is asked only while music is on, so music pauses in place.
    const uint8_t effects = audioBuff[audioPos];
    stream[i] = musicOn ? mixSamples(effects, KRN_getNextMusicSample() / 2) : effects;
    audioBuff[audioPos] = KRN_AUDIO_SILENCE;
    audioPos = nextAudioPos(audioPos);
  }
}

void clearAudio() { memset(audioBuff, KRN_AUDIO_SILENCE, sizeof(audioBuff)); }
