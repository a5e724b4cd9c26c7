// The clock misbehaving: a jump far ahead (a machine resumed after an hour),
// a clock that stands still, and the 32-bit millisecond counter wrapping.
// The game goes on from where it stood or carries on, and elevators and
// squeezers follow the level time, the game clock since the level started,
// also across the wrap.
#include <gtest/gtest.h>

#include <string>

#include "game/play.h"
#include "game/world.h"
#include "soak/soak_driver.h"

namespace {

SoakDriver driver;

constexpr uint32_t HOUR_MS = 60u * 60u * 1000u;
constexpr uint32_t CATCH_UP_MS = KRN_MAX_CATCH_UP_STEPS * KRN_MS_PER_FRAME;

// The first elevator and the first squeezer square of a built-in level.
struct MovingSquares {
  int16_t elevator[2] = {-1, -1};
  int16_t squeezer[2] = {-1, -1};
};

MovingSquares findMovingSquares(const KRN_Level &level) {
  MovingSquares m;
  for (int16_t y = 0; y < KRN_MAP_SIZE; ++y)
    for (int16_t x = 0; x < KRN_MAP_SIZE; ++x) {
      uint8_t property = 0;
      KRN_getMapTile(&level, x, y, &property);
      int16_t *found = property == KRN_TILE_PROPERTY_ELEVATOR   ? m.elevator
                       : property == KRN_TILE_PROPERTY_SQUEEZER ? m.squeezer
                                                                : nullptr;
      if (found && found[0] < 0) {
        found[0] = x;
        found[1] = y;
      }
    }
  return m;
}

// The elevator floor and squeezer ceiling the world queries must give at a
// level time, worked out from the tile itself.
GLK_Unit expectedElevatorFloor(int16_t x, int16_t y, uint32_t levelTime) {
  uint8_t property = 0;
  const KRN_TileDefinition t = KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &property);
  const GLK_Unit f = (t & 0x1F) * 256;
  return KRN_movingWallHeight(f, f + (t & 0x1F00), levelTime);
}

GLK_Unit expectedSqueezerCeiling(int16_t x, int16_t y, uint32_t levelTime) {
  uint8_t property = 0;
  const KRN_TileDefinition t = KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &property);
  const GLK_Unit f = (t & 0x1F) * 256;
  return KRN_movingWallHeight(f, f + ((t >> 8) & 0x1F) * 256, levelTime);
}

// A level with an elevator and a squeezer (level 5 has both), started with
// the clock at startTime.
void startLevel5(uint32_t startTime) {
  testing::internal::CaptureStdout();
  soakStart(&driver, 5, 3, 25, startTime);
  testing::internal::GetCapturedStdout();
}

TEST(Time, AnHourStallGoesOnFromWhereThePlayStoodAndPlayGoesOn) {
  startLevel5(1000);
  HL_keys[KRN_KEY_UP] = 1;
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
  const uint32_t frame = KRN_game.frame;
  const uint32_t gameTime = KRN_game.frameTime;
  const uint32_t monsterUpdates =
      (frame - KRN_currentLevel.frameStart) / KRN_AI_UPDATE_FRAME_INTERVAL;

  // The machine sleeps for an hour with the up key held: one iteration plays
  // 256 ms, not the hour, and the game clock goes on from where it stood.
  HL_timeMs += HOUR_MS;
  testing::internal::CaptureStdout();
  KRN_mainLoopBody();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(KRN_game.frame - frame, KRN_MAX_CATCH_UP_STEPS);
  EXPECT_EQ(KRN_game.frameTime - gameTime, CATCH_UP_MS);
  EXPECT_EQ(KRN_game.lastFrameTimeMs, KRN_game.frameTime);
  EXPECT_EQ(KRN_gameClockMs(), KRN_game.frameTime);
  EXPECT_LE((KRN_game.frame - KRN_currentLevel.frameStart) / KRN_AI_UPDATE_FRAME_INTERVAL -
                monsterUpdates,
            2u)
      << "the monsters thought at most twice meanwhile";
  EXPECT_NE(out.find("Failed to reach target FPS!"), std::string::npos);
  ASSERT_TRUE(soakAfterStep(&driver, KRN_game.frame - frame)) << driver.failure;

  // Then the game runs one step per 16 ms again, and the warning waits.
  testing::internal::CaptureStdout();
  for (int i = 0; i < 200; ++i) {
    const uint32_t before = KRN_game.frame;
    HL_step();
    ASSERT_EQ(KRN_game.frame - before, 1u);
    ASSERT_TRUE(soakAfterStep(&driver, 1)) << driver.failure;
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("Failed"), std::string::npos);
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
}

