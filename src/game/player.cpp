// The playing step: keys and mouse to firing, weapon choice, turning,
// walking, strafing, jumping and looking; pick-ups, teleports and the exit;
// the move through the map with collision; then the level update.
#include <cstdint>
#include <cstdio>

#include "content/attributes.h"
#include "content/level_format.h"
#include "game/frontend.h"
#include "game/frontend_loop.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/sound.h"
#include "game/world.h"

void KRN_getPlayerWeaponInfo(uint8_t *ammoType, uint8_t *projectileCount, uint8_t *canShoot) {
  const uint8_t weapon = KRN_player.weapon < KRN_WEAPON_COUNT ? KRN_player.weapon : 0;
  *ammoType = KRN_weaponAmmo(weapon);
  *projectileCount = KRN_weaponProjectileCount(KRN_weaponAttributeTable[weapon]);
  // The knife always strikes; a gun needs a whole shot in its counter, so a
  // counter never wraps below 0.
  *canShoot = *ammoType == KRN_AMMO_NONE || KRN_player.ammo[*ammoType] >= *projectileCount;
}

void KRN_playerRotateWeapon(uint8_t next) {
  const uint8_t start = KRN_player.weapon;
  do {
    KRN_player.weapon =
        uint8_t((KRN_player.weapon + (next ? 1 : KRN_WEAPON_COUNT - 1)) % KRN_WEAPON_COUNT);
    uint8_t ammoType, count, canShoot;
    KRN_getPlayerWeaponInfo(&ammoType, &count, &canShoot);
    if (canShoot) return;
  } while (KRN_player.weapon != start);
}

// Taxicab distance from the player's eye to a point.
static GLK_Unit KRN_distanceFromPlayer(GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  const GLK_Camera &c = KRN_player.camera;
  return KRN_taxicabDistance(c.position.x, c.position.y, c.height, x, y, z);
}

// The monster the knife hits: the first one in reach within about 60 degrees
// of the view, dying and dead ones included. In reach means within 1600 of
// its centre, or touching the player as the walk measures it (1900 from the
// floor under it): whatever stops the player's walk is close enough to stab,
// also on a step higher than his floor.
// The knife reaches monsters within about 60 degrees of the view: the
// cosine of the angle must be above this, just under cos 60 degrees (512).
constexpr GLK_Unit KRN_KNIFE_CONE_COS = GLK_SQUARE_UNITS / 2 - 1;

static KRN_MonsterRecord *KRN_knifeTarget() {
  const GLK_Camera &c = KRN_player.camera;
  for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
    KRN_MonsterRecord *m = &KRN_currentLevel.monsterRecords[j];
    if ((m->stateType & KRN_MONSTER_STATE_MASK) == KRN_MONSTER_STATE_INACTIVE) continue;
    GLK_Unit mx, my, mz;
    KRN_getMonsterWorldPosition(m, &mx, &my, &mz);
    const GLK_Unit floor = KRN_monsterFloor(*m);
    if (KRN_distanceFromPlayer(mx, my, mz) > KRN_MELEE_RANGE &&
        !KRN_elementCollides(c.position.x, c.position.y, c.height, mx, my, floor))
      continue;
    if (GLK_vectorsAngleCos(KRN_player.direction,
                            GLK_Vector2D{mx - c.position.x, my - c.position.y}) <=
        KRN_KNIFE_CONE_COS)
      continue;
    return m;
  }
  return nullptr;
}

// A press of fire always swings the knife. Held, it waits at the ready and
// swings the moment a monster is in reach: the walk slides the player along
// a monster he runs into, so he is in reach for only a few steps, and a knife
// swinging blindly every 33 steps would land by luck.
static void KRN_swingKnife() {
  KRN_MonsterRecord *m = KRN_knifeTarget();
  if (m == nullptr && !KRN_keyJustPressed(KRN_KEY_FIRE)) return;
  if (m != nullptr) {
    GLK_Unit mx, my, mz;
    KRN_getMonsterWorldPosition(m, &mx, &my, &mz);
    KRN_monsterChangeHealth(m, KRN_hitHealthChange(KRN_ATTACK_MELEE));
    KRN_createDust(mx, my, mz);
  }
  KRN_player.weaponCooldownStartFrame = KRN_game.frame;
}

