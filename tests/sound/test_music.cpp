// The music generator: known samples of every track, whole-track sums, the
// track change and the shift amounts taken modulo 32.
#include <gtest/gtest.h>

#include "content/sounds.h"

namespace {

void startTrack(uint8_t track, uint32_t t = 0) {
  KRN_musicState = KRN_MusicState{};
  KRN_musicState.track = track;
  KRN_musicState.t = t;
}

TEST(Music, FirstSamplesFromTheInitialState) {
  KRN_musicState = KRN_MusicState{};
  const uint8_t expected[16] = {1, 2, 5, 4, 9, 10, 9, 8, 17, 18, 21, 20, 17, 18, 17, 16};
  for (uint8_t e : expected) EXPECT_EQ(KRN_getNextMusicSample(), e);
  EXPECT_EQ(KRN_musicState.track, 0);
  EXPECT_EQ(KRN_musicState.t, 16u);
}

TEST(Music, FirstFourSamplesOfEveryTrack) {
  const uint8_t expected[KRN_MUSIC_TRACK_COUNT][4] = {
      {1, 2, 5, 4},          // 0
      {0, 1, 2, 3},          // 1
      {255, 255, 251, 251},  // 2
      {0, 0, 0, 0},          // 3
      {87, 87, 87, 87},      // 4
      {0, 2, 2, 4},          // 5
  };
  for (uint8_t track = 0; track < KRN_MUSIC_TRACK_COUNT; track++) {
    startTrack(track);
    for (uint8_t i = 0; i < 4; i++)
      EXPECT_EQ(KRN_getNextMusicSample(), expected[track][i])
          << "track " << int(track) << " sample " << int(i);
  }
}

TEST(Music, SingleSamples) {
  // Track 0 depends on its running sum, so it is played up from its start.
  startTrack(0);
  for (uint32_t i = 0; i < 65535; i++) KRN_getNextMusicSample();
  EXPECT_EQ(KRN_getNextMusicSample(), 0);  // t = 65535
  EXPECT_EQ(KRN_getNextMusicSample(), 8);  // t = 65536
  startTrack(3, 65535);
  EXPECT_EQ(KRN_getNextMusicSample(), 240);
  startTrack(5, 1000);
  EXPECT_EQ(KRN_getNextMusicSample(), 33);
}

TEST(Music, ShiftAmountsCountModulo32) {
  // At t = 524286 track 1 shifts by far more than 31; whatever the other
  // counters hold, the sample is 0.
  for (uint32_t other : {0u, 12345u, 0xFFFFFFFFu}) {
    startTrack(1, 524286);
    KRN_musicState.t2 = other;
    KRN_musicState.n11t = other;
    EXPECT_EQ(KRN_getNextMusicSample(), 0);
  }
}

TEST(Music, WholeTracksInSequenceThenBackToTrackZero) {
  // Played on from the initial state, so every track starts through the track
  // change; the sums are those of each track played from its start.
  const uint64_t expectedSums[KRN_MUSIC_TRACK_COUNT] = {7390488,  4162048, 130384896,
                                                        77595392, 3182543, 4674785};
  KRN_musicState = KRN_MusicState{};
  for (uint8_t track = 0; track < KRN_MUSIC_TRACK_COUNT; track++) {
    uint64_t sum = 0;
    for (uint32_t i = 0; i < KRN_MUSIC_TRACK_LENGTH; i++) {
      sum += KRN_getNextMusicSample();
      ASSERT_EQ(KRN_musicState.track, track) << "sample " << i;
    }
    EXPECT_EQ(sum, expectedSums[track]) << "track " << int(track);
  }
  // After sample 524287 of track 5 comes sample 0 of track 0.
  EXPECT_EQ(KRN_getNextMusicSample(), 1);
  EXPECT_EQ(KRN_musicState.track, 0);
  EXPECT_EQ(KRN_musicState.t, 1u);
}

TEST(Music, TrackChangeClearsTheCounters) {
  startTrack(5, KRN_MUSIC_TRACK_LENGTH - 1);
  KRN_musicState.t2 = 0xDEADBEEF;
  KRN_musicState.n11t = 0x12345678;
  KRN_getNextMusicSample();
  const uint8_t expected[16] = {1, 2, 5, 4, 9, 10, 9, 8, 17, 18, 21, 20, 17, 18, 17, 16};
  for (uint8_t e : expected) EXPECT_EQ(KRN_getNextMusicSample(), e);
  // Track 4 starts its own counter again too.
  startTrack(3, KRN_MUSIC_TRACK_LENGTH);
  KRN_musicState.n11t = 0xFFFFFFF0;
  for (uint8_t e : {87, 87, 87, 87}) EXPECT_EQ(KRN_getNextMusicSample(), e);
  EXPECT_EQ(KRN_musicState.n11t, 44u);
}

}  // namespace
