// The game at its limits, on small hand-built levels: twelve projectiles in
// flight and more shots, every monster of a full level near and attacking, a
// chain of barrels along a whole street, more doors than records and all of
// them moving at once. No record may overflow and no check may break.
#include <gtest/gtest.h>

#include <string>

#include "content/attributes.h"
#include "game/play.h"
#include "soak/soak_driver.h"

namespace {

SoakDriver driver;

enum : uint8_t { GROUND = 0, WALL = 1, DOOR_BLOCK = 2 };

// An open field with a wall round the edge; the player on (sx, sy) looking
// along +x.
void makeField(KRN_Level *level, uint8_t sx, uint8_t sy) {
  memset(level, 0, sizeof(*level));
  level->tileDictionary[GROUND] = KRN_makeTileDefinition(0, 1, 8, 2);
  level->tileDictionary[WALL] = KRN_makeTileDefinition(31, 3, 31, 3);
  level->tileDictionary[DOOR_BLOCK] = KRN_makeTileDefinition(4, 4, 4, 4);
  for (uint8_t i = 0; i < 7; ++i) level->textureIndices[i] = i;
  level->doorTextureIndex = 13;
  for (uint8_t i = 0; i < KRN_MAP_SIZE; ++i) {
    level->mapArray[i] = level->mapArray[63 * KRN_MAP_SIZE + i] = WALL;
    level->mapArray[i * KRN_MAP_SIZE] = level->mapArray[i * KRN_MAP_SIZE + 63] = WALL;
  }
  level->playerStart[0] = sx;
  level->playerStart[1] = sy;
  level->playerStart[2] = 0;
}

void setSquare(KRN_Level *level, uint8_t x, uint8_t y, uint8_t tile, uint8_t property = 0) {
  level->mapArray[y * KRN_MAP_SIZE + x] = uint8_t(tile | property);
}

// The program's start, then the fixture level; returns what set-up printed.
std::string startFixture(const KRN_Level *level) {
  testing::internal::CaptureStdout();
  soakStart(&driver, 5, 11, 10);
  KRN_setAndInitLevel(level);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  driver.lastLevel = KRN_currentLevel.levelPointer;
  driver.lastFrameStart = KRN_currentLevel.frameStart;
  driver.lastCamera = KRN_player.camera;
  return testing::internal::GetCapturedStdout();
}

// One step with the keys as set; a frame on every 10th. The checks follow.
bool fixtureStep() { return soakAfterStep(&driver, HL_step(KRN_game.frame % 10 == 0)); }

// A broken check ends the test; what the game printed is let go first, so
// that the failure itself is seen.
#define STEP_OR_FAIL()                      \
  if (!fixtureStep()) {                     \
    testing::internal::GetCapturedStdout(); \
    FAIL() << driver.failure;               \
  }

// The cap on projectile records: twelve shots, explosions and dust at once.
constexpr uint8_t kProjectileCap = 12;

// Creates projectile records until one is refused, but never more than one
// past the cap (a cap that is off by one would write past the records and
// could refuse nothing for ever); returns how many were created.
int fillProjectileRecords() {
  int created = 0;
  while (created <= kProjectileCap &&
         KRN_createProjectile(
             KRN_ProjectileRecord{KRN_PROJECTILE_EXPLOSION, 200, {5000, 5000, 0}, {0, 0, 0}}))
    ++created;
  return created;
}

TEST(Limits, TwelveProjectilesAndMoreShots) {
  static_assert(KRN_MAX_PROJECTILES == kProjectileCap);
  static KRN_Level level;
  makeField(&level, 10, 32);
  for (uint8_t y = 20; y < 44; y += 6) setSquare(&level, 40, y, WALL);  // something to hit
  startFixture(&level);
  // From none in use, exactly twelve records are taken, then none.
  ASSERT_EQ(fillProjectileRecords(), kProjectileCap);
  ASSERT_EQ(KRN_currentLevel.projectileRecordCount, kProjectileCap);
  ASSERT_EQ(KRN_launchProjectile(KRN_PROJECTILE_BULLET, {5000, 5000}, 800, {1024, 0}, 0, 256), 0);
  KRN_currentLevel.projectileRecordCount = 0;
  testing::internal::CaptureStdout();
  KRN_player.weapon = KRN_WEAPON_PLASMA_SPREADER;
  KRN_player.ammo[KRN_AMMO_PLASMA] = 150;
  KRN_player.ammo[KRN_AMMO_BULLETS] = 200;
  KRN_player.ammo[KRN_AMMO_ROCKETS] = 100;
  SoakRandom r = soakRandom(5);
  uint8_t most = 0;
  for (int i = 0; i < 1500; ++i) {
    HL_keys[KRN_KEY_FIRE] = 1;
    HL_mouseX = int16_t(int32_t(r.below(41)) - 20);
    if (i % 200 == 0) HL_wheel = 1;  // now and then the next weapon
    // Shots from everywhere on top of the player's: far more than 12 records.
    for (int k = 0; k < 3; ++k) {
      const GLK_Vector2D from{GLK_Unit(2048 + r.below(60 * 1024)),
                              GLK_Unit(2048 + r.below(60 * 1024))};
      KRN_launchProjectile(uint8_t(r.below(KRN_PROJECTILE_TYPE_COUNT)), from,
                           GLK_Unit(r.below(3000)), GLK_angleToDirection(GLK_Unit(r.below(1024))),
                           GLK_Unit(r.below(61)) - 30, 256);
    }
    if (i % 7 == 0)
      KRN_createExplosion(GLK_Unit(r.below(64 * 1024)), GLK_Unit(r.below(64 * 1024)), 500);
    KRN_player.health = KRN_PLAYER_MAX_HEALTH;  // he stays in the game
    STEP_OR_FAIL();
    if (KRN_currentLevel.projectileRecordCount > most)
      most = KRN_currentLevel.projectileRecordCount;
  }
  EXPECT_EQ(most, kProjectileCap);

  // With every record in use a shot still costs its ammunition.
  fillProjectileRecords();
  ASSERT_EQ(KRN_currentLevel.projectileRecordCount, kProjectileCap);
  KRN_player.weapon = KRN_WEAPON_PLASMA_SPREADER;
  KRN_player.ammo[KRN_AMMO_PLASMA] = 100;
  KRN_player.weaponCooldownStartFrame = KRN_game.frame - 200;
  HL_keys[KRN_KEY_FIRE] = 1;
  STEP_OR_FAIL();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_PLASMA], 96);
  EXPECT_LE(KRN_currentLevel.projectileRecordCount, kProjectileCap);
}

