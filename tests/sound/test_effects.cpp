// The six built-in effects: format, level, quiet ends, and the character each
// needs to be recognised in its role.
#include <gtest/gtest.h>

#include <iterator>

#include "content/sounds.h"

namespace {

const auto &names = KRN_soundNames;

bool quiet(uint8_t sample) { return sample == 7 || sample == 8; }

// Index after the last sample that is not silence.
uint16_t audibleLength(uint8_t s) {
  uint16_t length = 0;
  for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++)
    if (!quiet(KRN_getSoundSample(s, i))) length = uint16_t(i + 1);
  return length;
}

// Sign changes around the middle in [from, to): a rough pitch.
uint32_t crossings(uint8_t s, uint16_t from, uint16_t to) {
  uint32_t count = 0;
  for (uint16_t i = uint16_t(from + 1); i < to; i++)
    count += (KRN_getSoundSample(s, i) >= 8) != (KRN_getSoundSample(s, uint16_t(i - 1)) >= 8);
  return count;
}

TEST(Effects, SamplesAreNibblesHighFirst) {
  for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++)
    for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i += 2) {
      const uint8_t b = KRN_sounds[s][i / 2];
      ASSERT_EQ(KRN_getSoundSample(s, i), b >> 4) << names[s] << " sample " << i;
      ASSERT_EQ(KRN_getSoundSample(s, uint16_t(i + 1)), b & 15) << names[s] << " sample " << i + 1;
    }
}

TEST(Effects, LoudThenQuietAroundTheMiddle) {
  // Audible length in samples (8 per ms) that fits the role.
  struct Case {
    uint16_t minLength, maxLength;
  };
  const Case cases[] = {
      {200, 800},    // 0 shot: a crack, well under 100 ms
      {1200, 1900},  // 1 door: slides most of the effect
      {1400, 1900},  // 2 explosion: the rumble lasts
      {200, 600},    // 3 click: a snap heard in a fight, 25 ... 75 ms
      {1200, 1900},  // 4 plasma
      {1200, 1900},  // 5 monster
  };
  static_assert(std::size(cases) == KRN_SOUND_COUNT, "a case for every effect");
  for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++) {
    SCOPED_TRACE(names[s]);
    uint32_t sum = 0;
    uint8_t low = 15, high = 0;
    for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
      const uint8_t v = KRN_getSoundSample(s, i);
      ASSERT_LE(v, 15);
      sum += v;
      if (i < 512) low = std::min(low, v), high = std::max(high, v);
    }
    // Near the middle; a long quiet tail of 8s may pull it up to 8.
    const double mean = double(sum) / KRN_SFX_SAMPLE_COUNT;
    EXPECT_GE(mean, 7.0);
    EXPECT_LE(mean, 8.1);
    EXPECT_GE(high - low, 12) << "too soft to be heard in the mix";
    const uint16_t length = audibleLength(s);
    EXPECT_GE(length, cases[s].minLength);
    EXPECT_LE(length, cases[s].maxLength);
    // The end is silence, so the ring holds no sound when the effect is over.
    for (uint16_t i = uint16_t(KRN_SFX_SAMPLE_COUNT - 128); i < KRN_SFX_SAMPLE_COUNT; i++)
      ASSERT_TRUE(quiet(KRN_getSoundSample(s, i))) << "sample " << i;
  }
}

TEST(Effects, PitchFitsTheRole) {
  // The plasma zap rises: more crossings later in the sweep.
  EXPECT_GT(crossings(KRN_SOUND_PLASMA, 1000, 1500), 2 * crossings(KRN_SOUND_PLASMA, 0, 500));
  // The explosion sinks from a bright burst into a dark rumble.
  EXPECT_GT(crossings(KRN_SOUND_EXPLOSION, 0, 200), 3 * crossings(KRN_SOUND_EXPLOSION, 800, 1000));
  // The monster growls low: under 400 crossings a second (200 Hz).
  EXPECT_LT(crossings(KRN_SOUND_MONSTER, 0, 1600), 400u * 1600 / KRN_SFX_SAMPLE_RATE);
}

// A pick-up must be heard: the click, though short, carries at least half the
// energy of a shot (a click of a few milliseconds had a ninth of it).
TEST(Effects, TheClickIsHeardBesideAShot) {
  auto energy = [](uint8_t s) {
    double e = 0.0;
    for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
      const double d = KRN_getSoundSample(s, i) - 7.5;
      e += d * d;
    }
    return e;
  };
  EXPECT_GE(energy(KRN_SOUND_CLICK), energy(KRN_SOUND_SHOT) / 2);
}

}  // namespace
