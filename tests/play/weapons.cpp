// Weapons: cool-downs, ammunition, projectile fans, the knife and switching.
#include <vector>

#include <gtest/gtest.h>

#include "content/attributes.h"
#include "play_fixture.h"

namespace {

KRN_Level level;

// Open ground, the player on (3, 3) looking along +x, nothing else.
void startOpen() {
  playClear(&level);
  playStart(&level);
}

// Frames at which weaponCooldownStartFrame moved while fire is held.
std::vector<uint32_t> shotFrames(int steps) {
  std::vector<uint32_t> frames;
  uint32_t last = KRN_player.weaponCooldownStartFrame;
  HL_keys[KRN_KEY_FIRE] = 1;
  for (int i = 0; i < steps; ++i) {
    playStep();
    if (KRN_player.weaponCooldownStartFrame != last)
      frames.push_back(KRN_player.weaponCooldownStartFrame);
    last = KRN_player.weaponCooldownStartFrame;
  }
  releaseKeys();
  return frames;
}

// A level starts with every weapon ready: the first shot comes at once.
TEST(Weapons, MachineGunFiresAtOnceThenEvery17thStep) {
  startOpen();
  KRN_player.ammo[KRN_AMMO_BULLETS] = 200;
  EXPECT_EQ(shotFrames(70), (std::vector<uint32_t>{0, 17, 34, 51, 68}));
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_BULLETS], 195);
  EXPECT_EQ(soundCount(KRN_SOUND_SHOT, 255), 5);
}

// A press swings the knife; held, it waits at the ready for a monster in
// reach and then strikes on every 33rd step.
TEST(Weapons, TheKnifeSwingsOnAPressAndStrikesEvery33rdStepInReach) {
  startOpen();
  KRN_player.weapon = KRN_WEAPON_KNIFE;
  EXPECT_EQ(shotFrames(100), (std::vector<uint32_t>{0}));
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, 0);  // the knife launches nothing
  EXPECT_EQ(HL_soundCallCount, 0u);                      // and makes no sound

  playClear(&level);
  // A swordsman in reach stands its ground (it hits back, never steps). It
  // wakes after the first step, so the press at once swings in the air.
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 4, 3);
  playStart(&level);
  KRN_player.weapon = KRN_WEAPON_KNIFE;
  EXPECT_EQ(shotFrames(100), (std::vector<uint32_t>{0, 33, 66, 99}));
  EXPECT_EQ(KRN_currentLevel.monsterRecords[0].health, 68 - 3 * 7);
  EXPECT_GE(countProjectiles(KRN_PROJECTILE_DUST), 1);
}

TEST(Weapons, TheLastShotSwitchesToTheNextWeaponThatCanShoot) {
  struct Case {
    uint8_t rockets, plasma, expected;
  } cases[] = {
      {3, 0, KRN_WEAPON_ROCKET_LAUNCHER},
      {0, 1, KRN_WEAPON_PLASMA_GUN},
      {0, 0, KRN_WEAPON_KNIFE},
  };
  for (const Case &c : cases) {
    startOpen();
    KRN_player.ammo[KRN_AMMO_BULLETS] = 1;
    KRN_player.ammo[KRN_AMMO_ROCKETS] = c.rockets;
    KRN_player.ammo[KRN_AMMO_PLASMA] = c.plasma;
    HL_keys[KRN_KEY_FIRE] = 1;
    playStep(18);
    EXPECT_EQ(KRN_player.ammo[KRN_AMMO_BULLETS], 0);
    EXPECT_EQ(KRN_player.weapon, c.expected)
        << int(c.rockets) << " rockets, " << int(c.plasma) << " plasma";
  }
}

TEST(Weapons, AnEmptyGunNeverWrapsItsCounterAndGivesWay) {
  startOpen();  // machine gun, no bullets, as every level starts
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  EXPECT_EQ(KRN_player.weapon, KRN_WEAPON_KNIFE);
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_BULLETS], 0);
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, 0);
}

