// The effects that must be heard over the music, measured as the device plays
// them: the real mixer, the real music generator, the volumes the game uses.
//
// Over the 100 ms after an effect starts, the mix's loudness (RMS about its
// own mean) is set against the same stretch of music alone, at the loudest
// 100 ms of each of the six tracks. The mixing rule caps what any effect can
// add: at full volume an effect swings at most 56 of the output's 256 steps,
// the music up to 63, so over the loudest stretches no effect can add 6 dB.
// An effect must add 6 dB, or come within 1 dB of what a full-scale effect at
// its volume adds, wherever that is less.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sounds.h"
#include "frontend_common/mixer.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/sound.h"

namespace {

constexpr uint32_t STRETCH = KRN_SFX_SAMPLE_RATE / 10;  // 100 ms
constexpr uint32_t PERIOD = KRN_MUSIC_TRACK_LENGTH * KRN_MUSIC_TRACK_COUNT;
constexpr double WANTED_DB = 6.0;
constexpr double SLACK_DB = 1.0;

double rms(const uint8_t *s, uint32_t n) {
  double mean = 0.0;
  for (uint32_t i = 0; i < n; i++) mean += s[i];
  mean /= n;
  double e = 0.0;
  for (uint32_t i = 0; i < n; i++) e += (s[i] - mean) * (s[i] - mean);
  return std::sqrt(e / n);
}

// The music as the device plays it with no effect: the whole period from the
// generator's first sample, drained through the mixer.
const std::vector<uint8_t> &musicOutput() {
  static std::vector<uint8_t> out = [] {
    std::vector<uint8_t> o(PERIOD);
    KRN_musicState = {};
    musicOn = 1;
    for (uint32_t i = 0; i < PERIOD; i += KRN_AUDIO_BUFFER_SIZE) {
      clearAudio();
      drainAudio(&o[i], KRN_AUDIO_BUFFER_SIZE);
    }
    return o;
  }();
  return out;
}

// Start of the loudest 100 ms that begins in each track, in samples from the
// period's start (a stretch may run on into the next track).
struct Stretch {
  uint32_t start;
  double rms;
};
const std::vector<Stretch> &loudestStretches() {
  static std::vector<Stretch> best = [] {
    const std::vector<uint8_t> &o = musicOutput();
    std::vector<Stretch> b(KRN_MUSIC_TRACK_COUNT, Stretch{0, 0.0});
    // Sums over a sliding window: sum and sum of squares.
    double sum = 0.0, squares = 0.0;
    for (uint32_t i = 0; i < PERIOD; i++) {
      sum += o[i];
      squares += double(o[i]) * o[i];
      if (i >= STRETCH) {
        sum -= o[i - STRETCH];
        squares -= double(o[i - STRETCH]) * o[i - STRETCH];
      }
      if (i + 1 < STRETCH) continue;
      const uint32_t start = i + 1 - STRETCH;
      const double mean = sum / STRETCH;
      const double r = std::sqrt(std::max(0.0, squares / STRETCH - mean * mean));
      Stretch &s = b[start / KRN_MUSIC_TRACK_LENGTH];
      if (r > s.rms) s = Stretch{start, r};
    }
    return b;
  }();
  return best;
}

// The generator's state at sample `at` of the period.
KRN_MusicState musicStateAt(uint32_t at) {
  KRN_musicState = {};
  for (uint32_t i = 0; i < at; i++) KRN_getNextMusicSample();
  return KRN_musicState;
}

// The 100 ms the device plays from the music state on, with the effect
// started at the first of them (soundIndex 255: none).
std::vector<uint8_t> play(const KRN_MusicState &music, uint8_t soundIndex, uint8_t volume) {
  KRN_musicState = music;
  musicOn = 1;
  clearAudio();
  audioPos = 0;
  if (soundIndex != 255) mixEffect(soundIndex, volume);
  std::vector<uint8_t> out(STRETCH);
  drainAudio(out.data(), int(STRETCH));
  return out;
}

// What the loudest effect the mixing rule allows at this volume adds over
// music of the given loudness: a full swing between samples 0 and 15.
double fullScaleRiseDb(uint8_t volume, double musicRms) {
  const uint8_t v = volume / 16;
  const double high = mixSamples(mixSamples(KRN_AUDIO_SILENCE, uint8_t(15 * v)), 0);
  const double low = mixSamples(mixSamples(KRN_AUDIO_SILENCE, 0), 0);
  const double swing = (high - low) / 2;
  return 10.0 * std::log10(1.0 + swing * swing / (musicRms * musicRms));
}

// The volume the game gives an effect made this far (taxicab) from the eye.
uint8_t volumeAt(GLK_Unit distance) {
  KRN_player.camera.position = {0, 0};
  KRN_player.camera.height = 0;
  return KRN_distantSoundVolume(distance, 0, 0);
}

}  // namespace

