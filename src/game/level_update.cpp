// The level update: everything in the loaded level that is not the player,
// once per step. Projectiles fly and hit, doors follow the player, the near
// flags of items and monsters are kept by rotating checks, and every 15th
// step the monsters act.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "content/attributes.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/hit_side.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/sound.h"
#include "game/world.h"

uint8_t KRN_projectileCollides(const KRN_ProjectileRecord *projectile, GLK_Unit x, GLK_Unit y,
                               GLK_Unit z) {
  if (KRN_projectileIsEffect(projectile->type)) return 0;
  const GLK_Unit px = projectile->position[0];
  const GLK_Unit py = projectile->position[1];
  // The distance first: the angle test needs a short vector.
  if (!KRN_elementCollides(px, py, projectile->position[2], x, y, z)) return 0;
  return GLK_vectorsAngleCos(GLK_Vector2D{projectile->direction[0], projectile->direction[1]},
                             GLK_Vector2D{x - px, y - py}) >= 0;
}

// What a projectile leaves behind when it ends.
enum : uint8_t {
  KRN_PROJECTILE_END_NOTHING = 0,
  KRN_PROJECTILE_END_EXPLOSION = 1,
  KRN_PROJECTILE_END_DUST = 2,
  KRN_PROJECTILE_END_PLASMA_SOUND = 3,  // heard at the distance of the end
};

// How each projectile type hits and ends, by type.
struct KRN_ProjectileHit {
  uint8_t attack;  // attack kind of its hit
  uint8_t ending;  // KRN_PROJECTILE_END_*
};
static constexpr KRN_ProjectileHit KRN_projectileHits[] = {
    {KRN_ATTACK_NONE, KRN_PROJECTILE_END_NOTHING},    // 0 explosion
    {KRN_ATTACK_NONE, KRN_PROJECTILE_END_EXPLOSION},  // 1 fireball: explodes instead of hitting
    {KRN_ATTACK_PLASMA, KRN_PROJECTILE_END_PLASMA_SOUND},  // 2 plasma
    {KRN_ATTACK_NONE, KRN_PROJECTILE_END_NOTHING},         // 3 dust
    {KRN_ATTACK_BULLET, KRN_PROJECTILE_END_DUST},          // 4 bullet
};
static_assert(std::size(KRN_projectileHits) == KRN_PROJECTILE_TYPE_COUNT);

// The row of a record's type; a type past the table hits for nothing.
static KRN_ProjectileHit KRN_projectileHit(uint8_t type) {
  if (type < std::size(KRN_projectileHits)) return KRN_projectileHits[type];
  return {KRN_ATTACK_NONE, KRN_PROJECTILE_END_NOTHING};
}

static bool KRN_outsideRecordRange(int32_t v) { return v < 0 || v > 65535; }