TEST(Weapons, AFullProjectileTableStillCostsAmmunition) {
  startOpen();
  playStep();  // stand up
  // Ten long-lived effects leave room for two of the spreader's four balls.
  for (int i = 0; i < 10; ++i)
    KRN_createProjectile(
        KRN_ProjectileRecord{KRN_PROJECTILE_DUST, 200, {1000, 1000, 100}, {0, 0, 0}});
  KRN_player.weapon = KRN_WEAPON_PLASMA_SPREADER;
  KRN_player.ammo[KRN_AMMO_PLASMA] = 10;
  KRN_player.weaponCooldownStartFrame = 0;
  KRN_game.frame = 100;
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_PLASMA], 6);
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, 12);
  EXPECT_EQ(countProjectiles(KRN_PROJECTILE_PLASMA), 2);
  EXPECT_EQ(soundCount(KRN_SOUND_PLASMA, 255), 1);

  // A full table: the next shot costs four more and launches nothing.
  KRN_game.frame += 60;
  playStep();
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_PLASMA], 2);
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, 12);
  // Two left: not a whole shot, so the spreader gives way.
  EXPECT_EQ(KRN_player.weapon, KRN_WEAPON_KNIFE);
}

TEST(Weapons, ShotgunFanFliesAtMinus17AndPlus16) {
  startOpen();
  playStep();
  KRN_player.weapon = KRN_WEAPON_SHOTGUN;
  KRN_player.ammo[KRN_AMMO_BULLETS] = 10;
  KRN_player.camera.shear = 300;  // looking up (free look keeps it): the pellets climb
  KRN_game.frame = 100;
  HL_keys[KRN_KEY_FIRE] = 1;
  playStep();
  ASSERT_EQ(KRN_currentLevel.projectileRecordCount, 2);
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_BULLETS], 8);
  EXPECT_EQ(soundCount(KRN_SOUND_EXPLOSION, 255), 1);
  const GLK_Unit angles[2] = {-17, 16};
  for (int k = 0; k < 2; ++k) {
    const KRN_ProjectileRecord &p = KRN_currentLevel.projectileRecords[k];
    const GLK_Vector2D d = GLK_angleToDirection(angles[k]);
    EXPECT_EQ(p.type, KRN_PROJECTILE_BULLET);
    EXPECT_EQ(p.direction[0], d.x * 477 / 1024) << k;
    EXPECT_EQ(p.direction[1], d.y * 477 / 1024) << k;
    EXPECT_EQ(p.direction[2], 300 * 477 / 600) << k;
  }
}

TEST(Weapons, RotationPassesOverWeaponsThatCannotShoot) {
  struct Case {
    uint8_t start, bullets, rockets, plasma, next, expected;
  } cases[] = {
      {KRN_WEAPON_MACHINE_GUN, 0, 0, 0, 1, KRN_WEAPON_KNIFE},
      {KRN_WEAPON_KNIFE, 1, 0, 0, 1, KRN_WEAPON_MACHINE_GUN},  // the shotgun needs 2
      {KRN_WEAPON_KNIFE, 2, 0, 0, 1, KRN_WEAPON_SHOTGUN},
      {KRN_WEAPON_KNIFE, 0, 0, 4, 0, KRN_WEAPON_PLASMA_SPREADER},
      {KRN_WEAPON_KNIFE, 0, 0, 3, 0, KRN_WEAPON_PLASMA_GUN},
      {KRN_WEAPON_KNIFE, 0, 0, 0, 0, KRN_WEAPON_KNIFE},  // nothing else: stays
      {KRN_WEAPON_ROCKET_LAUNCHER, 0, 0, 0, 0, KRN_WEAPON_KNIFE},
  };
  for (const Case &c : cases) {
    KRN_player.weapon = c.start;
    KRN_player.ammo[0] = c.bullets;
    KRN_player.ammo[1] = c.rockets;
    KRN_player.ammo[2] = c.plasma;
    KRN_playerRotateWeapon(c.next);
    EXPECT_EQ(KRN_player.weapon, c.expected) << "from " << int(c.start) << " next " << int(c.next);
  }
}

