// The audio ring buffer of the SDL front end, driven without a device: effect
// mixing, the callback's draining, music through the mixer and the wrap.
#include <gtest/gtest.h>

#include <cstring>

#include "content/sounds.h"
#include "game/frontend.h"
#include "main_sdl/audio.h"

namespace {

const uint8_t firstMusic[16] = {1, 2, 5, 4, 9, 10, 9, 8, 17, 18, 21, 20, 17, 18, 17, 16};

struct AudioMix : ::testing::Test {
  uint8_t out[2 * KRN_AUDIO_BUFFER_SIZE];

  void SetUp() override {
    memset(audioBuff, KRN_AUDIO_SILENCE, sizeof(audioBuff));
    audioPos = 0;
    KRN_musicState = KRN_MusicState{};
    KRN_enableMusic(0);
    memset(out, 0, sizeof(out));
  }

  // Drains count bytes in device-sized requests.
  void drain(uint32_t count, uint8_t *to = nullptr) {
    uint8_t chunk[128];
    for (uint32_t done = 0; done < count;) {
      const int n = int(std::min<uint32_t>(128, count - done));
      audioFillCallback(nullptr, chunk, n);
      if (to) memcpy(to + done, chunk, size_t(n));
      done += uint32_t(n);
    }
  }

  // Effect sample i over silence at volume v (0 ... 15), music off.
  static uint8_t overSilence(uint8_t s, uint16_t i, uint8_t v) {
    return uint8_t(KRN_AUDIO_SILENCE / 2 + KRN_getSoundSample(s, i) * v / 2);
  }
};

TEST_F(AudioMix, IdleWithoutMusicIsConstantSilence) {
  drain(sizeof(out), out);
  for (uint32_t i = 0; i < sizeof(out); i++) ASSERT_EQ(out[i], 127) << i;
  EXPECT_EQ(KRN_musicState.t, 0u) << "the generator must not run while music is off";
}

TEST_F(AudioMix, EffectAtFullAndBelowTheFirstVolumeStep) {
  // Sample 15 at volume 255 gives 63 + 112; the whole effect plays once.
  KRN_playSound(KRN_SOUND_SHOT, 255);
  drain(sizeof(out), out);
  bool sawFull = false;
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    ASSERT_EQ(out[i], overSilence(KRN_SOUND_SHOT, i, 15)) << i;
    if (KRN_getSoundSample(KRN_SOUND_SHOT, i) == 15) {
      EXPECT_EQ(out[i], 175);
      sawFull = true;
    }
  }
  EXPECT_TRUE(sawFull) << "the shot should reach the top sample";
  for (uint32_t i = KRN_SFX_SAMPLE_COUNT; i < sizeof(out); i++) ASSERT_EQ(out[i], 127) << i;

  // Volumes 0 ... 15 count as 0: only the halved background remains.
  SetUp();
  KRN_playSound(KRN_SOUND_SHOT, 15);
  drain(KRN_SFX_SAMPLE_COUNT, out);
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) ASSERT_EQ(out[i], 63) << i;

  // Only the upper four bits of the volume count.
  SetUp();
  KRN_playSound(KRN_SOUND_EXPLOSION, 0x3F);
  drain(KRN_SFX_SAMPLE_COUNT, out);
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++)
    ASSERT_EQ(out[i], overSilence(KRN_SOUND_EXPLOSION, i, 3)) << i;
}

TEST_F(AudioMix, MusicThroughTheMixer) {
  KRN_enableMusic(1);
  drain(16, out);
  for (uint8_t i = 0; i < 16; i++) EXPECT_EQ(out[i], 63 + firstMusic[i] / 4) << int(i);
  // Off, the music holds its place; on again, it goes on from there.
  KRN_enableMusic(0);
  drain(100, out);
  for (uint8_t i = 0; i < 100; i++) ASSERT_EQ(out[i], 127);
  EXPECT_EQ(KRN_musicState.t, 16u);
  KRN_enableMusic(2);  // any nonzero value means on, as the menu passes 2
  drain(1, out);
  EXPECT_EQ(KRN_musicState.t, 17u);

  // An effect with music: effect halved, music quartered.
  SetUp();
  KRN_enableMusic(1);
  KRN_playSound(KRN_SOUND_PLASMA, 255);
  KRN_MusicState reference{};
  drain(KRN_SFX_SAMPLE_COUNT, out);
  KRN_musicState = reference;
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const uint8_t m = KRN_getNextMusicSample();
    ASSERT_EQ(out[i], overSilence(KRN_SOUND_PLASMA, i, 15) / 2 + m / 4) << i;
  }
}

TEST_F(AudioMix, TwoEffectsInOneInstant) {
  // The later one at full weight, the earlier one halved again.
  KRN_playSound(KRN_SOUND_DOOR, 255);
  KRN_playSound(KRN_SOUND_MONSTER, 128);
  drain(KRN_SFX_SAMPLE_COUNT, out);
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const uint8_t door = overSilence(KRN_SOUND_DOOR, i, 15);
    ASSERT_EQ(out[i], door / 2 + KRN_getSoundSample(KRN_SOUND_MONSTER, i) * 8 / 2) << i;
  }
}

TEST_F(AudioMix, EffectStartedHalfwayThroughAnotherAcrossTheWrap) {
  KRN_playSound(KRN_SOUND_EXPLOSION, 255);
  drain(1500);
  EXPECT_EQ(audioPos, 1500);
  KRN_playSound(KRN_SOUND_PLASMA, 255);
  drain(sizeof(out), out);
  for (uint16_t j = 0; j < KRN_SFX_SAMPLE_COUNT; j++) {
    const uint8_t plasma = uint8_t(KRN_getSoundSample(KRN_SOUND_PLASMA, j) * 15 / 2);
    // What was left of the explosion is halved under the plasma; the part
    // already played was reset to silence.
    const uint8_t under = j < KRN_SFX_SAMPLE_COUNT - 1500
                              ? overSilence(KRN_SOUND_EXPLOSION, uint16_t(1500 + j), 15)
                              : KRN_AUDIO_SILENCE;
    ASSERT_EQ(out[j], under / 2 + plasma) << j;
  }
  for (uint32_t i = KRN_SFX_SAMPLE_COUNT; i < sizeof(out); i++) ASSERT_EQ(out[i], 127) << i;
  EXPECT_EQ(audioPos, 1500);
}

TEST_F(AudioMix, ReadPositionWraps) {
  drain(2047);
  EXPECT_EQ(audioPos, 2047);
  drain(1);
  EXPECT_EQ(audioPos, 0);
  drain(2048 * 3 + 5);
  EXPECT_EQ(audioPos, 5);
}

TEST_F(AudioMix, MixSamplesHalvesBeforeAdding) {
  const struct {
    uint8_t a, b, mixed;
  } cases[] = {{255, 255, 254}, {1, 1, 0}, {127, 0, 63}, {127, 225, 175}, {0, 0, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(mixSamples(c.a, c.b), c.mixed) << int(c.a) << " " << int(c.b);
}

TEST_F(AudioMix, UnknownEffectMixesNothing) {
  KRN_playSound(KRN_SOUND_COUNT, 255);
  for (uint16_t i = 0; i < KRN_AUDIO_BUFFER_SIZE; i++) ASSERT_EQ(audioBuff[i], 127) << i;
}

}  // namespace