// Moves and hits one flying projectile; true when it ends this step.
static bool KRN_updateFlyingProjectile(KRN_ProjectileRecord *p, const int32_t n[3]) {
  const uint8_t attack = KRN_projectileHit(p->type).attack;
  const bool outOfBounds =
      KRN_outsideRecordRange(n[0]) || KRN_outsideRecordRange(n[1]) || KRN_outsideRecordRange(n[2]);
  const GLK_Camera &c = KRN_player.camera;

  // The player, monsters and items are tested against the old position,
  // solid space against the new one.
  if (KRN_projectileCollides(p, c.position.x, c.position.y, c.height)) {
    KRN_noteHitFromProjectile(p);
    KRN_playerChangeHealth(KRN_hitHealthChange(attack));
    return true;
  }
  if (outOfBounds) return true;
  const int16_t sx = int16_t(n[0] / GLK_SQUARE_UNITS);
  const int16_t sy = int16_t(n[1] / GLK_SQUARE_UNITS);
  if (!(KRN_floorHeightAt(sx, sy) < n[2] && n[2] < KRN_ceilingHeightAt(sx, sy))) return true;

  for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
    KRN_MonsterRecord *m = &KRN_currentLevel.monsterRecords[j];
    const uint8_t state = m->stateType & KRN_MONSTER_STATE_MASK;
    if (state == KRN_MONSTER_STATE_INACTIVE || state == KRN_MONSTER_STATE_DEAD) continue;
    const GLK_Vector2D center = KRN_monsterCenter(*m);
    if (KRN_projectileCollides(p, center.x, center.y, KRN_monsterFloor(*m))) {
      if (attack != KRN_ATTACK_NONE) KRN_monsterChangeHealth(m, KRN_hitHealthChange(attack));
      return true;
    }
  }

  const KRN_Level *level = KRN_currentLevel.levelPointer;
  for (uint8_t i = 0; i < KRN_currentLevel.itemRecordCount; ++i) {
    const KRN_ItemRecord record = KRN_currentLevel.itemRecords[i];
    if (!(record & KRN_ITEM_RECORD_ACTIVE_BIT)) continue;
    const KRN_LevelElement &e = level->elements[record & KRN_ITEM_RECORD_INDEX_MASK];
    if (!KRN_itemCollides(e.type)) continue;
    const GLK_Vector2D center = KRN_elementCenter(e);
    const GLK_Unit floor = KRN_elementFloor(e);
    if (KRN_projectileCollides(p, center.x, center.y, floor)) {
      // Only a strong hit (a damage roll above 10) sets a barrel off.
      if (e.type == KRN_LEVEL_ELEMENT_BARREL && attack != KRN_ATTACK_NONE &&
          KRN_getDamageValue(attack) > 10)
        KRN_explodeBarrel(i, center.x, center.y, floor);
      return true;
    }
  }

  p->position[0] = uint16_t(n[0]);
  p->position[1] = uint16_t(n[1]);
  p->position[2] = uint16_t(n[2]);
  return false;
}

static void KRN_updateProjectiles(uint8_t substractFrames) {
  KRN_CurrentLevel &l = KRN_currentLevel;
  uint8_t i = 0;
  while (i < l.projectileRecordCount) {
    KRN_ProjectileRecord *p = &l.projectileRecords[i];
    const int32_t n[3] = {int32_t(p->position[0]) + p->direction[0],
                          int32_t(p->position[1]) + p->direction[1],
                          int32_t(p->position[2]) + p->direction[2]};
    bool ends;
    if (p->doubleFramesToLive == 0) {
      ends = true;
    } else if (KRN_projectileIsEffect(p->type)) {
      ends = KRN_outsideRecordRange(n[0]) || KRN_outsideRecordRange(n[1]) ||
             KRN_outsideRecordRange(n[2]);
      if (!ends) {
        p->position[0] = uint16_t(n[0]);
        p->position[1] = uint16_t(n[1]);
        p->position[2] = uint16_t(n[2]);
      }
    } else {
      ends = KRN_updateFlyingProjectile(p, n);
    }

    if (!ends) {
      p->doubleFramesToLive = uint8_t(p->doubleFramesToLive - substractFrames);
      ++i;
      continue;
    }

    // The end effect appends its record before p is taken out, so with all
    // 12 records in use a fireball still explodes but leaves no effect.
    const KRN_ProjectileRecord ended = *p;
    switch (KRN_projectileHit(ended.type).ending) {
      case KRN_PROJECTILE_END_EXPLOSION:
        KRN_createExplosion(ended.position[0], ended.position[1], ended.position[2]);
        break;
      case KRN_PROJECTILE_END_DUST:
        KRN_createDust(ended.position[0], ended.position[1], ended.position[2]);
        break;
      case KRN_PROJECTILE_END_PLASMA_SOUND:
        KRN_playGameSound(KRN_SOUND_PLASMA, KRN_distantSoundVolume(n[0], n[1], n[2]));
        break;
      default: break;
    }
    for (uint8_t k = i; k + 1 < l.projectileRecordCount; ++k)
      l.projectileRecords[k] = l.projectileRecords[k + 1];
    l.projectileRecordCount--;
  }
}

