// Levels 5 and 0 played from start to exit in the real game core: a pilot
// follows the shortest way of the level search square by square, turning
// with the mouse, walking with the up key and jumping onto steps too high to
// climb, waits for lifts, times the crushers and is sent on by teleports; it
// finds a new way whenever the game put it somewhere else. It does not fight:
// it lives on the game's own health and what it picks up on the way, so the
// levels must let a player who keeps walking past the monsters through. Each
// level is played with ten starting points of the monsters' dice and must be
// won with at least eight. The level is won when the exit is touched.
#include <string>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"
#include "shared/level_reach.h"

namespace {

LR_Search search;
LR_Route route;

struct Result {
  bool won;
  uint8_t health;
  uint32_t steps;
  uint32_t replans;
  uint8_t cards;
};

constexpr double PI = 3.14159265358979323846;

Result pilot(int levelNumber, uint32_t maxSteps, uint8_t seed = 0) {
  const KRN_Level &level = KRN_levels[levelNumber];
  HL_reset();
  testing::internal::CaptureStdout();
  KRN_init();  // sets up level 5 and starts playing, as the program does
  if (levelNumber != 5) KRN_setAndInitLevel(&level);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  KRN_game.currentRandom = seed;
  Result result{false, 0, 0, 0, 0};
  uint32_t next = 0;  // index in route of the square walked toward
  int16_t lastSquare = -1;
  int32_t lastCeiling = 0;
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
                   KRN_player.cards & 7, result.replans);
    const GLK_Unit px = KRN_player.camera.position.x, py = KRN_player.camera.position.y;
    const uint8_t sx = uint8_t(px / 1024), sy = uint8_t(py / 1024);
    const int16_t square = int16_t(sy * KRN_MAP_SIZE + sx);
    if (square != lastSquare) {
      // On the way: aim at the square after this one; elsewhere: a new way.
      uint32_t found = route.length;
      for (uint32_t i = next > 0 ? next - 1 : 0; i < route.length && i < next + 3; ++i)
        if (route.squares[i] == square) found = i;
      if (found == route.length) {
        // Just arrived by teleport: the game sends nobody on before he has
        // stepped off, so the way must not start with another jump.
        LR_search(level, sx, sy, KRN_player.cards & 7, KRN_LEVEL_ELEMENT_EXIT,
                  KRN_player.justTeleported == 0, search);
        LR_route(search, route);
        ++result.replans;
        found = 0;
        if (route.length == 0) break;
      }
      next = found + 1 < route.length ? found + 1 : found;
      lastSquare = square;
    }
    const uint16_t target = route.squares[next];
    const int16_t tx = int16_t(target % KRN_MAP_SIZE), ty = int16_t(target / KRN_MAP_SIZE);
    const double dx = tx * 1024 + 512 - px, dy = ty * 1024 + 512 - py;
    int32_t wanted = int32_t(std::lround(std::atan2(-dy, dx) * 512 / PI)) & 1023;
    int32_t turn = ((wanted - KRN_player.camera.direction) % 1024 + 1536) % 1024 - 512;
    HL_mouseX = int16_t(turn * 4);
    // A crusher is entered only while it opens wide.
    uint8_t property = 0;
    KRN_getMapTile(&level, tx, ty, &property);
    const int32_t ceiling = KRN_ceilingHeightAt(tx, ty);
    bool go = turn > -96 && turn < 96;
    // The next square is the far end of a teleport: stand still and let the
    // teleport take him.
    const int16_t cx = int16_t(square % KRN_MAP_SIZE), cy = int16_t(square / KRN_MAP_SIZE);
    if (std::abs(tx - cx) + std::abs(ty - cy) > 1) {
      go = false;
      HL_mouseX = 0;
    }
    if (property == KRN_TILE_PROPERTY_SQUEEZER && target != square)
      go = go && ceiling - KRN_floorHeightAt(tx, ty) > 1800 && ceiling > lastCeiling;
    lastCeiling = ceiling;
    HL_keys[KRN_KEY_UP] = go;
    // A step higher than the body climbs is jumped.
    HL_keys[KRN_KEY_JUMP] =
        go && KRN_floorCollisionHeightAt(tx, ty) >
                  KRN_player.camera.height - GLK_EYE_HEIGHT + GLK_CLIMB_HEIGHT;
    HL_step(false);
  }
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
                  r.won ? "without the cards" : r.health == 0 ? "killed" : "stuck");
    lost += note;
  }
  std::printf("level %d: won with %d of 10 seeds\n", level, wins);
  EXPECT_GE(wins, 8) << "level " << level << ", lost with seeds" << lost;
}

}  // namespace

TEST(Playthrough, LevelFiveFromStartToExitOnItsOwnHealth) {
  expectWinsOverSeeds(5, 3);  // the red card opens the hub, the green one the exit wing
}

TEST(Playthrough, LevelZeroFromStartToExitOnItsOwnHealth) {
  expectWinsOverSeeds(0, 2);  // the green door closes the exit hall
}

TEST(Playthrough, CopiesOfLevelZeroFromTheirStartOnTheirOwnHealth) {
  expectWinsOverSeeds(6, 2);
}
