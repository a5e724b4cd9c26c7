// Tuning tables of monsters, weapons, damage and projectiles, each value
// packed into bit fields of one word, with the unpacking the game uses.
#pragma once
#include <cstdint>

// ---- Monsters -------------------------------------------------------------
// Word per monster type (row = type - 32):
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

inline constexpr uint16_t KRN_monsterAttributeTable[] = {
    0x7A29,  // 0 walker: fireball, aggressivity 40, size 2, health 120
    0x8333,  // 1 cyclops: fireball or bullet, 48, size 3, health 128
    0x45F8,  // 2 swordsman: melee, 248, size 1, health 68
    0x5D34,  // 3 plasma cannon: plasma, 48, size 1, health 92
    0xFF4B,  // 4 boss: fireball or bullet, 72, size 3, health 252
    0x3022,  // 5 tank: bullet, 32, size 0, health 48
    0x3DFD,  // 6 flying bomb: explode, 248, size 1, health 60
};
constexpr uint8_t KRN_MONSTER_TYPE_COUNT = sizeof(KRN_monsterAttributeTable) / sizeof(uint16_t);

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

inline constexpr uint8_t KRN_weaponAttributeTable[] = {
    0x20,  // 0 knife: melee, 1, cool-down 32
    0x35,  // 1 shotgun: bullet, 2, cool-down 48
    0x11,  // 2 machine gun: bullet, 1, cool-down 16
    0x32,  // 3 rocket launcher: fireball, 1, cool-down 48
    0x23,  // 4 plasma gun: plasma, 1, cool-down 32
    0x3F,  // 5 plasma spreader: plasma, 4, cool-down 48
};
constexpr uint8_t KRN_WEAPON_COUNT = sizeof(KRN_weaponAttributeTable);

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
inline constexpr uint8_t KRN_projectileAttributeTable[] = {
    24,  // 0 explosion: still, 12 double frames
    59,  // 1 fireball: 204 units per frame, 28
    29,  // 2 plasma: 341 units per frame, 12
    24,  // 3 dust: still, 12
    63,  // 4 bullet: 477 units per frame, 28
};
constexpr uint8_t KRN_PROJECTILE_TYPE_COUNT = sizeof(KRN_projectileAttributeTable);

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
};

inline constexpr uint8_t KRN_attackDamageTable[] = {
    7,   // 0 melee: always 7
    10,  // 1 bullet: 10 or 11
    13,  // 2 explosion: 12 ... 14
    17,  // 3 plasma: 16 ... 19
};

// The damage of one hit of attack kind attackType. Draws exactly one number
// from KRN_random for a valid kind and none for any other (which deals 0).
uint8_t KRN_getDamageValue(uint8_t attackType);