// The rotating check of a list of recordCount records: each step looks at up
// to 8 of them, check(index) for each, going on from where the step before
// stopped. Removed records may leave checkedIndex past the end of the list:
// the pass then starts over. atPassStart() runs first when this step begins a
// pass at the list's first record.
template <typename AtPassStart, typename Check>
static void KRN_checkRecordsInTurn(uint8_t &checkedIndex, uint8_t recordCount,
                                   AtPassStart &&atPassStart, Check &&check) {
  if (recordCount == 0) return;
  if (checkedIndex >= recordCount) checkedIndex = 0;
  if (checkedIndex == 0) atPassStart();
  const uint8_t count =
      recordCount < KRN_RECORDS_CHECKED_PER_FRAME ? recordCount : KRN_RECORDS_CHECKED_PER_FRAME;
  for (uint8_t k = 0; k < count; ++k) {
    check(checkedIndex);
    checkedIndex = uint8_t((checkedIndex + 1) % recordCount);
  }
}
static void KRN_noPassStart() {}

static void KRN_updateDoors() {
  KRN_CurrentLevel &l = KRN_currentLevel;
  if (l.doorRecordCount == 0) return;

  // A new pass over the doors counts the missing-card display down.
  const auto countDown = [] {
    const uint8_t c = KRN_player.cards >> KRN_CARDS_COUNTDOWN_SHIFT;
    if (c < 2) KRN_player.cards &= KRN_CARDS_HELD_MASK;
    else
      KRN_player.cards =
          uint8_t((KRN_player.cards & 0x7F) | ((c - 1) << KRN_CARDS_COUNTDOWN_SHIFT));
  };

  KRN_checkRecordsInTurn(l.checkedDoorIndex, l.doorRecordCount, countDown, [&](uint8_t i) {
    KRN_DoorRecord &d = l.doorRecords[i];
    const int16_t dx = int16_t(KRN_player.squarePosition[0] - d.coords[0]);
    const int16_t dy = int16_t(KRN_player.squarePosition[1] - d.coords[1]);
    const bool near = dx >= -KRN_DOOR_CHECK_DISTANCE && dx <= KRN_DOOR_CHECK_DISTANCE &&
                      dy >= -KRN_DOOR_CHECK_DISTANCE && dy <= KRN_DOOR_CHECK_DISTANCE;
    const uint8_t lock = d.state >> KRN_DOOR_LOCK_SHIFT;
    uint8_t opening = 0;
    if (near) {
      if (lock == 0 || (KRN_player.cards & KRN_cardBit(uint8_t(lock - 1)))) {
        opening = KRN_DOOR_OPENING_BIT;
      } else {
        // Ask for the missing card; the countdown of 2 passes clears it.
        KRN_player.cards =
            uint8_t((KRN_cardBit(uint8_t(lock - 1)) << KRN_CARDS_ASKED_SHIFT) |
                    (KRN_player.cards & KRN_CARDS_HELD_MASK) | (2 << KRN_CARDS_COUNTDOWN_SHIFT));
      }
    }
    if (opening != (d.state & KRN_DOOR_OPENING_BIT))
      KRN_playGameSound(KRN_SOUND_DOOR, KRN_FULL_VOLUME);
    d.state = uint8_t((d.state & ~KRN_DOOR_OPENING_BIT) | opening);
  });

  // Every door moves one position per step: 31 steps from closed to open.
  for (uint8_t k = 0; k < l.doorRecordCount; ++k) {
    KRN_DoorRecord &d = l.doorRecords[k];
    const uint8_t position = d.state & KRN_DOOR_POSITION_MASK;
    if ((d.state & KRN_DOOR_OPENING_BIT) && position < KRN_DOOR_POSITION_MASK) d.state++;
    else if (!(d.state & KRN_DOOR_OPENING_BIT) && position > 0) d.state--;
  }
}

