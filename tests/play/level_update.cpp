// The level update: projectile lives, flight and end effects, doors with
// locks and the card request, and bosses handing over the blue card.
#include <gtest/gtest.h>

#include "content/attributes.h"
#include "game/world.h"
#include "play_fixture.h"

namespace {

KRN_Level level;

TEST(Projectiles, AnEffectLasts24Steps) {
  playClear(&level);
  playStart(&level);
  KRN_createDust(2000, 2000, 100);
  KRN_createExplosion(20000, 20000, 100);  // far from the player: no push
  int steps = 0;
  while (KRN_currentLevel.projectileRecordCount > 0 && steps < 100) {
    playStep();
    ++steps;
  }
  EXPECT_EQ(steps, 25);  // still there after steps 0 ... 23, gone in step 24
}

TEST(Projectiles, LaunchNeedsAFreeRecordAndAType) {
  playClear(&level);
  playStart(&level);
  const GLK_Vector2D from = {5000, 5000}, along = {1024, 0};
  EXPECT_EQ(KRN_launchProjectile(KRN_PROJECTILE_NONE, from, 800, along, 0, 256), 0);
  EXPECT_EQ(KRN_launchProjectile(KRN_PROJECTILE_FIREBALL, from, 800, along, 0, 256), 1);
  const KRN_ProjectileRecord &p = KRN_currentLevel.projectileRecords[0];
  EXPECT_EQ(p.position[0], 5256);
  EXPECT_EQ(p.direction[0], 204);
  EXPECT_EQ(p.doubleFramesToLive, 28);
  for (int i = 1; i < KRN_MAX_PROJECTILES; ++i) KRN_createDust(1000, 1000, 0);
  EXPECT_EQ(KRN_launchProjectile(KRN_PROJECTILE_BULLET, from, 800, along, 0, 256), 0);
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, KRN_MAX_PROJECTILES);
}

TEST(Projectiles, APointAbeamOrAtTheProjectileIsHitOneBehindIsNot) {
  // The point must lie within 1900 and at an angle cosine of at least 0 from
  // the flight: abeam is exactly 0.
  playClear(&level);
  playStart(&level);
  const KRN_ProjectileRecord bullet = {KRN_PROJECTILE_BULLET, 20, {5000, 5000, 800}, {477, 0, 0}};
  EXPECT_EQ(KRN_projectileCollides(&bullet, 5000, 6000, 800), 1);  // abeam
  EXPECT_EQ(KRN_projectileCollides(&bullet, 5000, 4000, 800), 1);  // abeam, the other side
  EXPECT_EQ(KRN_projectileCollides(&bullet, 5000, 5000, 800), 1);  // at its own position
  EXPECT_EQ(KRN_projectileCollides(&bullet, 4999, 5000, 800), 0);  // just behind
  EXPECT_EQ(KRN_projectileCollides(&bullet, 6900, 5000, 800), 1);  // ahead, at the reach
  EXPECT_EQ(KRN_projectileCollides(&bullet, 6901, 5000, 800), 0);
}

TEST(Projectiles, ABulletSetsABarrelOffOnlyOnDamage11) {
  // A bullet's damage is 10 + 10 / 8 - (10 / 4 * r) / 256: 11 for a draw
  // below 128, 10 from 128 on. Seed 88 draws 127, seed 29 draws 128.
  const struct {
    uint8_t seed;
    bool explodes;
  } cases[] = {{88, true}, {29, false}};
  for (const auto &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 9, 3);
    playStart(&level);
    playStep();  // the barrel is near from the first update on
    ASSERT_EQ(KRN_currentLevel.itemRecordCount, 1);
    // Flying +x, 1000 short of the barrel's centre and 200 above its floor.
    const KRN_ProjectileRecord bullet = {
        KRN_PROJECTILE_BULLET, 20, {9 * 1024 + 512 - 1000, 3 * 1024 + 512, 200}, {477, 0, 0}};
    KRN_createProjectile(bullet);
    KRN_game.currentRandom = c.seed;
    playStepCaptured();
    EXPECT_EQ(KRN_currentLevel.itemRecordCount, c.explodes ? 0 : 1) << int(c.seed);
    EXPECT_EQ(countProjectiles(KRN_PROJECTILE_EXPLOSION), c.explodes ? 1 : 0) << int(c.seed);
    EXPECT_EQ(countProjectiles(KRN_PROJECTILE_BULLET), 0) << int(c.seed);  // it ends either way
  }
}

