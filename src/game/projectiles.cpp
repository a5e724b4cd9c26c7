// Projectile records (flying shots and the explosion and dust effects),
// explosions with their push, area damage and barrel chains, the player's
// health and the removal of items. The flight itself is in the level update.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "content/attributes.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/hit_side.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/random.h"
#include "game/sound.h"
#include "game/world.h"

// Low 16 bits of a coordinate, as the records keep them.
static uint16_t KRN_low16(GLK_Unit value) { return uint16_t(uint32_t(value) & 0xFFFF); }

// The damage roll of an attack type; the table and its packing are content.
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

uint8_t KRN_createProjectile(KRN_ProjectileRecord projectile) {
  if (KRN_currentLevel.projectileRecordCount >= KRN_MAX_PROJECTILES) return 0;
  KRN_currentLevel.projectileRecords[KRN_currentLevel.projectileRecordCount++] = projectile;
  return 1;
}

uint8_t KRN_launchProjectile(uint8_t type, GLK_Vector2D shootFrom, GLK_Unit shootFromHeight,
                             GLK_Vector2D direction, GLK_Unit verticalSpeed,
                             GLK_Unit offsetDistance) {
  if (type == KRN_PROJECTILE_NONE || type >= KRN_PROJECTILE_TYPE_COUNT) return 0;
  const uint8_t attr = KRN_projectileAttributeTable[type];
  const int32_t speed = KRN_projectileSpeed(attr);

  KRN_ProjectileRecord p;
  p.type = type;
  p.doubleFramesToLive = KRN_projectileLife(attr);
  p.position[0] = KRN_low16(shootFrom.x + (direction.x * offsetDistance) / GLK_SQUARE_UNITS);
  p.position[1] = KRN_low16(shootFrom.y + (direction.y * offsetDistance) / GLK_SQUARE_UNITS);
  p.position[2] = KRN_low16(shootFromHeight);
  p.direction[0] = int16_t((direction.x * speed) / GLK_SQUARE_UNITS);
  p.direction[1] = int16_t((direction.y * speed) / GLK_SQUARE_UNITS);
  p.direction[2] = int16_t(verticalSpeed);
  return KRN_createProjectile(p);
}

// A still effect of 24 steps at (x, y, z).
static void KRN_createEffect(uint8_t type, GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  KRN_ProjectileRecord p;
  p.type = type;
  p.doubleFramesToLive = KRN_projectileLife(KRN_projectileAttributeTable[type]);
  p.position[0] = KRN_low16(x);
  p.position[1] = KRN_low16(y);
  p.position[2] = KRN_low16(z);
  p.direction[0] = p.direction[1] = p.direction[2] = 0;
  KRN_createProjectile(p);
}

void KRN_createDust(GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  KRN_createEffect(KRN_PROJECTILE_DUST, x, y, z);
}

void KRN_createExplosion(GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  KRN_playGameSound(KRN_SOUND_EXPLOSION, KRN_distantSoundVolume(x, y, z));
  KRN_createEffect(KRN_PROJECTILE_EXPLOSION, x, y, z);

  // One roll for the player, drawn whether he is in reach or not.
  const uint8_t damage = KRN_getDamageValue(KRN_ATTACK_EXPLOSION);
  if (KRN_pushPlayerAway(x, y, KRN_EXPLOSION_PUSH_AWAY_DISTANCE)) {
    KRN_noteHitFrom(x, y);
    KRN_playerChangeHealth(int8_t(-int16_t(damage)));
  }

  // Monsters are not pushed; each in reach takes a fresh roll, the dying and
  // the dead included.
  for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
    KRN_MonsterRecord *m = &KRN_currentLevel.monsterRecords[j];
    if ((m->stateType & KRN_MONSTER_STATE_MASK) == KRN_MONSTER_STATE_INACTIVE) continue;
    GLK_Unit mx, my, mz;
    KRN_getMonsterWorldPosition(m, &mx, &my, &mz);
    if (KRN_taxicabDistance(mx, my, mz, x, y, z) <= KRN_EXPLOSION_RADIUS)
      KRN_monsterChangeHealth(m, KRN_hitHealthChange(KRN_ATTACK_EXPLOSION));
  }

  // Barrels in reach go off in turn. Each is removed before its own
  // explosion starts, so chains end.
  const KRN_Level *level = KRN_currentLevel.levelPointer;
  uint8_t i = 0;
  while (i < KRN_currentLevel.itemRecordCount) {
    const KRN_LevelElement &e =
        level->elements[KRN_currentLevel.itemRecords[i] & KRN_ITEM_RECORD_INDEX_MASK];
    if (e.type == KRN_LEVEL_ELEMENT_BARREL) {
      const GLK_Vector2D b = KRN_elementCenter(e);
      const GLK_Unit bz = KRN_elementFloor(e);
      if (KRN_taxicabDistance(b.x, b.y, bz, x, y, z) <= KRN_EXPLOSION_RADIUS) {
        KRN_setItemCollisionMapBit(e.coords[0], e.coords[1], 0);
        KRN_removeItem(i);
        KRN_createExplosion(b.x, b.y, bz);
        // The chain may have taken out records before i as well, which
        // would shift an unexamined barrel below i: look again from the
        // start (those before i that are still there are out of reach).
        i = 0;
        continue;
      }
    }
    ++i;
  }
}

void KRN_explodeBarrel(uint8_t itemIndex, GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  const KRN_LevelElement &e =
      KRN_currentLevel.levelPointer
          ->elements[KRN_currentLevel.itemRecords[itemIndex] & KRN_ITEM_RECORD_INDEX_MASK];
  KRN_setItemCollisionMapBit(e.coords[0], e.coords[1], 0);
  KRN_removeItem(itemIndex);
  KRN_createExplosion(x, y, z);
}

void KRN_playerChangeHealth(int8_t healthAdd) {
  int16_t health = int16_t(KRN_player.health + healthAdd);
  if (health < 0) health = 0;
  if (health > KRN_PLAYER_MAX_HEALTH) health = KRN_PLAYER_MAX_HEALTH;
  KRN_player.health = uint8_t(health);
  if (healthAdd < 0) KRN_player.lastHurtFrame = KRN_game.frame;  // the hurt frame shows
}

void KRN_removeItem(uint8_t index) {
  puts("removing item");
  KRN_CurrentLevel &l = KRN_currentLevel;
  if (index >= l.itemRecordCount) return;
  for (uint8_t i = index; i + 1 < l.itemRecordCount; ++i) l.itemRecords[i] = l.itemRecords[i + 1];
  l.itemRecordCount--;
}