// Sound of each weapon's shot (the knife is silent).
static constexpr uint8_t KRN_weaponSounds[] = {
    0,                    // 0 knife: unused
    KRN_SOUND_EXPLOSION,  // 1 shotgun
    KRN_SOUND_SHOT,       // 2 machine gun
    KRN_SOUND_EXPLOSION,  // 3 rocket launcher
    KRN_SOUND_PLASMA,     // 4 plasma gun
    KRN_SOUND_PLASMA,     // 5 plasma spreader
};
static_assert(sizeof(KRN_weaponSounds) == KRN_WEAPON_COUNT);

static void KRN_fireWeapon() {
  const uint8_t attr = KRN_weaponAttributeTable[KRN_player.weapon];
  if (KRN_game.frame - KRN_player.weaponCooldownStartFrame <= KRN_weaponCooldown(attr)) return;

  if (KRN_player.weapon == KRN_WEAPON_KNIFE) {
    KRN_swingKnife();
    return;
  }

  uint8_t ammoType, count, canShoot;
  KRN_getPlayerWeaponInfo(&ammoType, &count, &canShoot);
  if (!canShoot) {
    // An empty gun (the start of a level) gives way to one that can shoot.
    KRN_playerRotateWeapon(1);
    return;
  }

  KRN_playGameSound(KRN_weaponSounds[KRN_player.weapon], KRN_FULL_VOLUME);
  KRN_player.ammo[ammoType] = uint8_t(KRN_player.ammo[ammoType] - count);
  const uint8_t fireType = KRN_weaponFireType(attr);
  if (fireType != KRN_WEAPON_FIRE_TYPE_MELEE) {
    // A fan of count projectiles spread evenly over 100 angle units.
    const GLK_Camera &c = KRN_player.camera;
    const uint8_t type = KRN_fireTypeProjectile(fireType);
    const GLK_Unit speed = KRN_projectileSpeed(KRN_projectileAttributeTable[type]);
    const GLK_Unit angleAdd = 100 / (count + 1);
    GLK_Unit angle = c.direction - 50 + angleAdd;
    for (uint8_t k = 0; k < count; ++k) {
      KRN_launchProjectile(type, c.position, c.height, GLK_angleToDirection(angle),
                           (c.shear * speed) / KRN_CAMERA_MAX_SHEAR, KRN_PROJECTILE_SPAWN_DISTANCE);
      angle += angleAdd;
    }
  }
  KRN_player.weaponCooldownStartFrame = KRN_game.frame;
  KRN_getPlayerWeaponInfo(&ammoType, &count, &canShoot);
  if (!canShoot) KRN_playerRotateWeapon(1);
}

static void KRN_switchWeaponByKeys() {
  if (KRN_keyJustPressed(KRN_KEY_LEFT) || KRN_keyJustPressed(KRN_KEY_ACTION))
    KRN_playerRotateWeapon(0);
  else if (KRN_keyJustPressed(KRN_KEY_RIGHT) || KRN_keyJustPressed(KRN_KEY_FIRE))
    KRN_playerRotateWeapon(1);
}

// Moves the head-bob phase back toward rest once the player stops walking.
static void KRN_settleHeadBob() {
  uint16_t f = KRN_player.headBobFrame;
  if (f == 0) return;
  const uint16_t q = (f >> 8) & 3;
  const uint16_t r = f & 0xFF;
  // In a quarter that heads away from zero, jump to the mirrored point of
  // the quarter that heads back (same sine value).
  if (q % 2 == 0) f = uint16_t(q * 256 - r + 512);
  const uint16_t before = f;
  f = uint16_t(f + 16);
  if ((before >> 9) != (f >> 9)) f = 0;
  KRN_player.headBobFrame = f;
}

// Adds the ammunition of an ammunition pick-up; false (and nothing
// changes) when its counter is already at the cap.
static bool KRN_takeAmmo(const KRN_PickUp &p) {
  uint8_t &counter = KRN_player.ammo[p.what];
  if (counter >= p.cap) return false;
  const uint8_t room = uint8_t(p.cap - p.amount);
  counter = uint8_t((counter < room ? counter : room) + p.amount);
  return true;
}

