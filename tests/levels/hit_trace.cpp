// Every hit the player takes on level 5 comes from a monster he sees, or sees
// by turning: a clear line from his eye to the attacker's sprite, and the
// sprite at least HT_MIN_SPRITE_PIXELS tall facing it. Played with the soak's
// random input (walking, fighting, hunting, the way to the exit) over several
// seeds; tools/hit_trace runs longer and prints every hit.
#include <gtest/gtest.h>

#include <cstdio>

#include "shared/hit_trace.h"
#include "soak/soak_driver.h"

namespace {

SoakDriver driver;
HT_Trace trace;

// Plays `steps` steps of the level with the soak's input; the unseen hits.
// With route, only the way to the exit is walked, again and again (past
// every monster that stands near it), shooting at times.
uint32_t unseenHits(uint8_t level, uint64_t seed, uint32_t steps, bool route, std::string *log) {
  testing::internal::CaptureStdout();
  soakStart(&driver, level, seed, 1000000);
  soakRouteOnly(&driver, route);
  trace = {};
  HT_Hit hit;
  char line[512];
  for (uint32_t i = 0; i < steps; ++i) {
    HT_before(&trace);
    soakStep(&driver);
    if (HT_after(&trace, &hit) && hit.monster >= 0 && !hit.seen && log->size() < 4000) {
      FILE *f = fmemopen(line, sizeof line, "w");
      HT_print(f, level, hit);
      std::fclose(f);
      *log += line;
    }
  }
  testing::internal::GetCapturedStdout();
  std::printf("level %u, seed %llu%s: %u hits, %u by monsters seen, %u unseen, %u own\n", level,
              (unsigned long long)seed, route ? ", on the way" : "", trace.hits, trace.seen,
              trace.unseen, trace.self);
  return trace.unseen;
}

TEST(HitTrace, EveryHitOnLevelFiveComesFromAMonsterInSight) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    std::string log;
    EXPECT_EQ(unseenHits(5, seed, 300000, false, &log), 0u) << log;
    EXPECT_EQ(unseenHits(5, seed, 100000, true, &log), 0u) << log;
  }
}

// The trace itself: a tank's bullet fired at the player from the far end of
// a street is judged unseen, the same bullet from two squares seen.
struct Case {
  int16_t fromX, fromY;  // the tank's square
  bool seen;
};

TEST(HitTrace, JudgesAShooterByDistanceAndSight) {
  static constexpr Case cases[] = {
      {57, 27, true},   // two squares up the street, in plain view
      {57, 19, false},  // ten squares up: a speck in the fog
  };
  for (const Case &c : cases) {
    testing::internal::CaptureStdout();
    HL_startGame(5, 57, 29, 256);  // on the street north of the lane, looking up it
    // One tank where the case puts it; the others far off and dead.
    for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
      KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[j];
      m.coords[0] = m.coords[1] = 2;
      m.health = 0;
      m.stateType = uint8_t((m.stateType & 0xF0) | KRN_MONSTER_STATE_DEAD);
    }
    KRN_MonsterRecord &tank = KRN_currentLevel.monsterRecords[0];
    tank.coords[0] = uint8_t(c.fromX * 4 + 2);
    tank.coords[1] = uint8_t(c.fromY * 4 + 2);
    const GLK_Vector2D from = KRN_monsterCenter(tank);
    const GLK_Vector2D aim = GLK_normalize(
        {KRN_player.camera.position.x - from.x, KRN_player.camera.position.y - from.y});
    trace = {};
    HT_before(&trace);
    KRN_launchProjectile(KRN_PROJECTILE_BULLET, from, KRN_monsterFloor(tank) + 512, aim, 0, 256);
    HT_Hit hit{};
    bool hurt = false;
    for (int i = 0; i < 100 && !hurt; ++i) {
      hurt = HT_after(&trace, &hit);
      HT_before(&trace);
      HL_step(false);
    }
    if (!hurt) hurt = HT_after(&trace, &hit);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(hurt) << "from (" << c.fromX << ", " << c.fromY << ")";
    EXPECT_EQ(hit.monster, 0);
    EXPECT_EQ(hit.source, HT_SOURCE_PROJECTILE);
    EXPECT_EQ(hit.seen, c.seen) << "from (" << c.fromX << ", " << c.fromY << "): sprite "
                                << hit.spritePixels << " px at " << hit.distance << " units, from ("
                                << hit.attacker.x << ", " << hit.attacker.y << ")";
  }
}

}  // namespace