TEST(Items, NearWithinTheActiveDistanceOfAPointHalfASquareAboveTheFloor) {
  // An item on (20, 3) counts from (20992, 3584, 0 + 512); the player's eye
  // is 800 above the floor, 288 above that point, so he is near up to
  // 12288 - 288 = 12000 units along x.
  const struct {
    GLK_Unit dx;
    bool near;
  } cases[] = {{12000, true}, {12001, false}};
  for (const auto &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_HEALTH_PACK, 20, 3);
    playStart(&level);
    playStep();
    ASSERT_EQ(KRN_player.camera.height, 800);
    KRN_player.camera.position.x = 20 * 1024 + 512 - c.dx;
    playStep();
    EXPECT_EQ(bool(KRN_currentLevel.itemRecords[0] & KRN_ITEM_RECORD_ACTIVE_BIT), c.near) << c.dx;
  }
}

// A wall at x = 8 in front of the player, who fires one shot of the weapon.
void fireAtWall(uint8_t weapon, uint8_t ammoType) {
  playClear(&level);
  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y) buildSquare(&level, 8, y, TILE_WALL);
  playStart(&level);
  KRN_player.weapon = weapon;
  KRN_player.ammo[ammoType] = 10;
  playStep();  // stand up first: a shot from the floor ends at once
  KRN_player.weaponCooldownStartFrame = KRN_game.frame - 100;
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  releaseKeys();
}

TEST(Projectiles, BulletIntoAWallLeavesDustAndAFireballExplodes) {
  struct Case {
    uint8_t weapon, ammo, effect;
    GLK_Unit speed;
  } cases[] = {
      {KRN_WEAPON_MACHINE_GUN, KRN_AMMO_BULLETS, KRN_PROJECTILE_DUST, 477},
      {KRN_WEAPON_ROCKET_LAUNCHER, KRN_AMMO_ROCKETS, KRN_PROJECTILE_EXPLOSION, 204},
  };
  for (const Case &c : cases) {
    fireAtWall(c.weapon, c.ammo);
    int steps = 0;
    while (countProjectiles(c.effect) == 0 && steps < 60) {
      playStep();
      ++steps;
    }
    ASSERT_EQ(KRN_currentLevel.projectileRecordCount, 1) << int(c.weapon);
    const KRN_ProjectileRecord &e = KRN_currentLevel.projectileRecords[0];
    // At its last free position, one flight step short of the wall.
    EXPECT_LT(e.position[0], 8 * 1024) << int(c.weapon);
    EXPECT_GE(e.position[0], 8 * 1024 - c.speed) << int(c.weapon);
    EXPECT_EQ(e.position[2], 800) << int(c.weapon);
    EXPECT_EQ(KRN_player.health, 100) << int(c.weapon);  // far from the blast
  }
}

TEST(Projectiles, PlasmaHitsAMonsterAndEndsWithItsSound) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 9, 3);
  playStart(&level);
  KRN_player.weapon = KRN_WEAPON_PLASMA_GUN;
  KRN_player.ammo[KRN_AMMO_PLASMA] = 1;
  playStep();  // stand up first: a shot from the floor ends at once
  KRN_player.weaponCooldownStartFrame = KRN_game.frame - 100;
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  releaseKeys();
  int steps = 0;
  while (KRN_currentLevel.projectileRecordCount > 0 && steps < 60) {
    playStep();
    ++steps;
  }
  const uint8_t health = KRN_currentLevel.monsterRecords[0].health;
  EXPECT_GE(health, 68 - 19);
  EXPECT_LE(health, 68 - 16);
  EXPECT_EQ(soundCount(KRN_SOUND_PLASMA), 2);  // the shot and its end
}

// One door square at (6, 3), the player starting on (sx, sy).
void startNearDoor(uint8_t sx, uint8_t sy, uint8_t lock = 0) {
  playClear(&level, sx, sy);
  buildSquare(&level, 6, 3, TILE_DOOR, KRN_TILE_PROPERTY_DOOR);
  if (lock) buildElement(&level, 0, lock, 6, 3);
  playStart(&level);
}

TEST(Doors, OpenForAPlayerNextToThemAndCloseOtherwise) {
  struct Case {
    uint8_t x, y;
    bool opens;
  } cases[] = {{5, 2, true},  {7, 4, true},  {6, 4, true},
               {4, 3, false}, {6, 5, false}, {8, 1, false}};
  for (const Case &c : cases) {
    startNearDoor(c.x, c.y);
    playStep(40);
    const uint8_t state = KRN_currentLevel.doorRecords[0].state;
    EXPECT_EQ(bool(state & KRN_DOOR_OPENING_BIT), c.opens) << int(c.x) << "," << int(c.y);
    EXPECT_EQ(state & KRN_DOOR_POSITION_MASK, c.opens ? 31 : 0) << int(c.x) << "," << int(c.y);
    EXPECT_EQ(KRN_floorHeightAt(6, 3), c.opens ? 0 : 1024);
    EXPECT_EQ(soundCount(KRN_SOUND_DOOR), c.opens ? 1 : 0);
  }
}

