// The damage roll, and compile-time proof that every packed attribute word
// unpacks to the tuning the game is balanced for.
#include "content/attributes.h"

#include <iterator>

#include "game/game.h"

static_assert(std::size(KRN_monsterAttributeTable) == 7);
static_assert(std::size(KRN_weaponAttributeTable) == 6);
static_assert(std::size(KRN_projectileAttributeTable) == 5);
static_assert(std::size(KRN_attackDamageTable) == 4);

namespace {

struct MonsterTuning {
  uint8_t attackType, aggressivity, sizeClass, health;
};
constexpr MonsterTuning monsterTuning[] = {
    {KRN_MONSTER_ATTACK_FIREBALL, 40, 2, 120},          // 0 walker
    {KRN_MONSTER_ATTACK_FIREBALL_BULLET, 48, 3, 128},   // 1 cyclops
    {KRN_MONSTER_ATTACK_MELEE, 248, 1, 68},             // 2 swordsman
    {KRN_MONSTER_ATTACK_PLASMA, 48, 1, 92},             // 3 plasma cannon
    {KRN_MONSTER_ATTACK_FIREBALL_BULLET, 72, 3, 252},   // 4 boss
    {KRN_MONSTER_ATTACK_BULLET, 32, 0, 48},             // 5 tank
    {KRN_MONSTER_ATTACK_EXPLODE, 248, 1, 60},           // 6 flying bomb
};

struct WeaponTuning {
  uint8_t fireType, projectileCount, cooldown;
};
constexpr WeaponTuning weaponTuning[] = {
    {KRN_WEAPON_FIRE_TYPE_MELEE, 1, 32},     // 0 knife
    {KRN_WEAPON_FIRE_TYPE_BULLET, 2, 48},    // 1 shotgun
    {KRN_WEAPON_FIRE_TYPE_BULLET, 1, 16},    // 2 machine gun
    {KRN_WEAPON_FIRE_TYPE_FIREBALL, 1, 48},  // 3 rocket launcher
    {KRN_WEAPON_FIRE_TYPE_PLASMA, 1, 32},    // 4 plasma gun
    {KRN_WEAPON_FIRE_TYPE_PLASMA, 4, 48},    // 5 plasma spreader
};

struct ProjectileTuning {
  int32_t speed;
  uint8_t life;
};
constexpr ProjectileTuning projectileTuning[] = {
    {0, 12},    // 0 explosion
    {204, 28},  // 1 fireball
    {341, 12},  // 2 plasma
    {0, 12},    // 3 dust
    {477, 28},  // 4 bullet
};

constexpr bool tablesUnpackAsTuned() {
  for (uint8_t i = 0; i < std::size(monsterTuning); ++i) {
    const uint16_t a = KRN_monsterAttributeTable[i];
    const MonsterTuning &t = monsterTuning[i];
    if (KRN_monsterAttackType(a) != t.attackType || KRN_monsterAggressivity(a) != t.aggressivity ||
        KRN_monsterSizeClass(a) != t.sizeClass || KRN_monsterInitialHealth(a) != t.health)
      return false;
  }
  for (uint8_t i = 0; i < std::size(weaponTuning); ++i) {
    const uint8_t a = KRN_weaponAttributeTable[i];
    const WeaponTuning &t = weaponTuning[i];
    if (KRN_weaponFireType(a) != t.fireType || KRN_weaponProjectileCount(a) != t.projectileCount ||
        KRN_weaponCooldown(a) != t.cooldown)
      return false;
  }
  for (uint8_t i = 0; i < std::size(projectileTuning); ++i) {
    const uint8_t a = KRN_projectileAttributeTable[i];
    if (KRN_projectileSpeed(a) != projectileTuning[i].speed ||
        KRN_projectileLife(a) != projectileTuning[i].life)
      return false;
  }
  return true;
}
static_assert(std::size(monsterTuning) == std::size(KRN_monsterAttributeTable));
static_assert(std::size(weaponTuning) == std::size(KRN_weaponAttributeTable));
static_assert(std::size(projectileTuning) == std::size(KRN_projectileAttributeTable));
static_assert(tablesUnpackAsTuned(), "an attribute word does not unpack to its tuning");

// Fields of value 0 still give a working weapon and a visible projectile.
static_assert(KRN_weaponCooldown(0x01) == KRN_WEAPON_MIN_COOLDOWN);
static_assert(KRN_projectileLife(0x07) == 1);

static_assert(KRN_weaponAmmo(KRN_WEAPON_KNIFE) == KRN_AMMO_NONE);
static_assert(KRN_weaponAmmo(KRN_WEAPON_MACHINE_GUN) == KRN_AMMO_BULLETS);
static_assert(KRN_weaponAmmo(KRN_WEAPON_ROCKET_LAUNCHER) == KRN_AMMO_ROCKETS);
static_assert(KRN_weaponAmmo(KRN_WEAPON_PLASMA_SPREADER) == KRN_AMMO_PLASMA);
static_assert(KRN_fireTypeProjectile(KRN_WEAPON_FIRE_TYPE_MELEE) == KRN_PROJECTILE_NONE);
static_assert(KRN_fireTypeProjectile(KRN_WEAPON_FIRE_TYPE_BULLET) == KRN_PROJECTILE_BULLET);
static_assert(KRN_fireTypeProjectile(KRN_WEAPON_FIRE_TYPE_FIREBALL) == KRN_PROJECTILE_FIREBALL);
static_assert(KRN_fireTypeProjectile(KRN_WEAPON_FIRE_TYPE_PLASMA) == KRN_PROJECTILE_PLASMA);

}  // namespace

uint8_t KRN_getDamageValue(uint8_t attackType) {
  if (attackType >= std::size(KRN_attackDamageTable)) return 0;
  const int32_t value = KRN_attackDamageTable[attackType];
  const int32_t maxAdd = value / 4;
  // One draw for every valid hit, also for melee where it changes nothing, so
  // the random sequence advances once per damage computation.
  const int32_t r = KRN_random();
  const int32_t result = value + value / 8 - (maxAdd * r) / 256;
  return result < 0 ? 0 : uint8_t(result);
}