TEST(Weapons, WheelAndSwitchKeysRotate) {
  startOpen();
  KRN_player.ammo[KRN_AMMO_BULLETS] = 5;
  KRN_player.ammo[KRN_AMMO_ROCKETS] = 5;
  HL_wheel = 1;
  playStep();
  EXPECT_EQ(KRN_player.weapon, KRN_WEAPON_ROCKET_LAUNCHER);
  HL_wheel = -2;  // two notches: only the first is a press
  playStep(3);
  EXPECT_EQ(KRN_player.weapon, KRN_WEAPON_MACHINE_GUN);

  // Switch with right: one weapon on, and the player does not turn.
  const GLK_Unit direction = KRN_player.camera.direction;
  HL_keys[KRN_KEY_SWITCH] = 1;
  HL_keys[KRN_KEY_RIGHT] = 1;
  playStep(5);
  EXPECT_EQ(KRN_player.weapon, KRN_WEAPON_ROCKET_LAUNCHER);
  EXPECT_EQ(KRN_player.camera.direction, direction);
}

TEST(Weapons, TheKnifeReachesOnlyWhatLiesWithinAbout60DegreesOfTheView) {
  // Monsters within the knife's 1600 (taxicab, with the 288 between eye and
  // monster centre), at different angles from the view along +x.
  const struct {
    uint8_t coordX, coordY;  // quarter squares; the player stands at 14, 14
    bool hit;
  } cases[] = {
      {17, 14, true},   // 896 ahead (128 to the side)
      {16, 16, true},   // 640, 640: 45 degrees
      {15, 17, false},  // 384, 896: about 67 degrees
      {13, 15, false},  // at the side
      {11, 14, false},  // behind
  };
  for (const auto &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 5, 3);
    playStart(&level);
    playStep();  // wakes it
    KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
    m.coords[0] = c.coordX;
    m.coords[1] = c.coordY;
    const uint8_t health = m.health;
    KRN_player.weapon = KRN_WEAPON_KNIFE;
    KRN_player.weaponCooldownStartFrame = KRN_game.frame - 40;  // ready to strike
    HL_keys[KRN_KEY_FIRE] = 1;
    playStep();
    releaseKeys();
    EXPECT_EQ(m.health != health, c.hit) << int(c.coordX) << "," << int(c.coordY);
  }
}

}  // namespace

namespace {

// Walking straight at a monster with fire held: the knife lands on every
// kind, head-on and from the side, also on a monster up a step. The walk
// slides the player along a monster he runs into, so from an angle he is
// in reach for only a few steps; the held knife must strike in them.
TEST(Weapons, WalkingAtAMonsterWithTheKnifeHitsEveryKind) {
  // View angle of the approach (1024 a turn: head-on, 22 and 45 degrees off
  // the grid) and the height of the monster's square above the player's.
  const struct {
    GLK_Unit angle, step;
  } approaches[] = {{0, 0}, {64, 0}, {128, 0}, {0, 512}, {100, 512}};
  for (uint8_t row = 0; row < KRN_MONSTER_TYPE_COUNT; ++row)
    for (const auto &a : approaches) {
      const KRN_MonsterKind &k = KRN_monsterKinds[row];
      playClear(&level);
      level.tileDictionary[3] =
          KRN_makeTileDefinition(uint8_t(a.step / 256), 1, uint8_t(8 + a.step / 256), 2);
      buildSquare(&level, 20, 20, 3);
      buildElement(&level, 0, KRN_monsterElementCode(row), 20, 20);
      playStart(&level);
      playStep();  // stand up
      const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
      const GLK_Unit mx = m.coords[0] * 256 + 128, my = m.coords[1] * 256 + 128;
      // Five squares back from the monster, looking at it.
      KRN_player.camera.direction = a.angle;
      KRN_recomputePLayerDirection();
      KRN_player.camera.position.x =
          mx - KRN_player.direction.x * 5120 / KRN_PLAYER_MOVE_UNITS_PER_FRAME;
      KRN_player.camera.position.y =
          my - KRN_player.direction.y * 5120 / KRN_PLAYER_MOVE_UNITS_PER_FRAME;
      KRN_player.weapon = KRN_WEAPON_KNIFE;
      HL_keys[KRN_KEY_UP] = 1;
      HL_keys[KRN_KEY_FIRE] = 1;
      int blows = 0;
      for (int s = 0; s < 100 && blows == 0; ++s) {
        const uint8_t before = m.health;
        playStep();
        blows += m.health + 7 == before;  // a knife blow
      }
      releaseKeys();
      EXPECT_GT(blows, 0) << k.name << " from angle " << a.angle << ", step " << a.step;
    }
}

}  // namespace
