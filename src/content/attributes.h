// Tuning of monsters, weapons, damage and projectiles: one table of plain
// values each, packed at compile time into the bit fields of one word per row,
// with the unpacking the game uses.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The words of a tuning table, one per row, packed by pack.
template <typename Word, typename Row, size_t N, typename Pack>
constexpr std::array<Word, N> KRN_packTable(const Row (&rows)[N], Pack pack) {
  std::array<Word, N> words{};
  for (size_t i = 0; i < N; ++i) words[i] = pack(rows[i]);
  return words;
}

// ---- Monsters -------------------------------------------------------------
// Word per monster type (row = type - 32), packed from the kind rows:
//   bits 0-2 attack type, bits 3-7 aggressivity, bits 8-9 sprite size class,
//   bits 10-15 health / 4.
enum : uint8_t {
  KRN_MONSTER_ATTACK_MELEE = 0,
  KRN_MONSTER_ATTACK_FIREBALL = 1,
  KRN_MONSTER_ATTACK_BULLET = 2,
  KRN_MONSTER_ATTACK_FIREBALL_BULLET = 3,
  KRN_MONSTER_ATTACK_PLASMA = 4,
  KRN_MONSTER_ATTACK_EXPLODE = 5,
};

struct KRN_MonsterTuning {
  uint8_t attackType;
  uint8_t aggressivity;  // multiple of 8
  uint8_t sizeClass;     // 0 ... 3
  uint8_t health;        // multiple of 4
};
constexpr uint16_t KRN_packMonsterAttributes(const KRN_MonsterTuning &t) {
  return uint16_t((t.attackType & 7) | (t.aggressivity & 0xF8) | ((t.sizeClass & 3) << 8) |
                  ((t.health / 4) << 10));
}

// The tuning of each kind, KRN_monsterAttributeTable and the kind count are
// in content/monster_kinds.h, included at the end of this file.

constexpr uint8_t KRN_monsterAttackType(uint16_t attr) { return attr & 7; }
// A ranged attacker attacks when a fresh random byte is below this (0 ... 248).
constexpr uint8_t KRN_monsterAggressivity(uint16_t attr) { return attr & 0xF8; }
constexpr uint8_t KRN_monsterSizeClass(uint16_t attr) { return (attr >> 8) & 3; }
constexpr uint8_t KRN_monsterInitialHealth(uint16_t attr) { return uint8_t((attr >> 10) * 4); }

// ---- Weapons --------------------------------------------------------------
// Byte per weapon: bits 0-1 fire type, bits 2-3 projectile count - 1,
// bits 4-7 cool-down / 16.
enum : uint8_t {
  KRN_WEAPON_KNIFE = 0,
  KRN_WEAPON_SHOTGUN = 1,
  KRN_WEAPON_MACHINE_GUN = 2,
  KRN_WEAPON_ROCKET_LAUNCHER = 3,
  KRN_WEAPON_PLASMA_GUN = 4,
  KRN_WEAPON_PLASMA_SPREADER = 5,
};

enum : uint8_t {
  KRN_WEAPON_FIRE_TYPE_MELEE = 0,
  KRN_WEAPON_FIRE_TYPE_BULLET = 1,
  KRN_WEAPON_FIRE_TYPE_FIREBALL = 2,
  KRN_WEAPON_FIRE_TYPE_PLASMA = 3,
};

// Index into the player's three ammunition counters; NONE has no counter.
enum : uint8_t {
  KRN_AMMO_BULLETS = 0,
  KRN_AMMO_ROCKETS = 1,
  KRN_AMMO_PLASMA = 2,
  KRN_AMMO_NONE = 3,
};

struct KRN_WeaponTuning {
  uint8_t fireType;
  uint8_t projectileCount;  // 1 ... 4 per shot
  uint8_t cooldown;         // frames, multiple of 16
};
inline constexpr KRN_WeaponTuning KRN_weaponTuning[] = {
    {KRN_WEAPON_FIRE_TYPE_MELEE, 1, 32},     // 0 knife
    {KRN_WEAPON_FIRE_TYPE_BULLET, 2, 48},    // 1 shotgun
    {KRN_WEAPON_FIRE_TYPE_BULLET, 1, 16},    // 2 machine gun
    {KRN_WEAPON_FIRE_TYPE_FIREBALL, 1, 48},  // 3 rocket launcher
    {KRN_WEAPON_FIRE_TYPE_PLASMA, 1, 32},    // 4 plasma gun
    {KRN_WEAPON_FIRE_TYPE_PLASMA, 4, 48},    // 5 plasma spreader
};
constexpr uint8_t KRN_WEAPON_COUNT = std::size(KRN_weaponTuning);

constexpr uint8_t KRN_packWeaponAttributes(const KRN_WeaponTuning &t) {
  return uint8_t((t.fireType & 3) | (((t.projectileCount - 1) & 3) << 2) | (t.cooldown & 0xF0));
}

inline constexpr auto KRN_weaponAttributeTable =
    KRN_packTable<uint8_t>(KRN_weaponTuning, KRN_packWeaponAttributes);
static_assert(KRN_weaponAttributeTable[1] == 0x35);

// Shortest wait between two shots, whatever the cool-down field says.
constexpr uint8_t KRN_WEAPON_MIN_COOLDOWN = 8;