// Takes the player from teleport record i to another teleport picked at
// random, when there are two or more.
static void KRN_teleportFrom(uint8_t i) {
  KRN_CurrentLevel &l = KRN_currentLevel;
  GLK_Camera &c = KRN_player.camera;
  if (l.teleportCount < 2 || KRN_player.justTeleported != 0) return;
  // Count down to the n-th other teleport of the list.
  uint8_t n = uint8_t(KRN_random() % (l.teleportCount - 1) + 1);
  for (uint8_t j = 0; j < l.itemRecordCount; ++j) {
    const KRN_LevelElement &t =
        l.levelPointer->elements[l.itemRecords[j] & KRN_ITEM_RECORD_INDEX_MASK];
    if (t.type != KRN_LEVEL_ELEMENT_TELEPORT || j == i) continue;
    if (--n != 0) continue;
    c.position = KRN_elementCenter(t);
    c.height = KRN_elementFloor(t) + GLK_EYE_HEIGHT;
    KRN_player.justTeleported = 1;
    l.itemRecords[j] |= KRN_ITEM_RECORD_ACTIVE_BIT;
    KRN_playGameSound(KRN_SOUND_PLASMA, KRN_FULL_VOLUME);
    return;
  }
}

// What touching an item of the given type does; true when the item is
// taken (and leaves the level).
static bool KRN_touchItem(uint8_t type) {
  const KRN_PickUp p = KRN_pickUpOf(type);
  switch (p.effect) {
    case KRN_PICK_UP_HEALTH:
      if (KRN_player.health >= p.cap) return false;
      KRN_playerChangeHealth(int8_t(p.amount));
      return true;
    case KRN_PICK_UP_AMMO: return KRN_takeAmmo(p);
    case KRN_PICK_UP_CARD: KRN_player.cards |= KRN_cardBit(p.what); return true;
    case KRN_PICK_UP_EXIT:
      KRN_setGameState(KRN_GAME_STATE_WIN);  // the exit stays
      return false;
    default: return false;  // teleports are taken by the touch step itself
  }
}
// Health packs fill up to the player's most; the health change stops there too.
static_assert(KRN_itemKinds[KRN_LEVEL_ELEMENT_HEALTH_PACK - 1].pickUp.cap == KRN_PLAYER_MAX_HEALTH);

// Touch step: items near the player: pick-ups, cards, the exit and teleports.
static void KRN_touchItems() {
  KRN_CurrentLevel &l = KRN_currentLevel;
  const GLK_Camera &c = KRN_player.camera;
  uint8_t collidesWithTeleport = 0;
  uint8_t i = 0;
  while (i < l.itemRecordCount) {
    const KRN_ItemRecord record = l.itemRecords[i];
    const KRN_LevelElement &e = l.levelPointer->elements[record & KRN_ITEM_RECORD_INDEX_MASK];
    const GLK_Vector2D center = KRN_elementCenter(e);
    if (!(record & KRN_ITEM_RECORD_ACTIVE_BIT) || KRN_itemCollides(e.type) ||
        !KRN_elementCollides(c.position.x, c.position.y, c.height, center.x, center.y,
                             KRN_elementFloor(e))) {
      ++i;
      continue;
    }
    if (KRN_pickUpOf(e.type).effect == KRN_PICK_UP_TELEPORT) {
      collidesWithTeleport = 1;
      KRN_teleportFrom(i);
    }
    if (KRN_touchItem(e.type)) {
      KRN_removeItem(i);  // record i now holds the next item
      KRN_player.lastItemTakenFrame = KRN_game.frame;
      KRN_playGameSound(KRN_SOUND_CLICK, KRN_FULL_VOLUME);
    } else {
      ++i;
    }
  }
  // Teleporting again needs leaving every teleport once: no bouncing back.
  if (!collidesWithTeleport) KRN_player.justTeleported = 0;
}

// Walk step: forward or back along the walking vector as it was before this
// step's turn; with shearing on, up and down look instead while action is held.
static GLK_Vector2D KRN_walkByKeys(bool *walking) {
  if (KRN_keyIsDown(KRN_KEY_ACTION) && (KRN_game.settings & KRN_SETTINGS_SHEAR)) return {0, 0};
  *walking = true;
  if (KRN_keyIsDown(KRN_KEY_UP)) return KRN_player.direction;
  if (KRN_keyIsDown(KRN_KEY_DOWN)) return {-KRN_player.direction.x, -KRN_player.direction.y};
  *walking = false;
  return {0, 0};
}

