// Every level whose registry row says so is played from start to exit in the
// real game core by the route pilot (tools/shared/pilot.h), which does not
// fight: it lives on the game's own health and what it picks up on the way,
// so the levels must let a player who keeps walking past the monsters
// through. Each level is played with ten starting points of the monsters'
// dice and must be won with at least eight, holding the cards of its card
// order. The level is won when the exit is touched. A level that is the same
// record as an earlier one is played as that one.
#include <string>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <cstring>
#include <vector>

#include "content/level_format.h"
#include "content/levels/registry.h"
#include "game/game.h"
#include "game/level_records.h"
#include "headless/headless.h"
#include "shared/pilot.h"

namespace {

LR_Pilot pilotState;

struct Result {
  bool won;
  uint8_t health;
  uint32_t steps;
  uint32_t replans;
  uint8_t cards;
};

Result pilot(int levelNumber, uint32_t maxSteps, uint8_t seed = 0) {
  const KRN_Level &level = KRN_levels[levelNumber];
  HL_reset();
  testing::internal::CaptureStdout();
  KRN_init();  // sets up level 5 and starts playing, as the program does
  if (levelNumber != 5) KRN_setAndInitLevel(&level);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  KRN_game.currentRandom = seed;
  Result result{false, 0, 0, 0, 0};
  LR_pilotStart(&pilotState);
  for (result.steps = 0; result.steps < maxSteps; ++result.steps) {
    if (KRN_game.state == KRN_GAME_STATE_WIN) {
      result.won = true;
      break;
    }
    if (KRN_game.state != KRN_GAME_STATE_PLAYING) break;
    // KRN_PILOT_TRACE=1 shows the pilot's way, for designing levels.
    if (std::getenv("KRN_PILOT_TRACE") && result.steps % 100 == 0)
      std::fprintf(stderr, "step %u: square (%d, %d), height %d, cards %d, new ways %u\n",
                   result.steps, int(KRN_player.camera.position.x / 1024),
                   int(KRN_player.camera.position.y / 1024), int(KRN_player.camera.height),
                   KRN_player.cards & 7, pilotState.replans);
    if (!LR_pilotSteer(&pilotState)) break;
    HL_step(false);
  }
  result.replans = pilotState.replans;
  result.cards = KRN_player.cards & 7;
  result.health = KRN_player.health;
  testing::internal::GetCapturedStdout();
  return result;
}

// Ten starting points of the game's random sequence (the monsters' dice).
constexpr uint8_t SEEDS[10] = {11, 48, 85, 122, 159, 196, 233, 14, 51, 88};

// Plays the level once per seed; a win counts when it also held the cards.
void expectWinsOverSeeds(int level, uint8_t neededCards) {
  int wins = 0;
  std::string lost;
  for (uint8_t seed : SEEDS) {
    const Result r = pilot(level, 40000, seed);
    if (r.won && (r.cards & neededCards) == neededCards) {
      ++wins;
      std::printf("level %d, seed %d: won in %u steps, health %d left\n", level, seed, r.steps,
                  r.health);
      continue;
    }
    char note[48];
    std::snprintf(note, sizeof note, " %d (%s)", seed,
                  r.won           ? "without the cards"
                  : r.health == 0 ? "killed"
                                  : "stuck");
    lost += note;
  }
  std::printf("level %d: won with %d of 10 seeds\n", level, wins);
  EXPECT_GE(wins, 8) << "level " << level << ", lost with seeds" << lost;
}

// The levels to play: those walked to an exit, each record once.
std::vector<int> levelsToPlay() {
  std::vector<int> levels;
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (KRN_levelRegistry[n].playthrough != KRN_PLAYTHROUGH_TO_EXIT) continue;
    bool played = false;
    for (int m : levels)
      played |= std::memcmp(&KRN_levels[n], &KRN_levels[m], sizeof(KRN_Level)) == 0;
    if (!played) levels.push_back(n);
  }
  return levels;
}

class Playthrough : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(Playthrough, FromStartToExitOnItsOwnHealth) {
  const int n = GetParam();
  expectWinsOverSeeds(n, KRN_cardOrderBits(KRN_levelRegistry[n]));
}

INSTANTIATE_TEST_SUITE_P(EveryLevelWithAnExit, Playthrough, testing::ValuesIn(levelsToPlay()),
                         [](const testing::TestParamInfo<int> &param) {
                           return "level" + std::to_string(param.param);
                         });