constexpr uint8_t KRN_weaponFireType(uint8_t attr) { return attr & 3; }
constexpr uint8_t KRN_weaponProjectileCount(uint8_t attr) { return ((attr >> 2) & 3) + 1; }
// A new shot needs more than this many frames since the last one.
constexpr uint8_t KRN_weaponCooldown(uint8_t attr) {
  return (attr & 0xF0) < KRN_WEAPON_MIN_COOLDOWN ? KRN_WEAPON_MIN_COOLDOWN : (attr & 0xF0);
}

// The ammunition type a weapon uses (KRN_AMMO_NONE for the knife and for
// numbers that are no weapon).
constexpr uint8_t KRN_weaponAmmo(uint8_t weapon) {
  constexpr uint8_t ammo[] = {
      KRN_AMMO_NONE,     // 0 knife
      KRN_AMMO_BULLETS,  // 1 shotgun
      KRN_AMMO_BULLETS,  // 2 machine gun
      KRN_AMMO_ROCKETS,  // 3 rocket launcher
      KRN_AMMO_PLASMA,   // 4 plasma gun
      KRN_AMMO_PLASMA,   // 5 plasma spreader
  };
  return weapon < sizeof(ammo) ? ammo[weapon] : uint8_t(KRN_AMMO_NONE);
}

// ---- Projectiles ----------------------------------------------------------
enum : uint8_t {
  KRN_PROJECTILE_EXPLOSION = 0,
  KRN_PROJECTILE_FIREBALL = 1,
  KRN_PROJECTILE_PLASMA = 2,
  KRN_PROJECTILE_DUST = 3,
  KRN_PROJECTILE_BULLET = 4,
  KRN_PROJECTILE_NONE = 255,  // no projectile: launching it does nothing
};

// Explosions and dust are still effects: they never move, hit or get hit.
constexpr bool KRN_projectileIsEffect(uint8_t type) {
  return type == KRN_PROJECTILE_EXPLOSION || type == KRN_PROJECTILE_DUST;
}

// Projectile launched by each fire type except melee, indexed by fire type - 1.
inline constexpr uint8_t KRN_fireTypeProjectileTable[] = {
    KRN_PROJECTILE_BULLET,    // 1 bullet
    KRN_PROJECTILE_FIREBALL,  // 2 fireball
    KRN_PROJECTILE_PLASMA,    // 3 plasma
};

// The projectile of a fire type; KRN_PROJECTILE_NONE for melee.
constexpr uint8_t KRN_fireTypeProjectile(uint8_t fireType) {
  return (fireType >= 1 && fireType <= sizeof(KRN_fireTypeProjectileTable))
             ? KRN_fireTypeProjectileTable[fireType - 1]
             : uint8_t(KRN_PROJECTILE_NONE);
}

// Byte per projectile type: bits 0-2 speed in 4 squares per second,
// bits 3-7 life in 8 frames.
struct KRN_ProjectileTuning {
  uint8_t squaresPerSecond;  // multiple of 4, at most 28
  uint8_t lifeFrames;        // multiple of 8
};
inline constexpr KRN_ProjectileTuning KRN_projectileTuning[] = {
    {0, 24},   // 0 explosion: still
    {12, 56},  // 1 fireball: 204 units per frame
    {20, 24},  // 2 plasma: 341 units per frame
    {0, 24},   // 3 dust: still
    {28, 56},  // 4 bullet: 477 units per frame
};
constexpr uint8_t KRN_PROJECTILE_TYPE_COUNT = std::size(KRN_projectileTuning);

constexpr uint8_t KRN_packProjectileAttributes(const KRN_ProjectileTuning &t) {
  return uint8_t(((t.squaresPerSecond / 4) & 7) | ((t.lifeFrames / 8) << 3));
}

inline constexpr auto KRN_projectileAttributeTable =
    KRN_packTable<uint8_t>(KRN_projectileTuning, KRN_packProjectileAttributes);
static_assert(KRN_projectileAttributeTable[1] == 59);

// Units moved per frame (60 frames per second, 1024 units per square).
constexpr int32_t KRN_projectileSpeed(uint8_t attr) { return ((attr & 7) * 4096) / 60; }
// Starting doubleFramesToLive; never 0, so every projectile lives a moment.
constexpr uint8_t KRN_projectileLife(uint8_t attr) {
  return (attr >> 3) == 0 ? 1 : uint8_t((attr >> 3) * 4);
}

// ---- Damage ---------------------------------------------------------------
enum : uint8_t {
  KRN_ATTACK_MELEE = 0,      // knife, melee monsters
  KRN_ATTACK_BULLET = 1,     // bullet projectiles
  KRN_ATTACK_EXPLOSION = 2,  // rockets, fireballs, barrels, flying bombs
  KRN_ATTACK_PLASMA = 3,     // plasma projectiles
  KRN_ATTACK_NONE = 255,     // a hit that deals no damage
};

inline constexpr uint8_t KRN_attackDamageTable[] = {
    7,   // 0 melee: always 7
    10,  // 1 bullet: 10 or 11
    13,  // 2 explosion: 12 ... 14
    17,  // 3 plasma: 16 ... 19
};

// The damage of one hit of attack kind attackType. Draws exactly one number
// from KRN_random for a valid kind and none for any other (which deals 0).
// Defined with the game's projectiles, since it draws from the game's random
// sequence; content itself knows nothing of the game.
uint8_t KRN_getDamageValue(uint8_t attackType);

// The monster kinds, whose tuning rows are packed with the above.
#include "content/monster_kinds.h"
