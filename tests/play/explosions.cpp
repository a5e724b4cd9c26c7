// Explosions: the push and its reach, damage to monsters, barrel chains;
// and the distance tests and sliding along elements.
#include <gtest/gtest.h>

#include "content/attributes.h"
#include "game/world.h"
#include "play_fixture.h"

namespace {

// Shared by the tests below, so each case first empties it with playClear, then builds squares and
// elements, and calls playStart last, which sets up the records in KRN_currentLevel that the
// checks read.
KRN_Level level;

// The centre of square 3, 3584, where the player starts on both axes.
const GLK_Unit START = 3 * 1024 + 512;

// Puts the player on his feet at START, with a wall across the whole map at column wallX; 0 means
// no wall. The one step lets the eye rise to 800, the height the blasts are set off at.
void startStanding(uint8_t wallX = 0) {
  playClear(&level);
  if (wallX)
    for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y) buildSquare(&level, wallX, y, TILE_WALL);
  playStart(&level);
  playStep();
}

TEST(Explosions, PushReachesBelow1200Only) {
  // The push is a fixed 1200 whatever the distance: a blast 1199 behind the player moves him as
  // far as a nearer one would. With the wall he gets from 3584 to 3839 only.
  struct Case {
    GLK_Unit dx;  // explosion at START - dx along x
    uint8_t wallX;
    bool pushed;
    GLK_Unit expectedX;
  } cases[] = {
      {1199, 0, true, START + 1200},
      {1200, 0, false, START},
      {600, 4, true, 4 * 1024 - 257},  // stopped one unit before the wall's side
      {0, 0, true, 0},                 // on the centre: pushed backwards, below
  };
  for (const Case &c : cases) {
    startStanding(c.wallX);
    // Called directly, with no step after it, so that position, health and hurt frame are read
    // before anything else can change them.
    KRN_createExplosion(START - c.dx, START, 800);
    if (c.dx == 0) {
      // Backwards is angle -512, which wraps one unit short of a half turn.
      const GLK_Vector2D back = GLK_angleToDirection(-512);
      EXPECT_EQ(KRN_player.camera.position.x, START + back.x * 1200 / 1024);
      EXPECT_EQ(KRN_player.camera.position.y, START + back.y * 1200 / 1024);
      // The expected position above comes from the same direction function as the push, so this
      // bound checks separately that he really went backwards.
      EXPECT_LT(KRN_player.camera.position.x, START - 1190);
    } else {
      EXPECT_EQ(KRN_player.camera.position.x, c.expectedX) << c.dx;
      EXPECT_EQ(KRN_player.camera.position.y, START) << c.dx;
    }
    if (c.pushed) {
      // Damage depends on the dice: a hit costs 12 to 14.
      EXPECT_GE(KRN_player.health, 86) << c.dx;
      EXPECT_LE(KRN_player.health, 88) << c.dx;
      EXPECT_EQ(KRN_player.lastHurtFrame, KRN_game.frame) << c.dx;
    } else {
      EXPECT_EQ(KRN_player.health, 100) << c.dx;
    }
  }
}

// Every monster in reach takes a damage roll of its own, after the one drawn
// for the player: from random state 0 the player's roll draws 7 (14 damage),
// the tank's draws 98 (13 damage), with the player far off.
TEST(Explosions, HitMonstersWithin2048) {
  struct Case {
    GLK_Unit distance;
    uint8_t state;
    int health, random;  // after the explosion
  } cases[] = {
      {2048, KRN_MONSTER_STATE_STANDING, 48 - 13, 98},
      {2049, KRN_MONSTER_STATE_STANDING, 48, 7},
      {2000, KRN_MONSTER_STATE_INACTIVE, 48, 7},  // asleep: passed over
  };
  for (const Case &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 20, 20);
    playStart(&level);
    KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
    m.stateType = uint8_t((m.stateType & 0xF0) | c.state);
    GLK_Unit x, y, z;
    KRN_getMonsterWorldPosition(&m, &x, &y, &z);
    KRN_game.currentRandom = 0;
    KRN_createExplosion(x - 1000, y + 1000, z - (c.distance - 2000));
    EXPECT_EQ(int(m.health), c.health) << c.distance;
    EXPECT_EQ(int(KRN_game.currentRandom), c.random) << c.distance;
    EXPECT_EQ(int(KRN_player.health), 100) << c.distance;
  }
}

TEST(Explosions, BarrelsSetEachOtherOff) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 10, 3);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_BARREL, 11, 3);  // 1024 from the first
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_BARREL, 14, 3);  // too far from both
  playStart(&level);
  ASSERT_EQ(KRN_floorCollisionHeightAt(10, 3), 1024);
  testing::internal::CaptureStdout();
  // The blast is 2124 from the second barrel, beyond the reach of 2048, so only the first barrel's
  // own blast can set that one off. The third is 3072 from the second and stays.
  KRN_createExplosion(10 * 1024 + 512 - 1100, START, 0);  // 1100 from the first only
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countLines(out, "removing item"), 2);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 1);
  // The low seven bits of an item record index the level's elements. The list has closed up, so
  // the survivor is now record 0 but still names element 2.
  EXPECT_EQ(level.elements[KRN_currentLevel.itemRecords[0] & 0x7F].coords[0], 14);
  EXPECT_EQ(KRN_floorCollisionHeightAt(10, 3), 0);
  EXPECT_EQ(KRN_floorCollisionHeightAt(11, 3), 0);
  EXPECT_EQ(KRN_floorCollisionHeightAt(14, 3), 1024);
  // The starting blast and one for each of the two barrels.
  EXPECT_EQ(countProjectiles(KRN_PROJECTILE_EXPLOSION), 3);
  EXPECT_EQ(soundCount(KRN_SOUND_EXPLOSION), 1);  // a chain sounds like one blast
}

