// A short soak of every level: a few thousand steps of seeded random play
// each (menu, map, fights, deaths and restarts included) with every record
// checked after every step, and the same seed twice giving the same state.
// The long version is the soak tool.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/levels/registry.h"
#include "soak/soak_driver.h"

namespace {

constexpr uint32_t SHORT_SOAK_STEPS = 4000;
// Drawing is the slow part under the sanitizers: one frame in 40 still draws
// a hundred frames of every level, in every state the soak reaches.
constexpr uint32_t SHORT_SOAK_DRAW_EVERY = 40;

SoakDriver driver;

class ShortSoak : public testing::TestWithParam<int> {};

TEST_P(ShortSoak, RecordsStaySoundAndTheSameSeedEndsTheSame) {
  const uint8_t level = uint8_t(GetParam());
  uint64_t hashes[2];
  testing::internal::CaptureStdout();  // every level start talks
  for (uint64_t &hash : hashes) {
    const bool ok = soakRun(&driver, level, SHORT_SOAK_STEPS, 7 + level, SHORT_SOAK_DRAW_EVERY);
    hash = soakStateHash();
    if (!ok) break;
  }
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(driver.failure[0], 0) << driver.failure;
  EXPECT_EQ(driver.counts.steps, SHORT_SOAK_STEPS);
  EXPECT_EQ(hashes[0], hashes[1]) << "level " << int(level) << ": same seed, different end";
  // The soak really played the level, and came by the menu on the way.
  EXPECT_GT(driver.counts.stepsOnLevel, SHORT_SOAK_STEPS / 2);
  EXPECT_GT(driver.counts.stateSteps[KRN_GAME_STATE_PLAYING], SHORT_SOAK_STEPS / 2);
  EXPECT_GT(driver.counts.menus, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShortSoak, testing::Range(0, int(KRN_NUMBER_OF_LEVELS)));

// Along the route to the exit, so that the checks also see cards picked up,
// locked doors opened with them, lifts ridden, teleports and wins; then the
// level again from its start.
TEST(ShortSoak, AlongTheRouteLevelsAreWonWithEveryCheckHolding) {
  // Every level the registry walks to an exit, each record once; it picks
  // up the cards of its card order on one way there.
  struct Walked {
    uint8_t level;
    uint32_t cards;
  };
  std::vector<Walked> levels;
  for (uint8_t n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_LevelRow &row = KRN_levelRegistry[n];
    if (row.playthrough != KRN_PLAYTHROUGH_TO_EXIT) continue;
    bool walked = false;
    for (const Walked &w : levels)
      walked |= std::memcmp(&KRN_levels[n], &KRN_levels[w.level], sizeof(KRN_Level)) == 0;
    if (!walked) levels.push_back({n, row.cardOrder.count});
  }
  ASSERT_FALSE(levels.empty());
  for (const auto &l : levels) {
    testing::internal::CaptureStdout();
    const bool ok = soakRun(&driver, l.level, 5000, 3, SHORT_SOAK_DRAW_EVERY, true);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << driver.failure;
    const SoakCounts &c = driver.counts;
    EXPECT_GE(c.wins, 2u) << "level " << int(l.level);
    EXPECT_GE(c.cards, 2 * l.cards) << "level " << int(l.level);
    EXPECT_GT(c.teleports, 0u) << "level " << int(l.level);
    EXPECT_GT(c.liftSteps, 0u) << "level " << int(l.level);
    EXPECT_GT(c.levelStarts, 1u) << "level " << int(l.level) << ": played again after the win";
  }
}

TEST(ShortSoak, DifferentSeedsPlayDifferently) {
  testing::internal::CaptureStdout();
  soakRun(&driver, 5, 500, 1, 1000);
  const uint64_t a = soakStateHash();
  soakRun(&driver, 5, 500, 2, 1000);
  const uint64_t b = soakStateHash();
  testing::internal::GetCapturedStdout();
  EXPECT_NE(a, b);
}

// Puts the level's first monster on the middle of the first square that
// `wanted` picks.
void putMonsterOnFirst(bool (*wanted)(int32_t x, int32_t y)) {
  int32_t i = 0;
  while (i < KRN_MAP_SQUARES && !wanted(i % KRN_MAP_SIZE, i / KRN_MAP_SIZE)) ++i;
  ASSERT_LT(i, KRN_MAP_SQUARES);
  ASSERT_GT(KRN_currentLevel.monsterRecordCount, 0);
  KRN_currentLevel.monsterRecords[0].coords[0] = uint8_t(i % KRN_MAP_SIZE * 4 + 2);
  KRN_currentLevel.monsterRecords[0].coords[1] = uint8_t(i / KRN_MAP_SIZE * 4 + 2);
}

// The checks themselves: each broken record is caught and named.
TEST(ShortSoak, TheChecksCatchBrokenRecords) {
  struct Case {
    const char *name;
    void (*breakIt)();
    const char *expected;
  };
  const Case cases[] = {
      {"state", [] { KRN_game.state = 7; }, "unknown game state"},
      {"projectiles", [] { KRN_currentLevel.projectileRecordCount = 13; },
       "too many projectile records"},
      {"packing",
       [] {
         KRN_currentLevel.projectileRecordCount = 1;
         KRN_currentLevel.projectileRecords[0].type = 200;
       },
       "not live"},
      {"health", [] { KRN_player.health = 151; }, "health above 150"},
      {"rockets", [] { KRN_player.ammo[1] = 101; }, "above its cap"},
      {"outside", [] { KRN_player.camera.position.x = -5; }, "outside the map"},
      {"wall",
       [] {
         // The first solid square of the level.
         int32_t i = 0;
         while (i < KRN_MAP_SQUARES && soakSquareWalkable(i % KRN_MAP_SIZE, i / KRN_MAP_SIZE)) ++i;
         KRN_player.camera.position = {KRN_squareCenter(i % KRN_MAP_SIZE),
                                       KRN_squareCenter(i / KRN_MAP_SIZE)};
       },
       "inside a wall"},
      {"pixel", [] { HL_outOfBoundsWrites = 1; }, "outside the screen"},
      {"monster",
       [] {
         KRN_currentLevel.monsterRecordCount = 1;
         KRN_currentLevel.monsterRecords[0].stateType = 3;
       },
       "monster record 0"},
      {"monster in a wall",
       [] {
         putMonsterOnFirst([](int32_t x, int32_t y) {
           return !KRN_getItemCollisionMapBit(uint8_t(x), uint8_t(y)) && !soakSquareEnterable(x, y);
         });
       },
       "may not enter"},
      {"monster on a barrel",
       [] {
         putMonsterOnFirst([](int32_t x, int32_t y) {
           return KRN_getItemCollisionMapBit(uint8_t(x), uint8_t(y)) != 0;
         });
       },
       "may not enter"},
  };
  for (const Case &c : cases) {
    testing::internal::CaptureStdout();
    soakStart(&driver, 5, 1, 1);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(soakCheck(&driver)) << driver.failure;
    c.breakIt();
    EXPECT_FALSE(soakCheck(&driver)) << c.name;
    EXPECT_NE(strstr(driver.failure, c.expected), nullptr) << c.name << ": " << driver.failure;
  }
}

}  // namespace