TEST(Doors, ALockedDoorAsksForItsCardUntilThePlayerLeaves) {
  startNearDoor(5, 3, KRN_LEVEL_ELEMENT_LOCK_GREEN);
  playStep(40);
  EXPECT_EQ(KRN_currentLevel.doorRecords[0].state & (KRN_DOOR_OPENING_BIT | KRN_DOOR_POSITION_MASK),
            0);
  EXPECT_EQ(KRN_player.cards, 0x90);  // green asked for, countdown 2

  // Walking off: one door means a new pass every step.
  KRN_player.camera.position.x = 2 * 1024 + 512;
  playStep();
  EXPECT_EQ(KRN_player.cards, 0x50);
  playStep();
  EXPECT_EQ(KRN_player.cards, 0x00);

  // With the green card the door opens; a red one would not do.
  KRN_player.cards = 0x01;
  KRN_player.camera.position.x = 5 * 1024 + 512;
  playStep(2);
  EXPECT_FALSE(KRN_currentLevel.doorRecords[0].state & KRN_DOOR_OPENING_BIT);
  KRN_player.cards = 0x02;
  playStep(2);
  EXPECT_TRUE(KRN_currentLevel.doorRecords[0].state & KRN_DOOR_OPENING_BIT);
  EXPECT_EQ(KRN_player.cards, 0x02);
}

TEST(Monsters, TheLastBossDyingGivesTheBlueCardOnce) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_BOSS, 3, 8);
  playStart(&level);
  playStep();  // wakes up standing
  KRN_currentLevel.monsterRecords[0].health = 0;
  std::string out = playStepCaptured(15);  // the next monster update
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DYING);
  out += playStepCaptured(14);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DYING);
  EXPECT_EQ(KRN_player.cards, 0);
  out += playStepCaptured();
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DEAD);
  EXPECT_EQ(KRN_player.cards, 0x04);
  out += playStepCaptured(60);
  EXPECT_EQ(countLines(out, "boss killed, giving player a card"), 1);
  EXPECT_EQ(KRN_currentLevel.bossCount, 0);
}

TEST(Monsters, ABossDyingAsThePlayerLeavesStillGivesTheCard) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_BOSS, 3, 8);
  playStart(&level);
  playStep();
  KRN_currentLevel.monsterRecords[0].health = 0;
  playStep(15);
  ASSERT_EQ(monsterState(0), KRN_MONSTER_STATE_DYING);
  KRN_player.camera.position.y = 30 * 1024 + 512;  // far beyond the near distance
  const std::string out = playStepCaptured(15);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DEAD);
  EXPECT_EQ(KRN_player.cards, 0x04);
  EXPECT_EQ(countLines(out, "boss killed, giving player a card"), 1);
  playStep(8);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_INACTIVE);  // a wreck far away sleeps
}

TEST(Monsters, ABossKilledJustAsThePlayerWalksAwayStillDiesAndGivesTheCard) {
  // Health 0 just after a monster update: the boss still stands for up to
  // 15 steps. Walking backwards takes it past the near distance meanwhile;
  // it must die all the same.
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_BOSS, 14, 3);
  playStart(&level);  // the boss's centre is 11 392 units ahead of the player
  playStep();         // step 0: wakes up and acts
  ASSERT_EQ(monsterState(0), KRN_MONSTER_STATE_ATTACKING);
  KRN_currentLevel.monsterRecords[0].health = 0;
  HL_keys[KRN_KEY_DOWN] = 1;
  playStep(12);
  releaseKeys();
  const std::string out = playStepCaptured(30);
  EXPECT_EQ(KRN_currentLevel.bossCount, 0);
  EXPECT_EQ(KRN_player.cards & 0x04, 0x04);
  EXPECT_EQ(countLines(out, "boss killed, giving player a card"), 1);
}

TEST(Monsters, FarAwayMonstersSleepAndWakeUp) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 3, 20);    // 17 squares away
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_MONSTER_WALKER, 3, 10);  // 7 squares away
  playStart(&level);
  playStep();
  KRN_currentLevel.monsterRecords[1].health = 0;
  playStep(15);
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_INACTIVE);
  EXPECT_EQ(monsterState(1), KRN_MONSTER_STATE_DYING);
  // One that died asleep is dead when the player comes near.
  KRN_currentLevel.monsterRecords[0].health = 0;
  KRN_player.camera.position.y = 17 * 1024 + 512;
  playStep();
  EXPECT_EQ(monsterState(0), KRN_MONSTER_STATE_DEAD);
  EXPECT_EQ(KRN_currentLevel.monsterRecords[0].stateType >> 4, KRN_LEVEL_ELEMENT_MONSTER_TANK - 32);
}

}  // namespace
