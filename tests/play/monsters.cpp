// Monster behaviour: turning and stepping toward the player, blocked steps,
// close combat and flying bombs; monster health and its sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "content/attributes.h"
#include "game/world.h"
#include "play_fixture.h"

namespace {

KRN_Level level;

TEST(Monsters, SwordsmanTurnsAndStepsHalfASquareEvery30Steps) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 10, 3);
  playStart(&level);
  const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
  playStep();  // wakes up and turns toward the player (east: decreasing x)
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_MOVING_E);
  EXPECT_EQ(m.coords[0], 42);
  playStep(15);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_STANDING);
  EXPECT_EQ(m.coords[0], 40);
  EXPECT_EQ(m.coords[1], 14);
  playStep(30);
  EXPECT_EQ(m.coords[0], 38);
}

TEST(Monsters, StepsAreCheckedForHeightAndRoom) {
  struct Case {
    const char *what;
    uint8_t floorField, ceilingField;
    bool barrel;
    bool passes;
  } cases[] = {
      {"step of 256 up", 1, 8, false, true},  {"step of 512 up", 2, 8, false, true},
      {"step of 768 up", 3, 8, false, false}, {"wall", 31, 31, false, false},
      {"barrel", 0, 8, true, false},          {"low room", 0, 3, false, false},
  };
  for (const Case &c : cases) {
    playClear(&level);
    level.tileDictionary[3] = KRN_makeTileDefinition(c.floorField, 1, c.ceilingField, 1);
    for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y) buildSquare(&level, 9, y, 3);
    if (c.barrel) buildElement(&level, 1, KRN_LEVEL_ELEMENT_BARREL, 9, 3);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 10, 3);
    playStart(&level);
    playStep(1 + 60);  // two steps: 42 -> 40 -> 38 (square 9) if it may
    EXPECT_EQ(KRN_currentLevel.monsterRecords[0].coords[0], c.passes ? 38 : 40) << c.what;
  }
}

TEST(Monsters, ASteppingMonsterStaysInsideTheQuarterGrid) {
  struct Case {
    uint8_t x, state, expectedX;
  } cases[] = {
      {254, KRN_MONSTER_STATE_MOVING_W, 254},  // 256 is off the grid
      {253, KRN_MONSTER_STATE_MOVING_W, 255},
      {1, KRN_MONSTER_STATE_MOVING_E, 1},
      {2, KRN_MONSTER_STATE_MOVING_E, 0},
  };
  for (const Case &c : cases) {
    playClear(&level);
    playStart(&level);
    KRN_MonsterRecord m = {
        uint8_t((KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN - 32) << 4 | c.state), {c.x, 120}, 68};
    KRN_monsterPerformAI(&m);
    EXPECT_EQ(m.coords[0], c.expectedX) << int(c.x);
    EXPECT_EQ(m.coords[1], 120) << int(c.x);
    EXPECT_EQ(m.stateType,
              (KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN - 32) << 4 | KRN_MONSTER_STATE_STANDING);
  }
}

TEST(Monsters, SwordsmanNextToThePlayerHitsEverySecondUpdate) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 4, 3);
  playStart(&level);
  const uint8_t expected[] = {93, 93, 86, 86, 79};
  for (uint8_t health : expected) {
    playStep(15);
    EXPECT_EQ(KRN_player.health, health);
  }
  EXPECT_EQ(soundCount(KRN_SOUND_CLICK, 255), 3);
  EXPECT_EQ(KRN_currentLevel.monsterRecords[0].coords[0], 18);  // it never steps
}

TEST(Monsters, TheyThinkEvery15thStepCountedFromTheLevelsFirstStep) {
  // Whatever the game's step counter stood at when the level was set up, a
  // swordsman beside the player acts on the level's first step and hits.
  for (uint32_t frame : {0u, 7u, 1000u}) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 4, 3);
    HL_reset();
    KRN_game = {};
    KRN_game.settings = 0xFF;
    KRN_game.frame = frame;
    testing::internal::CaptureStdout();
    KRN_setAndInitLevel(&level);
    testing::internal::GetCapturedStdout();
    KRN_setGameState(KRN_GAME_STATE_PLAYING);
    int steps = 0;
    while (KRN_player.health == 100 && steps < 40) {
      playStep();
      ++steps;
    }
    EXPECT_EQ(steps, 1) << frame;
    EXPECT_EQ(KRN_player.health, 93) << frame;
  }
}

