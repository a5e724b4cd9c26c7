// The damage roll: its one random draw and the spread of each attack kind;
// the attribute words and what unpacks from them.
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "content/attributes.h"
#include "game/game.h"

// The generator state whose next number is r: the inverse of r = 13 s + 7.
static uint8_t stateBefore(uint8_t r) { return uint8_t((r - 7) * 197); }

// Damage for each of the 256 possible random bytes, counted by value.
static std::map<int, int> distribution(uint8_t attackType) {
  std::map<int, int> counts;
  for (unsigned r = 0; r < 256; ++r) {
    KRN_game.currentRandom = stateBefore(uint8_t(r));
    counts[KRN_getDamageValue(attackType)]++;
    // Exactly one draw: the state is the drawn number.
    EXPECT_EQ(KRN_game.currentRandom, r) << "attack " << int(attackType);
  }
  return counts;
}

TEST(Damage, EachAttackKindSpreadsAsTuned) {
  EXPECT_EQ(distribution(KRN_ATTACK_MELEE), (std::map<int, int>{{7, 256}}));
  EXPECT_EQ(distribution(KRN_ATTACK_BULLET), (std::map<int, int>{{10, 128}, {11, 128}}));
  EXPECT_EQ(distribution(KRN_ATTACK_EXPLOSION), (std::map<int, int>{{12, 85}, {13, 85}, {14, 86}}));
  EXPECT_EQ(distribution(KRN_ATTACK_PLASMA),
            (std::map<int, int>{{16, 64}, {17, 64}, {18, 64}, {19, 64}}));
}

TEST(Damage, HighRollsDealLessAndBulletsSplitAtHalf) {
  KRN_game.currentRandom = stateBefore(127);
  EXPECT_EQ(KRN_getDamageValue(KRN_ATTACK_BULLET), 11);
  KRN_game.currentRandom = stateBefore(128);
  EXPECT_EQ(KRN_getDamageValue(KRN_ATTACK_BULLET), 10);
  KRN_game.currentRandom = stateBefore(0);
  EXPECT_EQ(KRN_getDamageValue(KRN_ATTACK_PLASMA), 19);
  KRN_game.currentRandom = stateBefore(255);
  EXPECT_EQ(KRN_getDamageValue(KRN_ATTACK_PLASMA), 16);
}

TEST(Damage, UnknownAttackDealsNothingAndDrawsNothing) {
  for (unsigned kind : {4u, 100u, 255u}) {
    KRN_game.currentRandom = 42;
    EXPECT_EQ(KRN_getDamageValue(uint8_t(kind)), 0) << kind;
    EXPECT_EQ(KRN_game.currentRandom, 42) << kind;
  }
}

TEST(Attributes, WeaponsProjectilesAndAmmunition) {
  // Weapon -> (ammunition, projectile of its fire type)
  const uint8_t expected[][2] = {
      {KRN_AMMO_NONE, KRN_PROJECTILE_NONE},      {KRN_AMMO_BULLETS, KRN_PROJECTILE_BULLET},
      {KRN_AMMO_BULLETS, KRN_PROJECTILE_BULLET}, {KRN_AMMO_ROCKETS, KRN_PROJECTILE_FIREBALL},
      {KRN_AMMO_PLASMA, KRN_PROJECTILE_PLASMA},  {KRN_AMMO_PLASMA, KRN_PROJECTILE_PLASMA},
  };
  for (uint8_t w = 0; w < KRN_WEAPON_COUNT; ++w) {
    EXPECT_EQ(KRN_weaponAmmo(w), expected[w][0]) << int(w);
    EXPECT_EQ(KRN_fireTypeProjectile(KRN_weaponFireType(KRN_weaponAttributeTable[w])),
              expected[w][1])
        << int(w);
  }
  EXPECT_EQ(KRN_weaponAmmo(6), KRN_AMMO_NONE);
  // A zero cool-down field still waits 8 frames; a zero life field still lives.
  EXPECT_EQ(KRN_weaponCooldown(0x0F), 8);
  EXPECT_EQ(KRN_projectileLife(0x05), 1);
  EXPECT_EQ(KRN_projectileSpeed(0x07), 477);
}

// Each monster type's attribute word and what unpacks from it, row by row:
// attack type, aggressivity, sprite size class and initial health.
TEST(Attributes, MonsterWordsAndTheirFields) {
  const struct {
    uint16_t word;
    int attack, aggressivity, sizeClass, health;
  } rows[] = {
      {0x7A29, KRN_MONSTER_ATTACK_FIREBALL, 40, 2, 120},         // 32 walker
      {0x8333, KRN_MONSTER_ATTACK_FIREBALL_BULLET, 48, 3, 128},  // 33 cyclops
      {0x45F8, KRN_MONSTER_ATTACK_MELEE, 248, 1, 68},            // 34 swordsman
      {0x5D34, KRN_MONSTER_ATTACK_PLASMA, 48, 1, 92},            // 35 plasma cannon
      {0xFF4B, KRN_MONSTER_ATTACK_FIREBALL_BULLET, 72, 3, 252},  // 36 boss
      {0x3022, KRN_MONSTER_ATTACK_BULLET, 32, 0, 48},            // 37 tank
      {0x3DFD, KRN_MONSTER_ATTACK_EXPLODE, 248, 1, 60},          // 38 flying bomb
  };
  ASSERT_EQ(std::size(rows), size_t(KRN_MONSTER_TYPE_COUNT));
  for (uint8_t i = 0; i < KRN_MONSTER_TYPE_COUNT; ++i) {
    const uint16_t a = KRN_monsterAttributeTable[i];
    EXPECT_EQ(a, rows[i].word) << "row " << int(i) << std::hex << ": 0x" << a;
    EXPECT_EQ(int(KRN_monsterAttackType(a)), rows[i].attack) << "row " << int(i);
    EXPECT_EQ(int(KRN_monsterAggressivity(a)), rows[i].aggressivity) << "row " << int(i);
    EXPECT_EQ(int(KRN_monsterSizeClass(a)), rows[i].sizeClass) << "row " << int(i);
    EXPECT_EQ(int(KRN_monsterInitialHealth(a)), rows[i].health) << "row " << int(i);
  }
}
