// Compile-time proof that every packed attribute word unpacks to the tuning
// it was packed from.
#include "content/attributes.h"

#include <iterator>

static_assert(std::size(KRN_monsterAttributeTable) == KRN_MONSTER_TYPE_COUNT);
static_assert(std::size(KRN_weaponAttributeTable) == 6);
static_assert(std::size(KRN_projectileAttributeTable) == 5);
static_assert(std::size(KRN_attackDamageTable) == 4);

namespace {

// Every row's tuning survives packing: each field unpacks to the value it was
// given (a value the field cannot hold would come back different).
constexpr bool tablesUnpackAsTuned() {
  for (uint8_t i = 0; i < KRN_MONSTER_TYPE_COUNT; ++i) {
    const uint16_t a = KRN_monsterAttributeTable[i];
    const KRN_MonsterTuning &t = KRN_monsterKinds[i].tuning;
    if (KRN_monsterAttackType(a) != t.attackType || KRN_monsterAggressivity(a) != t.aggressivity ||
        KRN_monsterSizeClass(a) != t.sizeClass || KRN_monsterInitialHealth(a) != t.health)
      return false;
  }
  for (uint8_t i = 0; i < KRN_WEAPON_COUNT; ++i) {
    const uint8_t a = KRN_weaponAttributeTable[i];
    const KRN_WeaponTuning &t = KRN_weaponTuning[i];
    if (KRN_weaponFireType(a) != t.fireType || KRN_weaponProjectileCount(a) != t.projectileCount ||
        KRN_weaponCooldown(a) != t.cooldown)
      return false;
  }
  for (uint8_t i = 0; i < KRN_PROJECTILE_TYPE_COUNT; ++i) {
    const uint8_t a = KRN_projectileAttributeTable[i];
    const KRN_ProjectileTuning &t = KRN_projectileTuning[i];
    if ((a & 7) * 4 != t.squaresPerSecond || (a >> 3) * 8 != t.lifeFrames) return false;
  }
  return true;
}
static_assert(tablesUnpackAsTuned(), "a tuning value does not fit its attribute field");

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