TEST(Monsters, MeleeReachIsATaxicab1600) {
  // The swordsman's centre is (10368, 3712, 512); the player's eye 800 above
  // the floor is 288 above it, so 1312 along x makes 1600.
  const struct {
    GLK_Unit dx;
    bool hits;
  } cases[] = {{1312, true}, {1313, false}};
  for (const auto &c : cases) {
    playClear(&level);
    playStart(&level);
    playStep();
    ASSERT_EQ(KRN_player.camera.height, 800);
    KRN_player.camera.position = {40 * 256 + 128 - c.dx, 14 * 256 + 128};
    KRN_MonsterRecord m = {
        (KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN - 32) << 4 | KRN_MONSTER_STATE_STANDING, {40, 14}, 68};
    KRN_monsterPerformAI(&m);
    EXPECT_EQ(KRN_player.health, c.hits ? 93 : 100) << c.dx;
    EXPECT_EQ(m.stateType & KRN_MONSTER_STATE_MASK,
              c.hits ? KRN_MONSTER_STATE_ATTACKING : KRN_MONSTER_STATE_MOVING_E)
        << c.dx;
  }
}

TEST(Monsters, EachKindStepsItsOwnQuarterSquares) {
  // One step west (+x) in open space, far from the player: ranged kinds 1,
  // melee 2, a flying bomb 3. Every kind has a case.
  const struct {
    const char *name;
    uint8_t step;
  } cases[] = {{"walker", 1}, {"cyclops", 1}, {"swordsman", 2},  {"plasma cannon", 1},
               {"boss", 1},   {"tank", 1},    {"flying bomb", 3}};
  for (uint8_t row = 0; row < KRN_MONSTER_TYPE_COUNT; ++row) {
    const KRN_MonsterKind &kind = KRN_monsterKinds[row];
    const auto *c = std::find_if(std::begin(cases), std::end(cases), [&](const auto &k) {
      return std::strcmp(k.name, kind.name) == 0;
    });
    if (c == std::end(cases)) {
      ADD_FAILURE() << "no step case for the " << kind.name;
      continue;
    }
    playClear(&level);
    playStart(&level);
    // A seed whose first draw is not below the kind's aggressivity, so that
    // a ranged kind walks on instead of attacking (61 draws 32, the tank's).
    uint8_t seed = 61;
    for (KRN_game.currentRandom = seed; KRN_random() < kind.tuning.aggressivity;)
      KRN_game.currentRandom = ++seed;
    KRN_game.currentRandom = seed;
    KRN_MonsterRecord m = {KRN_monsterStateType(row, KRN_MONSTER_STATE_MOVING_W), {100, 120}, 40};
    KRN_monsterPerformAI(&m);
    EXPECT_EQ(m.coords[0], 100 + c->step) << kind.name;
    EXPECT_EQ(m.coords[1], 120) << kind.name;
    EXPECT_EQ(m.stateType & KRN_MONSTER_STATE_MASK, KRN_MONSTER_STATE_STANDING) << kind.name;
  }
}

TEST(Monsters, ATankIsAggressiveOnADrawBelow32) {
  // Seed 120 draws 31: aggressive, and the next draw (154, AND 3 = 2) makes
  // it attack and shoot. Seed 61 draws 32: not aggressive, it picks a
  // direction from the next draw (167, AND 7 = 7: south-east).
  const struct {
    uint8_t seed, state;
    int projectiles;
  } cases[] = {{120, KRN_MONSTER_STATE_ATTACKING, 1}, {61, KRN_MONSTER_STATE_MOVING_SE, 0}};
  for (const auto &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 3, 9);
    playStart(&level);
    KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
    m.stateType = uint8_t((m.stateType & 0xF0) | KRN_MONSTER_STATE_STANDING);
    KRN_game.currentRandom = c.seed;
    KRN_monsterPerformAI(&m);
    EXPECT_EQ(monsterState(0), c.state) << int(c.seed);
    EXPECT_EQ(KRN_currentLevel.projectileRecordCount, c.projectiles) << int(c.seed);
  }
}

TEST(Monsters, AFlyingBombExplodesNextToThePlayer) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB, 4, 3);
  playStart(&level);
  playStep();
  EXPECT_EQ(KRN_currentLevel.monsterRecords[0].health, 0);
  EXPECT_EQ(countProjectiles(KRN_PROJECTILE_EXPLOSION), 1);
  EXPECT_GE(KRN_player.health, 100 - 14);
  EXPECT_LE(KRN_player.health, 100 - 12);
  EXPECT_LT(KRN_player.camera.position.x, 3 * 1024 + 512 - 1000);  // blown back
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_STANDING);
  playStep(15);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DYING);
  playStep(15);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DEAD);
}

TEST(Monsters, APlayerKilledInPlayLosesAndTheLevelGoesOn) {
  const uint8_t killers[] = {KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN,
                             KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB};
  for (uint8_t type : killers) {
    playClear(&level);
    buildElement(&level, 0, type, 4, 3);
    playStart(&level);
    KRN_player.health = 7;
    playStep();
    EXPECT_EQ(KRN_player.health, 0) << int(type);
    EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE) << int(type);
    const uint8_t state = monsterState(0);  // attacking, or a spent bomb standing
    playStep(15);                           // the monsters keep being updated
    EXPECT_NE(monsterState(0), state) << int(type);
  }
}