// The blast sets off barrel 1, whose own blast takes barrel 0, 2048 away. Both removals happen
// inside the outer pass and move barrel 2 from index 2 to index 0, so a pass that simply went on
// to the next index would miss it.
TEST(Explosions, NoBarrelInReachIsSkippedWhenAChainShiftsTheList) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 7, 5);   // reached only by the second
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_BARREL, 9, 5);   // 1024 from the blast
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_BARREL, 11, 6);  // 2048 from the blast only
  playStart(&level);
  testing::internal::CaptureStdout();
  KRN_createExplosion(10 * 1024 + 512, 5 * 1024 + 512, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countLines(out, "removing item"), 3);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 0);
  EXPECT_EQ(countProjectiles(KRN_PROJECTILE_EXPLOSION), 4);
}

TEST(Explosions, ARocketIntoABarrelSetsItOff) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 12, 3);
  playStart(&level);
  playStep();
  KRN_player.weapon = KRN_WEAPON_ROCKET_LAUNCHER;
  KRN_player.ammo[KRN_AMMO_ROCKETS] = 1;
  // Dates the last shot far enough back for the weapon to fire in the next step.
  KRN_player.weaponCooldownStartFrame = KRN_game.frame - 100;
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  releaseKeys();
  std::string out;
  // The barrel is 9216 ahead and a rocket flies 204 a step, so about 45 steps are the most it
  // needs; the limit ends the loop if it never hits.
  for (int i = 0; i < 60 && KRN_currentLevel.itemRecordCount > 0; ++i) out += playStepCaptured();
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 0);
  EXPECT_EQ(countLines(out, "removing item"), 1);
  // Counted in the step the barrel goes, while both effects still live: the rocket's and the
  // barrel's.
  EXPECT_EQ(countProjectiles(KRN_PROJECTILE_EXPLOSION), 2);
}

TEST(Explosions, PlayerHealthIsClampedAndMarksHurt) {
  playClear(&level);
  playStart(&level);
  KRN_game.frame = 500;
  KRN_player.health = 140;
  const uint32_t notHurt = KRN_player.lastHurtFrame;
  // 160 is cut to 150, and healing leaves the hurt frame alone.
  KRN_playerChangeHealth(20);
  EXPECT_EQ(KRN_player.health, 150);
  EXPECT_EQ(KRN_player.lastHurtFrame, notHurt);
  KRN_player.health = 10;
  KRN_playerChangeHealth(-19);
  EXPECT_EQ(KRN_player.health, 0);
  EXPECT_EQ(KRN_player.lastHurtFrame, 500u);
}

TEST(Collision, DistancesAndReach) {
  EXPECT_EQ(KRN_taxicabDistance(0, 0, 0, -3, 4, -5), 12);
  EXPECT_EQ(KRN_elementCollides(0, 0, 0, 1000, 900, 0), 1);
  EXPECT_EQ(KRN_elementCollides(0, 0, 0, 1000, 900, 1), 0);
  playClear(&level);
  playStart(&level);
  const GLK_Camera &c = KRN_player.camera;
  // The height counts too: 12000 + 288 is exactly the limit of 12288, and one unit more is out.
  EXPECT_EQ(KRN_isInActiveDistanceFromPlayer(c.position.x + 12000, c.position.y, c.height + 288),
            1);
  EXPECT_EQ(KRN_isInActiveDistanceFromPlayer(c.position.x + 12000, c.position.y, c.height - 289),
            0);
  // Far across the map counts as far, without overflowing anything.
  EXPECT_EQ(KRN_taxicabDistance(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX),
            INT32_MAX);
  GLK_Unit pos[3] = {100, 100, 800};
  // The offsets sum to about 4000000000, too much for a signed 32-bit number; wrapped, the sum
  // would turn negative and pass for near.
  EXPECT_EQ(KRN_pushAway(pos, 2000000000, -2000000000, 0, 1200), 0);
  EXPECT_EQ(pos[0], 100);
}

// The axis with the larger offset to the element is the blocked one. With offsets 1000 and 100 the
// x part of the move is dropped if it leads toward the element, and the y part is kept.
TEST(Collision, ThePlayerSlidesAlongAnElement) {
  struct Case {
    GLK_Vector2D position, move, element, expected;
  } cases[] = {
      {{1000, 1000}, {119, 30}, {2000, 1100}, {0, 30}},  // ahead along x
      {{1000, 1000}, {119, 30}, {0, 1100}, {119, 30}},   // behind: moving away
      {{1000, 1000}, {-119, 30}, {0, 1100}, {0, 30}},    // behind, moving toward it
      {{1000, 1000}, {40, 119}, {1100, 2000}, {40, 0}},  // ahead along y
      {{1000, 1000}, {40, -119}, {1100, 2000}, {40, -119}},
      {{1000, 1000}, {119, 30}, {2000, 2000}, {119, 0}},  // exact diagonal: along y
  };
  for (const Case &c : cases) {
    const GLK_Vector2D r = KRN_resolveCollisionWithElement(c.position, c.move, c.element);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
  }
}

}  // namespace
