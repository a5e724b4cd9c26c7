// Sound events: the sound setting, one start per effect and step, and the
// fall-off of volume with distance.
#include <gtest/gtest.h>

#include <climits>

#include "game/game.h"
#include "game/level_records.h"
#include "game/sound.h"
#include "headless/headless.h"

namespace {

struct SoundEvents : ::testing::Test {
  void SetUp() override {
    HL_reset();
    KRN_game.settings = 0xFF;
    KRN_game.soundsPlayedThisFrame = 0;
  }
};

TEST_F(SoundEvents, EachEffectStartsOncePerStep) {
  KRN_playGameSound(KRN_SOUND_EXPLOSION, 100);
  KRN_playGameSound(KRN_SOUND_EXPLOSION, 255);  // same step: dropped, the first wins
  KRN_playGameSound(KRN_SOUND_SHOT, 200);       // another effect still sounds
  ASSERT_EQ(HL_soundCallCount, 2u);
  EXPECT_EQ(HL_soundCalls[0].soundIndex, KRN_SOUND_EXPLOSION);
  EXPECT_EQ(HL_soundCalls[0].volume, 100);
  EXPECT_EQ(HL_soundCalls[1].soundIndex, KRN_SOUND_SHOT);
  EXPECT_EQ(HL_soundCalls[1].volume, 200);
  EXPECT_EQ(KRN_game.soundsPlayedThisFrame, (1 << KRN_SOUND_EXPLOSION) | (1 << KRN_SOUND_SHOT));
  // The next step starts with a clear mask.
  KRN_gameStep();
  EXPECT_EQ(KRN_game.soundsPlayedThisFrame & (1 << KRN_SOUND_EXPLOSION), 0);
  const uint32_t before = HL_soundCallCount;
  KRN_playGameSound(KRN_SOUND_EXPLOSION, 77);
  ASSERT_EQ(HL_soundCallCount, before + 1);
  EXPECT_EQ(HL_soundCalls[before].volume, 77);
}

TEST_F(SoundEvents, NothingWithSoundOff) {
  KRN_game.settings = uint8_t(0xFF & ~KRN_SETTINGS_SOUND);
  for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++) KRN_playGameSound(s, 255);
  EXPECT_EQ(HL_soundCallCount, 0u);
  EXPECT_EQ(KRN_game.soundsPlayedThisFrame, 0);
}

TEST_F(SoundEvents, UnknownEffectIsIgnored) {
  KRN_playGameSound(KRN_SOUND_COUNT, 255);
  KRN_playGameSound(255, 255);
  EXPECT_EQ(HL_soundCallCount, 0u);
  EXPECT_EQ(KRN_game.soundsPlayedThisFrame, 0);
}

TEST(DistantSoundVolume, FallsOffWithTheSquareOfTheTaxicabDistance) {
  KRN_player.camera.position = {40000, 30000};
  KRN_player.camera.height = 700;
  struct Case {
    GLK_Unit dx, dy, dz;
    uint8_t volume;
  };
  const Case cases[] = {
      {0, 0, 0, 254},            // at the player
      {10240, 0, 0, 64},         // half the range
      {-3000, 5000, -2240, 64},  // the same distance, split over the axes
      {5000, 0, 0, 145},         // v = 255 - 62 = 193
      {0, 0, 20479, 0},          // (255 - 254)^2 / 256
      {0, -20480, 0, 0},         // the range itself is silent
      {-30000, 30000, 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(KRN_distantSoundVolume(40000 + c.dx, 30000 + c.dy, 700 + c.dz), c.volume)
        << c.dx << ", " << c.dy << ", " << c.dz;
  }
  // Far beyond the map, with no overflow of the distance.
  KRN_player.camera.position = {INT32_MIN, INT32_MIN};
  KRN_player.camera.height = INT32_MIN;
  EXPECT_EQ(KRN_distantSoundVolume(INT32_MAX, INT32_MAX, INT32_MAX), 0);
}

}  // namespace