TEST(Monsters, HealthChangesAndTheirSounds) {
  playClear(&level);
  playStart(&level);
  KRN_MonsterRecord m = {
      (KRN_LEVEL_ELEMENT_MONSTER_TANK - 32) << 4 | KRN_MONSTER_STATE_STANDING, {14, 14}, 5};
  KRN_monsterChangeHealth(&m, 10);
  EXPECT_EQ(m.health, 15);
  EXPECT_EQ(HL_soundCallCount, 0u);
  m.health = 5;
  KRN_monsterChangeHealth(&m, -7);
  EXPECT_EQ(m.health, 0);
  EXPECT_EQ(soundCount(KRN_SOUND_MONSTER), 1);
  EXPECT_EQ(soundCount(KRN_SOUND_EXPLOSION), 1);
  m.health = 250;
  KRN_monsterChangeHealth(&m, 100);
  EXPECT_EQ(m.health, 255);
}

TEST(Monsters, RangedMonstersShootAtThePlayer) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 3, 9);
  playStart(&level);
  // Within a minute a tank (aggressivity 32) shoots: bullets with the shot sound.
  int shots = 0;
  for (int i = 0; i < 3750; ++i) {
    const uint32_t before = HL_soundCallCount;
    playStep();
    for (uint32_t k = before; k < HL_soundCallCount; ++k)
      if (HL_soundCalls[k].soundIndex == KRN_SOUND_SHOT) ++shots;
  }
  EXPECT_GT(shots, 0);
  EXPECT_LT(KRN_player.health, 100);
}

TEST(Monsters, CloseCombatMonstersTurnTowardThePlayer) {
  // A swordsman five squares from the player turns to face him by the compass
  // (north is -y, west is +x) and at its next update steps half a square
  // toward him on each axis that differs.
  const struct {
    int8_t dx, dy;  // the monster's square minus the player's, in 5 squares
    uint8_t state;
  } cases[] = {
      {1, 1, KRN_MONSTER_STATE_MOVING_NE},  // the player up-left of it
      {1, 0, KRN_MONSTER_STATE_MOVING_E},    {1, -1, KRN_MONSTER_STATE_MOVING_SE},
      {-1, 1, KRN_MONSTER_STATE_MOVING_NW},  {-1, 0, KRN_MONSTER_STATE_MOVING_W},
      {-1, -1, KRN_MONSTER_STATE_MOVING_SW}, {0, 1, KRN_MONSTER_STATE_MOVING_N},
      {0, -1, KRN_MONSTER_STATE_MOVING_S},
  };
  for (const auto &c : cases) {
    playClear(&level, 10, 10);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, uint8_t(10 + 5 * c.dx),
                 uint8_t(10 + 5 * c.dy));
    playStart(&level);
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
    const uint8_t x = m.coords[0], y = m.coords[1];
    playStep();
    EXPECT_EQ(monsterState(0), c.state) << int(c.dx) << "," << int(c.dy);
    playStep(15);
    EXPECT_EQ(m.coords[0], x - 2 * c.dx) << int(c.dx) << "," << int(c.dy);
    EXPECT_EQ(m.coords[1], y - 2 * c.dy) << int(c.dx) << "," << int(c.dy);
  }
}

TEST(Monsters, NotAggressiveAStandingShooterPicksADirectionFromTheTable) {
  // Random AND 7 indexes W, E, N, S, NW, NE, SW, SE. Each seed makes a first
  // draw of at least the tank's 32 (not aggressive) and a second draw whose
  // low three bits are the index.
  const uint8_t table[8] = {KRN_MONSTER_STATE_MOVING_W,  KRN_MONSTER_STATE_MOVING_E,
                            KRN_MONSTER_STATE_MOVING_N,  KRN_MONSTER_STATE_MOVING_S,
                            KRN_MONSTER_STATE_MOVING_NW, KRN_MONSTER_STATE_MOVING_NE,
                            KRN_MONSTER_STATE_MOVING_SW, KRN_MONSTER_STATE_MOVING_SE};
  const uint8_t seeds[8] = {6, 7, 8, 9, 2, 3, 4, 5};  // draws 85, 88 / 98, 1 / 111, 170 ...
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 10, 10);
  playStart(&level);
  KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
  for (int k = 0; k < 8; ++k) {
    m.stateType = uint8_t((m.stateType & 0xF0) | KRN_MONSTER_STATE_STANDING);
    KRN_game.currentRandom = seeds[k];
    KRN_monsterPerformAI(&m);
    EXPECT_EQ(monsterState(0), table[k]) << k;
  }
}

}  // namespace
