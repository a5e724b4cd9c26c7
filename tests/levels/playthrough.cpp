// Levels 5 and 0 played from start to exit in the real game core: a pilot
// follows the shortest way of the level search square by square, turning
// with the mouse and walking with the up key, waits for lifts, times the
// crushers and is sent on by teleports; it finds a new way whenever the game
// put it somewhere else. The fights are not the point here, so its health is
// topped up before every step. The level is won when the exit is touched.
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
  uint32_t steps;
  uint32_t replans;
  uint8_t cards;
};

constexpr double PI = 3.14159265358979323846;

Result pilot(int levelNumber, uint32_t maxSteps) {
  const KRN_Level &level = KRN_levels[levelNumber];
  HL_reset();
  testing::internal::CaptureStdout();
  KRN_init();  // sets up level 5 and starts playing, as the program does
  if (levelNumber != 5) KRN_setAndInitLevel(&level);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  Result result{false, 0, 0, 0};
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
    KRN_player.health = 150;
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
    HL_step(false);
  }
  result.cards = KRN_player.cards & 7;
  testing::internal::GetCapturedStdout();
  return result;
}

}  // namespace

TEST(Playthrough, LevelFiveFromStartToExit) {
  const Result r = pilot(5, 40000);
  EXPECT_TRUE(r.won) << "after " << r.steps << " steps, cards " << int(r.cards);
  EXPECT_EQ(r.cards & 3, 3) << "both cards were needed";
}

TEST(Playthrough, LevelZeroFromStartToExit) {
  const Result r = pilot(0, 40000);
  EXPECT_TRUE(r.won) << "after " << r.steps << " steps, cards " << int(r.cards);
  EXPECT_NE(r.cards & 2, 0) << "the green card was needed";
}

TEST(Playthrough, CopiesOfLevelZeroFromTheirStart) {
  const Result r = pilot(6, 40000);
  EXPECT_TRUE(r.won) << "after " << r.steps << " steps, cards " << int(r.cards);
}