TEST(Loudness, EffectsStandOutOverTheLoudestMusic) {
  const struct {
    const char *name;
    uint8_t soundIndex, volume;
  } cases[] = {
      {"shot of the player's gun", KRN_SOUND_SHOT, 255},
      {"blast of the player's shotgun or rocket launcher", KRN_SOUND_EXPLOSION, 255},
      {"explosion four squares off", KRN_SOUND_EXPLOSION, volumeAt(4 * 1024)},
      // The knife's hit is heard as the cry of the monster it hits, at its reach.
      {"knife's hit", KRN_SOUND_MONSTER, volumeAt(KRN_MELEE_RANGE)},
      {"cry of a monster shot four squares off", KRN_SOUND_MONSTER, volumeAt(4 * 1024)},
      {"growl of a monster stepping beside the player", KRN_SOUND_MONSTER,
       uint8_t(volumeAt(1024) / 2)},
  };
  const std::vector<Stretch> &stretches = loudestStretches();
  for (uint8_t track = 0; track < KRN_MUSIC_TRACK_COUNT; track++) {
    const Stretch &s = stretches[track];
    const KRN_MusicState music = musicStateAt(s.start);
    const std::vector<uint8_t> alone = play(music, 255, 0);
    // The replayed state gives the stretch found in the whole period's output.
    ASSERT_NEAR(rms(alone.data(), STRETCH), s.rms, 1e-9) << "track " << int(track);
    for (const auto &k : cases) {
      const std::vector<uint8_t> mixed = play(music, k.soundIndex, k.volume);
      const double rise = 20.0 * std::log10(rms(mixed.data(), STRETCH) / s.rms);
      const double cap = fullScaleRiseDb(k.volume, s.rms);
      EXPECT_GE(rise, std::min(WANTED_DB, cap - SLACK_DB))
          << k.name << " at volume " << int(k.volume) << " over track " << int(track)
          << "'s loudest 100 ms (music RMS " << s.rms << "); a full-scale effect adds " << cap
          << " dB";
    }
  }
}

// The stretches are the music's loudest: the track played first swings a
// quarter of the output's range, the loudest stretch of all close to the whole.
TEST(Loudness, TheLoudestStretchesAreLoud) {
  const std::vector<Stretch> &stretches = loudestStretches();
  double loudest = 0.0;
  for (const Stretch &s : stretches) loudest = std::max(loudest, s.rms);
  EXPECT_GT(stretches[0].rms, 14.0);
  EXPECT_GT(loudest, 27.0);
}

namespace {

// Loudness of an effect's samples over [from, to): RMS about their mean, in
// sample steps (a full swing between 0 and 15 is 7.5).
double effectRms(uint8_t soundIndex, uint16_t from = 0, uint16_t to = KRN_SFX_SAMPLE_COUNT) {
  std::vector<uint8_t> samples;
  for (uint16_t i = from; i < to; i++) samples.push_back(KRN_getSoundSample(soundIndex, i));
  return rms(samples.data(), uint32_t(samples.size()));
}

double db(double a, double b) { return 20.0 * std::log10(a / b); }

}  // namespace

// The balance of the effects, each measured over its whole 256 ms. The
// explosion (shotgun, rockets, barrels, deaths) is the loudest: near full
// swing through its first 100 ms and at least 5.5 of 7.5 over the whole; the
// monster's sound, heard on a quarter of monster steps and on every hit, is
// within 1 dB of the shot's; the door, heard beside both, within 4 dB of it.
TEST(Loudness, TheExplosionLeadsTheMonsterMatchesTheShot) {
  const double shot = effectRms(KRN_SOUND_SHOT);
  const double explosion = effectRms(KRN_SOUND_EXPLOSION);
  EXPECT_GE(effectRms(KRN_SOUND_EXPLOSION, 0, STRETCH), 6.5);
  EXPECT_GE(explosion, 5.5);
  for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++)
    if (s != KRN_SOUND_EXPLOSION) {
      EXPECT_GT(explosion, effectRms(s)) << KRN_soundNames[s];
    }
  EXPECT_NEAR(db(effectRms(KRN_SOUND_MONSTER), shot), 0.0, 1.0);
  EXPECT_GE(db(effectRms(KRN_SOUND_DOOR), shot), -4.0);
}

// At full volume the explosion, as the device plays it alone, is louder over
// its 256 ms than the loudest 100 ms of the music alone, by 2 dB or more.
TEST(Loudness, AFullVolumeExplosionIsLouderThanTheLoudestMusic) {
  double loudestMusic = 0.0;
  for (const Stretch &s : loudestStretches()) loudestMusic = std::max(loudestMusic, s.rms);
  musicOn = 0;
  clearAudio();
  audioPos = 0;
  mixEffect(KRN_SOUND_EXPLOSION, 255);
  std::vector<uint8_t> out(KRN_SFX_SAMPLE_COUNT);
  drainAudio(out.data(), int(out.size()));
  musicOn = 1;
  const double explosion = rms(out.data(), uint32_t(out.size()));
  EXPECT_GE(db(explosion, loudestMusic), 2.0)
      << "explosion RMS " << explosion << ", loudest music " << loudestMusic;
}