TEST(Limits, EveryMonsterOfAFullLevelNearAndAttacking) {
  static KRN_Level level;
  makeField(&level, 32, 32);
  // 65 monster elements of every kind round the player, all within reach of
  // the near check: one more than fits.
  uint8_t slot = 0;
  for (uint8_t y = 28; y <= 36 && slot < 65; ++y)
    for (uint8_t x = 28; x <= 36 && slot < 65; ++x)
      if (x != 32 || y != 32)
        level.elements[slot++] = KRN_LevelElement{uint8_t(32 + slot % 7), {x, y}};
  ASSERT_EQ(slot, 65);
  const std::string out = startFixture(&level);
  ASSERT_EQ(KRN_currentLevel.monsterRecordCount, KRN_MAX_MONSTERS);
  EXPECT_NE(out.find("warning: too many monsters!"), std::string::npos);

  bool active[KRN_MAX_MONSTERS] = {};
  bool attacked[KRN_MAX_MONSTERS] = {};
  KRN_player.ammo[KRN_AMMO_BULLETS] = 200;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 1500; ++i) {
    HL_keys[KRN_KEY_FIRE] = (i / 100) % 2;
    HL_mouseX = 9;
    KRN_player.health = KRN_PLAYER_MAX_HEALTH;
    STEP_OR_FAIL();
    for (uint8_t m = 0; m < KRN_currentLevel.monsterRecordCount; ++m) {
      const uint8_t s = KRN_currentLevel.monsterRecords[m].stateType & KRN_MONSTER_STATE_MASK;
      active[m] |= s != KRN_MONSTER_STATE_INACTIVE;
      attacked[m] |= s == KRN_MONSTER_STATE_ATTACKING;
    }
  }
  testing::internal::GetCapturedStdout();
  int activeCount = 0, attackCount = 0;
  for (uint8_t m = 0; m < KRN_MAX_MONSTERS; ++m) {
    activeCount += active[m];
    attackCount += attacked[m];
  }
  EXPECT_EQ(activeCount, KRN_MAX_MONSTERS);
  EXPECT_GE(attackCount, KRN_MAX_MONSTERS / 2);
}