// Look step: turning by keys and mouse, looking up and down, and the weapon
// choice of left and right while switch is held.
static void KRN_lookByKeysAndMouse(uint8_t recomputeDirection) {
  GLK_Camera &c = KRN_player.camera;
  const bool shearingOn = KRN_game.settings & KRN_SETTINGS_SHEAR;
  bool shearing = false;
  GLK_Unit shear = c.shear;
  if (KRN_keyIsDown(KRN_KEY_SWITCH)) {
    KRN_switchWeaponByKeys();
  } else if (!KRN_keyIsDown(KRN_KEY_ACTION)) {
    if (KRN_keyIsDown(KRN_KEY_LEFT)) {
      c.direction -= KRN_PLAYER_TURN_UNITS_PER_FRAME;
      recomputeDirection = 1;
    } else if (KRN_keyIsDown(KRN_KEY_RIGHT)) {
      c.direction += KRN_PLAYER_TURN_UNITS_PER_FRAME;
      recomputeDirection = 1;
    }
  }
  if (KRN_keyIsDown(KRN_KEY_ACTION) && shearingOn) {
    if (KRN_keyIsDown(KRN_KEY_UP)) {
      shear = shear + KRN_CAMERA_SHEAR_STEP < KRN_CAMERA_MAX_SHEAR ? shear + KRN_CAMERA_SHEAR_STEP
                                                                   : KRN_CAMERA_MAX_SHEAR;
      shearing = true;
    } else if (KRN_keyIsDown(KRN_KEY_DOWN)) {
      shear = shear - KRN_CAMERA_SHEAR_STEP > -KRN_CAMERA_MAX_SHEAR ? shear - KRN_CAMERA_SHEAR_STEP
                                                                    : -KRN_CAMERA_MAX_SHEAR;
      shearing = true;
    }
  }

  int16_t mouseX = 0, mouseY = 0;
  KRN_getMouseOffset(&mouseX, &mouseY);
  if (mouseX != 0) c.direction += mouseX / KRN_MOUSE_UNITS_PER_TURN_UNIT;
  if (mouseY != 0 && shearingOn)
    shear = GLK_clamp(shear - mouseY / KRN_MOUSE_UNITS_PER_SHEAR_UNIT, -KRN_CAMERA_MAX_SHEAR, KRN_CAMERA_MAX_SHEAR);
  if (mouseX != 0 || recomputeDirection) KRN_recomputePLayerDirection();

  // Without free look the view returns to level by itself.
  if (!shearing && shear != 0 && !(KRN_game.settings & KRN_SETTINGS_FREE_LOOK)) {
    if (GLK_abs(shear) < KRN_CAMERA_SHEAR_STEP) shear = 0;
    else shear += shear > 0 ? -KRN_CAMERA_SHEAR_STEP : KRN_CAMERA_SHEAR_STEP;
  }
  c.shear = int16_t(shear);
}

// Strafe step: sideways along the view as turned this step, from the strafe
// keys or from left and right while action is held. Added to the walk
// without normalising: diagonal moves are faster.
static void KRN_strafeByKeys(GLK_Vector2D *move) {
  int8_t strafe = 0;
  if (KRN_keyIsDown(KRN_KEY_ACTION) && !KRN_keyIsDown(KRN_KEY_SWITCH))
    strafe = KRN_keyIsDown(KRN_KEY_LEFT) ? -1 : (KRN_keyIsDown(KRN_KEY_RIGHT) ? 1 : 0);
  if (KRN_keyIsDown(KRN_KEY_STRAFE_LEFT)) strafe = -1;
  else if (KRN_keyIsDown(KRN_KEY_STRAFE_RIGHT)) strafe = 1;
  if (strafe == 0) return;
  move->x += KRN_player.direction.y * strafe;
  move->y -= KRN_player.direction.x * strafe;
}

// Vertical move of this step: a jump needs both speeds at 0 (standing on a
// floor); otherwise gravity.
static GLK_Unit KRN_jumpOrFall() {
  const bool jumpKey =
      KRN_keyIsDown(KRN_KEY_JUMP) || (KRN_keyIsDown(KRN_KEY_UP) && KRN_keyIsDown(KRN_KEY_SWITCH));
  if (jumpKey && KRN_player.verticalSpeed == 0 && KRN_player.previousVerticalSpeed == 0)
    return KRN_PLAYER_JUMP_SPEED;
  return KRN_player.verticalSpeed - KRN_GRAVITY_ACCELERATION;
}