TEST(Time, AStandingClockSleepsAndChangesNothing) {
  startLevel5(5000);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
  const uint64_t before = soakStateHash();
  const uint64_t screen = HL_screenHash();
  const uint32_t slept = HL_sleptMs;

  // 10000 iterations on a clock that does not move: no step, no frame, and
  // every call sleeps a little (half of the 16 ms still to wait).
  HL_keys[KRN_KEY_FIRE] = 1;
  HL_keys[KRN_KEY_UP] = 1;
  for (int i = 0; i < 10000; ++i) KRN_mainLoopBody();
  EXPECT_EQ(soakStateHash() - before, 0u);
  EXPECT_EQ(HL_screenHash(), screen);
  EXPECT_EQ(HL_sleptMs - slept, 10000u * (KRN_MS_PER_FRAME / 2));

  // The moving walls stand still with the clock.
  const MovingSquares m = findMovingSquares(*KRN_currentLevel.levelPointer);
  ASSERT_GE(m.elevator[0], 0);
  const GLK_Unit floor = KRN_floorHeightAt(m.elevator[0], m.elevator[1]);
  for (int i = 0; i < 100; ++i) KRN_mainLoopBody();
  EXPECT_EQ(KRN_floorHeightAt(m.elevator[0], m.elevator[1]), floor);

  // And when it moves again, play goes on.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
}

TEST(Time, TheMillisecondCounterWrapsWithoutAStall) {
  // Start 2 s before the counter wraps and play 10 s through the wrap.
  startLevel5(0xFFFFFFFFu - 2000u);
  const MovingSquares m = findMovingSquares(*KRN_currentLevel.levelPointer);
  ASSERT_GE(m.elevator[0], 0);
  ASSERT_GE(m.squeezer[0], 0);
  const uint32_t timeStart = KRN_currentLevel.timeStart;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 625; ++i) {
    const uint32_t before = KRN_game.frame;
    ASSERT_TRUE(soakStep(&driver)) << driver.failure;
    ASSERT_EQ(KRN_game.frame - before, 1u) << "at clock " << HL_timeMs;
    // The level time counts on through the wrap, and the moving squares with it.
    const uint32_t levelTime = KRN_game.frameTime - timeStart;
    if (KRN_currentLevel.timeStart == timeStart) {
      ASSERT_EQ(levelTime, uint32_t(i + 1) * KRN_MS_PER_FRAME);
      ASSERT_EQ(KRN_floorHeightAt(m.elevator[0], m.elevator[1]),
                expectedElevatorFloor(m.elevator[0], m.elevator[1], levelTime));
      ASSERT_EQ(KRN_ceilingHeightAt(m.squeezer[0], m.squeezer[1]),
                expectedSqueezerCeiling(m.squeezer[0], m.squeezer[1], levelTime));
    }
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("Failed to reach target FPS!"),
            std::string::npos);
  EXPECT_LT(HL_timeMs, 10000u) << "the clock did wrap";
}

TEST(Time, AMovingSurfaceStaysBetweenItsEndsAtAnyLevelTime) {
  // Every travel height a tile can give, at times all over the 32-bit range
  // (the product wraps after about 68 minutes and the surface jumps once).
  for (GLK_Unit travel = 256; travel <= 31 * 256; travel += 256) {
    const GLK_Unit low = 1024, high = low + travel;
    uint32_t t = 0;
    for (int i = 0; i < 4000; ++i) {
      const GLK_Unit h = KRN_movingWallHeight(low, high, t);
      ASSERT_GE(h, low) << "travel " << travel << " time " << t;
      ASSERT_LE(h, high) << "travel " << travel << " time " << t;
      t = t * 2654435761u + 977u;
    }
    for (uint32_t edge : {0xFFFFFFFFu, 0xFFFFFFFFu / KRN_MOVING_WALL_SPEED,
                          0xFFFFFFFFu / KRN_MOVING_WALL_SPEED + 1u, 0x80000000u}) {
      const GLK_Unit h = KRN_movingWallHeight(low, high, edge);
      EXPECT_GE(h, low);
      EXPECT_LE(h, high);
    }
  }
  // No travel at all: the surface stands still instead of dividing by zero.
  EXPECT_EQ(KRN_movingWallHeight(512, 512, 12345), 512);
}

TEST(Time, MovingWallsStandWhereTheyStoodAfterAnHourAway) {
  startLevel5(777);
  const MovingSquares m = findMovingSquares(*KRN_currentLevel.levelPointer);
  ASSERT_GE(m.elevator[0], 0);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
  const uint32_t timeStart = KRN_currentLevel.timeStart;
  const uint32_t levelTimeBefore = KRN_game.frameTime - timeStart;
  HL_timeMs += HOUR_MS + 5;
  const uint32_t start = KRN_game.frame;
  KRN_mainLoopBody();
  ASSERT_TRUE(soakAfterStep(&driver, KRN_game.frame - start)) << driver.failure;
  // The lift under a player who paused is where 256 ms more put it, not
  // where an hour would have: the level time follows the game clock.
  const uint32_t levelTime = KRN_game.frameTime - timeStart;
  EXPECT_EQ(levelTime, levelTimeBefore + CATCH_UP_MS);
  EXPECT_EQ(KRN_floorHeightAt(m.elevator[0], m.elevator[1]),
            expectedElevatorFloor(m.elevator[0], m.elevator[1], levelTime));
  EXPECT_EQ(KRN_ceilingHeightAt(m.squeezer[0], m.squeezer[1]),
            expectedSqueezerCeiling(m.squeezer[0], m.squeezer[1], levelTime));

  // Beyond 68 minutes of level time (a level played that long): the
  // formula's wrap, and play goes on across the jump.
  KRN_currentLevel.timeStart = KRN_game.frameTime - (0xFFFFFFFFu / KRN_MOVING_WALL_SPEED - 3000u);
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(soakStep(&driver)) << driver.failure;
}

}  // namespace