TEST(Limits, ABarrelChainAlongAWholeStreet) {
  static KRN_Level level;
  makeField(&level, 1, 31);
  // A street three squares wide from one end of the map to the other, with
  // barrels in every element slot.
  for (uint8_t y = 1; y < 63; ++y)
    for (uint8_t x = 1; x < 63; ++x)
      if (y < 30 || y > 32) setSquare(&level, x, y, WALL);
  uint8_t slot = 0;
  for (uint8_t x = 3; x < 63; ++x)
    for (uint8_t y = 31; y <= 32; ++y)
      level.elements[slot++] = KRN_LevelElement{KRN_LEVEL_ELEMENT_BARREL, {x, y}};
  for (uint8_t x = 55; x < 63; ++x)
    level.elements[slot++] = KRN_LevelElement{KRN_LEVEL_ELEMENT_BARREL, {x, 30}};
  ASSERT_EQ(slot, KRN_MAX_LEVEL_ELEMENTS);
  startFixture(&level);
  ASSERT_EQ(KRN_currentLevel.itemRecordCount, KRN_MAX_ITEMS);

  KRN_player.weapon = KRN_WEAPON_ROCKET_LAUNCHER;
  KRN_player.ammo[KRN_AMMO_ROCKETS] = 100;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 400; ++i) {
    // One rocket, once the barrels are near and the launcher is ready.
    HL_keys[KRN_KEY_FIRE] = i == 60;
    STEP_OR_FAIL();
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 0) << "the chain stopped";
  for (uint8_t x = 3; x < 63; ++x)
    EXPECT_EQ(KRN_floorCollisionHeightAt(x, 31), 0) << "square " << int(x);
  EXPECT_LE(KRN_player.health, KRN_PLAYER_MAX_HEALTH);
}

TEST(Limits, MoreDoorsThanRecordsAllMovingAtOnce) {
  static KRN_Level level;
  makeField(&level, 8, 32);
  for (uint8_t y = 30; y < 35; ++y)
    for (uint8_t x = 10; x < 18; ++x) setSquare(&level, x, y, DOOR_BLOCK, KRN_TILE_PROPERTY_DOOR);
  const std::string out = startFixture(&level);
  ASSERT_EQ(KRN_currentLevel.doorRecordCount, KRN_MAX_DOORS);
  EXPECT_NE(out.find("warning: too many doors!"), std::string::npos);
  // The doors past the last record stay closed blocks.
  for (uint8_t x = 10; x < 18; ++x)
    EXPECT_EQ(KRN_floorHeightAt(x, 34), 1024) << "square " << int(x);

  KRN_DoorRecord before[KRN_MAX_DOORS];
  uint8_t mostMoving = 0;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3000; ++i) {
    memcpy(before, KRN_currentLevel.doorRecords, sizeof(before));
    // Into the doors and about among them.
    soakInput(&driver);
    if (KRN_game.state != KRN_GAME_STATE_PLAYING) {
      soakRelease();
      KRN_setGameState(KRN_GAME_STATE_PLAYING);
    }
    HL_keys[KRN_KEY_UP] = HL_keys[KRN_KEY_UP] || i < 100;
    HL_keys[KRN_KEY_MENU] = 0;
    STEP_OR_FAIL();
    ASSERT_EQ(KRN_currentLevel.levelPointer, &level);
    uint8_t moving = 0;
    for (uint8_t d = 0; d < KRN_MAX_DOORS; ++d) {
      const KRN_DoorRecord &r = KRN_currentLevel.doorRecords[d];
      ASSERT_EQ(r.coords[0], before[d].coords[0]);
      ASSERT_EQ(r.coords[1], before[d].coords[1]);
      ASSERT_EQ(r.state >> KRN_DOOR_LOCK_SHIFT, 0) << "door " << int(d) << " got a lock";
      moving += (r.state & KRN_DOOR_POSITION_MASK) != (before[d].state & KRN_DOOR_POSITION_MASK);
    }
    if (moving > mostMoving) mostMoving = moving;
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(mostMoving, KRN_MAX_DOORS);
}

}  // namespace

namespace {

// An explosion's push moves the body 1200 units in one collision move, more
// than a square, so the square in between is never tested: the player goes
// through a wall one square thick, or up onto a block of any height (the soak
// finds both). Enable once the push moves in pieces of at most a square.
TEST(Limits, AnExplosionDoesNotPushThroughAWall) {
  static KRN_Level level;
  makeField(&level, 10, 32);
  for (uint8_t y = 28; y < 37; ++y) setSquare(&level, 11, y, WALL);
  startFixture(&level);
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) fixtureStep();
  // Just west of the player, so he is pushed east into the wall.
  KRN_player.camera.position.x = 10 * 1024 + 700;
  KRN_createExplosion(KRN_player.camera.position.x - 300, KRN_player.camera.position.y, 500);
  testing::internal::GetCapturedStdout();
  EXPECT_LT(KRN_player.camera.position.x, 11 * 1024) << "pushed through the wall";
}

}  // namespace