// The player slides along the monsters in his way.
static void KRN_slideAlongMonsters(GLK_Vector2D *move) {
  const GLK_Camera &c = KRN_player.camera;
  for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[j];
    const uint8_t state = m.stateType & KRN_MONSTER_STATE_MASK;
    if (state == KRN_MONSTER_STATE_INACTIVE || state == KRN_MONSTER_STATE_DEAD) continue;
    const GLK_Vector2D mp = KRN_monsterCenter(m);
    if (KRN_distanceFromPlayer(mp.x, mp.y, KRN_monsterFloor(m)) <= KRN_ELEMENT_COLLISION_DISTANCE)
      *move = KRN_resolveCollisionWithElement(c.position, *move, mp);
  }
}

// Move and land step: the move through the map with collision. Rising keeps
// the jump's speed, falling accumulates gravity; landing on a floor ends with
// both speeds 0.
static void KRN_moveAndLand(GLK_Vector2D move, GLK_Unit verticalOffset) {
  GLK_Camera &c = KRN_player.camera;
  const GLK_Unit heightBefore = c.height;
  GLK_moveCameraWithCollision(&c, move, verticalOffset, KRN_floorCollisionHeightAt,
                              KRN_ceilingHeightAt, 1, 1);
  const GLK_Unit oldSpeed = KRN_player.verticalSpeed;
  KRN_player.previousVerticalSpeed = oldSpeed;
  GLK_Unit speed = verticalOffset;
  if (speed < 0) speed = 0;
  if (speed < oldSpeed) speed = oldSpeed;
  const GLK_Unit moved = c.height - heightBefore;
  KRN_player.verticalSpeed = speed < moved ? speed : moved;
}

// The square the player ended in: its map region counts as seen, and too
// little room there kills.
static void KRN_arriveInSquare() {
  const GLK_Camera &c = KRN_player.camera;
  const GLK_Unit sx = c.position.x / GLK_SQUARE_UNITS;
  const GLK_Unit sy = c.position.y / GLK_SQUARE_UNITS;
  KRN_player.squarePosition[0] = int8_t(sx);
  KRN_player.squarePosition[1] = int8_t(sy);
  if (sx >= 0 && sx < KRN_MAP_SIZE && sy >= 0 && sy < KRN_MAP_SIZE)
    KRN_currentLevel.mapRevealMask |= KRN_getMapRevealBit(uint8_t(sx), uint8_t(sy));

  if (KRN_ceilingHeightAt(int16_t(sx), int16_t(sy)) - KRN_floorHeightAt(int16_t(sx), int16_t(sy)) <
      KRN_MIN_SPACE) {
    puts("player is squeezed");
    KRN_player.health = 0;
  }
}

void KRN_gameStepPlaying() {
  if (KRN_currentLevel.levelPointer == nullptr) return;  // nothing to play in

  if ((KRN_keyIsDown(KRN_KEY_SWITCH) && KRN_keyIsDown(KRN_KEY_DOWN)) ||
      KRN_keyIsDown(KRN_KEY_MENU)) {
    KRN_setGameState(KRN_GAME_STATE_MENU);
    return;
  }

  if (KRN_keyJustPressed(KRN_KEY_FREE_LOOK)) KRN_game.settings ^= KRN_SETTINGS_FREE_LOOK;

  if (KRN_keyIsDown(KRN_KEY_FIRE) && !KRN_keyIsDown(KRN_KEY_SWITCH)) KRN_fireWeapon();

  if (KRN_game.keyStates[KRN_KEY_NEXT_WEAPON] == 1) KRN_playerRotateWeapon(1);
  else if (KRN_keyJustPressed(KRN_KEY_PREVIOUS_WEAPON)) KRN_playerRotateWeapon(0);

  bool walking = false;
  GLK_Vector2D move = KRN_walkByKeys(&walking);
  // The level's first step sets the walking vector from the start angle.
  KRN_lookByKeysAndMouse(KRN_game.frame == KRN_currentLevel.frameStart);
  KRN_strafeByKeys(&move);
  const GLK_Unit verticalOffset = KRN_jumpOrFall();

  if (walking)
    KRN_player.headBobFrame = uint16_t(KRN_player.headBobFrame + KRN_HEADBOB_FRAME_INCREASE);
  else KRN_settleHeadBob();

  KRN_slideAlongMonsters(&move);
  KRN_touchItems();
  KRN_moveAndLand(move, verticalOffset);
  KRN_arriveInSquare();

  KRN_updateLevel();
  KRN_checkPlayerDeath();
}