static void KRN_updateItemNearFlags() {
  KRN_CurrentLevel &l = KRN_currentLevel;
  KRN_checkRecordsInTurn(l.checkedItemIndex, l.itemRecordCount, KRN_noPassStart, [&](uint8_t i) {
    KRN_ItemRecord &r = l.itemRecords[i];
    const KRN_LevelElement &e = l.levelPointer->elements[r & KRN_ITEM_RECORD_INDEX_MASK];
    const GLK_Vector2D center = KRN_elementCenter(e);
    const bool near =
        KRN_isInActiveDistanceFromPlayer(center.x, center.y, KRN_elementFloor(e) + 512);
    r = uint8_t((r & KRN_ITEM_RECORD_INDEX_MASK) | (near ? KRN_ITEM_RECORD_ACTIVE_BIT : 0));
  });
}

static void KRN_setMonsterState(KRN_MonsterRecord &m, uint8_t state) {
  m.stateType = uint8_t((m.stateType & ~KRN_MONSTER_STATE_MASK) | state);
}

static void KRN_updateMonsters(uint32_t stepNumber) {
  KRN_CurrentLevel &l = KRN_currentLevel;
  if (l.monsterRecordCount == 0) return;

  // Monsters far from the player sleep, near ones wake.
  const auto wakeOrSleep = [&](uint8_t i) {
    KRN_MonsterRecord &m = l.monsterRecords[i];
    const uint8_t state = m.stateType & KRN_MONSTER_STATE_MASK;
    GLK_Unit x, y, z;
    KRN_getMonsterWorldPosition(&m, &x, &y, &z);
    if (!KRN_isInActiveDistanceFromPlayer(x, y, z)) {
      // A monster with no health left finishes dying first, also one still
      // standing until its next update: a boss put to sleep before it is
      // dead would never be counted and its card never given.
      const bool dying =
          state == KRN_MONSTER_STATE_DYING || (m.health == 0 && state != KRN_MONSTER_STATE_DEAD);
      if (!dying) KRN_setMonsterState(m, KRN_MONSTER_STATE_INACTIVE);
    } else if (state == KRN_MONSTER_STATE_INACTIVE) {
      KRN_setMonsterState(m, m.health == 0 ? KRN_MONSTER_STATE_DEAD : KRN_MONSTER_STATE_STANDING);
    }
  };
  KRN_checkRecordsInTurn(l.checkedMonsterIndex, l.monsterRecordCount, KRN_noPassStart, wakeOrSleep);

  if (stepNumber % KRN_AI_UPDATE_FRAME_INTERVAL != 0) return;
  for (uint8_t j = 0; j < l.monsterRecordCount; ++j) {
    KRN_MonsterRecord &m = l.monsterRecords[j];
    const uint8_t state = m.stateType & KRN_MONSTER_STATE_MASK;
    if (state == KRN_MONSTER_STATE_INACTIVE || state == KRN_MONSTER_STATE_DEAD) continue;
    if (state == KRN_MONSTER_STATE_DYING) {
      if ((KRN_monsterRowTraits(KRN_monsterRowOf(m.stateType)) & KRN_MONSTER_KIND_BOSS) &&
          l.bossCount > 0) {
        l.bossCount--;
        if (l.bossCount == 0) {
          puts("boss killed, giving player a card");
          KRN_player.cards |= KRN_cardBit(KRN_CARD_BLUE);
        }
      }
      KRN_setMonsterState(m, KRN_MONSTER_STATE_DEAD);
    } else if (m.health == 0) {
      KRN_setMonsterState(m, KRN_MONSTER_STATE_DYING);
    } else {
      KRN_monsterPerformAI(&m);
    }
  }
}

void KRN_updateLevel() {
  if (KRN_currentLevel.levelPointer == nullptr) return;
  // Schedules count from the level's first step; lives shrink on odd steps.
  const uint32_t stepNumber = KRN_game.frame - KRN_currentLevel.frameStart;
  KRN_updateProjectiles(uint8_t(stepNumber & 1));
  KRN_updateDoors();
  KRN_updateItemNearFlags();
  KRN_updateMonsters(stepNumber);
}
