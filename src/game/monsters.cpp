// Monster behaviour: small state machines on a grid of quarter squares,
// updated every 15th step. A monster attacks, picks a direction or takes one
// step, checking heights and ceilings on the way.
#include <cstdint>

#include "content/attributes.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/hit_side.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/sound.h"
#include "game/world.h"

// Offsets (x, y) of one step in each moving state, in units of the
// monster's step length; north is decreasing y, west increasing x.
static constexpr int8_t KRN_monsterMoveOffsets[][2] = {
    {0, -1},   // 5 north
    {1, -1},   // 6 north-west
    {1, 0},    // 7 west
    {1, 1},    // 8 south-west
    {0, 1},    // 9 south
    {-1, 1},   // 10 south-east
    {-1, 0},   // 11 east
    {-1, -1},  // 12 north-east
};

// Direction picked by a ranged monster that is not aggressive, by random AND 7.
static constexpr uint8_t KRN_monsterRandomDirections[8] = {
    KRN_MONSTER_STATE_MOVING_W,  KRN_MONSTER_STATE_MOVING_E,  KRN_MONSTER_STATE_MOVING_N,
    KRN_MONSTER_STATE_MOVING_S,  KRN_MONSTER_STATE_MOVING_NW, KRN_MONSTER_STATE_MOVING_NE,
    KRN_MONSTER_STATE_MOVING_SW, KRN_MONSTER_STATE_MOVING_SE,
};

static bool KRN_isMovingState(uint8_t state) {
  return state >= KRN_MONSTER_STATE_MOVING_N && state <= KRN_MONSTER_STATE_MOVING_NE;
}

void KRN_getMonsterWorldPosition(const KRN_MonsterRecord *monster, GLK_Unit *x, GLK_Unit *y,
                                 GLK_Unit *z) {
  const GLK_Vector2D center = KRN_monsterCenter(*monster);
  *x = center.x;
  *y = center.y;
  *z = KRN_monsterFloor(*monster) + KRN_MONSTER_HOVER_HEIGHT;
}

void KRN_monsterChangeHealth(KRN_MonsterRecord *monster, int8_t healthAdd) {
  int16_t health = int16_t(monster->health + healthAdd);
  if (health < 0) health = 0;
  if (health > 255) health = 255;
  monster->health = uint8_t(health);
  if (healthAdd < 0) {
    const GLK_Vector2D center = KRN_monsterCenter(*monster);
    const uint8_t volume = KRN_distantSoundVolume(center.x, center.y, KRN_monsterFloor(*monster));
    KRN_playGameSound(KRN_SOUND_MONSTER, volume);
    if (monster->health == 0) KRN_playGameSound(KRN_SOUND_EXPLOSION, volume);
  }
}

// GLK_normalize needs a length below 46341; a monster left active for a few
// steps after the player teleported away may be farther. Halving both
// components keeps the direction.
static GLK_Vector2D KRN_safeNormalize(GLK_Vector2D v) {
  while (v.x >= 32768 || v.x <= -32768 || v.y >= 32768 || v.y <= -32768) {
    v.x /= 2;
    v.y /= 2;
  }
  return GLK_normalize(v);
}

// A ranged monster shoots at the player with a random aiming error.
static void KRN_monsterShoot(const KRN_MonsterRecord *monster, uint8_t attackType, GLK_Unit mx,
                             GLK_Unit my) {
  const GLK_Unit r1 = KRN_random();
  const GLK_Unit r2 = KRN_random();
  const GLK_Vector2D aim = {KRN_player.camera.position.x - mx - 512 + 4 * r1,
                            KRN_player.camera.position.y - my - 512 + 4 * r2};
  const GLK_Vector2D d = KRN_safeNormalize(aim);
  const GLK_Unit floor = KRN_monsterFloor(*monster);

  uint8_t type = KRN_PROJECTILE_NONE;
  bool bullet = false;
  switch (attackType) {
    case KRN_MONSTER_ATTACK_FIREBALL: type = KRN_PROJECTILE_FIREBALL; break;
    case KRN_MONSTER_ATTACK_BULLET: bullet = true; break;
    case KRN_MONSTER_ATTACK_FIREBALL_BULLET:
      if (KRN_random() >= 128) bullet = true;
      else type = KRN_PROJECTILE_FIREBALL;
      break;
    case KRN_MONSTER_ATTACK_PLASMA: type = KRN_PROJECTILE_PLASMA; break;
    default: break;
  }
  if (bullet) {
    KRN_playGameSound(KRN_SOUND_SHOT, KRN_distantSoundVolume(mx, my, floor));
    type = KRN_PROJECTILE_BULLET;
  }
  KRN_launchProjectile(type, GLK_Vector2D{mx, my}, floor + KRN_MONSTER_HOVER_HEIGHT, d, 0,
                       KRN_PROJECTILE_SPAWN_DISTANCE);
}

// Moving state that faces the player's square from the monster's square.
static uint8_t KRN_stateTowardPlayer(int16_t msx, int16_t msy) {
  const int16_t px = KRN_player.squarePosition[0];
  const int16_t py = KRN_player.squarePosition[1];
  if (px < msx)
    return py < msy ? KRN_MONSTER_STATE_MOVING_NE
                    : (py == msy ? KRN_MONSTER_STATE_MOVING_E : KRN_MONSTER_STATE_MOVING_SE);
  if (px > msx)
    return py < msy ? KRN_MONSTER_STATE_MOVING_NW
                    : (py == msy ? KRN_MONSTER_STATE_MOVING_W : KRN_MONSTER_STATE_MOVING_SW);
  return py < msy ? KRN_MONSTER_STATE_MOVING_N
                  : (py == msy ? KRN_MONSTER_STATE_STANDING : KRN_MONSTER_STATE_MOVING_S);
}

// What a ranged monster does next: attack when a random byte is below its
// aggressivity (and shoot three times in four), otherwise stand, pick a
// random direction or walk on. Returns the new state; *step is set to the
// quarter squares of a step to take.
static uint8_t KRN_rangedMonsterDecides(const KRN_MonsterRecord *monster, uint16_t attr,
                                        GLK_Vector2D center, int16_t *step) {
  const uint8_t state = monster->stateType & KRN_MONSTER_STATE_MASK;
  const uint8_t row = KRN_monsterRowOf(monster->stateType);
  if (KRN_random() < KRN_monsterAggressivity(attr)) {
    if ((KRN_random() & 3) == 0) return KRN_MONSTER_STATE_STANDING;
    if (KRN_monsterRowTraits(row) & KRN_MONSTER_KIND_SHOOTS)
      KRN_monsterShoot(monster, KRN_monsterAttackType(attr), center.x, center.y);
    return KRN_MONSTER_STATE_ATTACKING;
  }
  if (state == KRN_MONSTER_STATE_STANDING) return KRN_monsterRandomDirections[KRN_random() & 7];
  if (state == KRN_MONSTER_STATE_ATTACKING) return KRN_MONSTER_STATE_STANDING;
  if (KRN_isMovingState(state)) *step = KRN_monsterRowStep(row);
  return state;
}

// What a melee or exploding monster does next: strike or explode when next
// to the player, otherwise head for his square, one longer step at a time.
static uint8_t KRN_closeMonsterDecides(KRN_MonsterRecord *monster, uint8_t attackType, GLK_Unit mx,
                                       GLK_Unit my, GLK_Unit mz, int16_t *step) {
  const uint8_t state = monster->stateType & KRN_MONSTER_STATE_MASK;
  if (state == KRN_MONSTER_STATE_STANDING) {
    const GLK_Camera &c = KRN_player.camera;
    if (KRN_taxicabDistance(mx, my, mz, c.position.x, c.position.y, c.height) > KRN_MELEE_RANGE)
      return KRN_stateTowardPlayer(KRN_monsterCoordSquare(monster->coords[0]),
                                   KRN_monsterCoordSquare(monster->coords[1]));
    if (attackType == KRN_MONSTER_ATTACK_EXPLODE) {
      KRN_createExplosion(mx, my, mz);
      monster->health = 0;  // dying at the next monster update
      return state;
    }
    KRN_noteHitFrom(mx, my);
    KRN_playerChangeHealth(KRN_hitHealthChange(KRN_ATTACK_MELEE));
    KRN_playGameSound(KRN_SOUND_CLICK, KRN_FULL_VOLUME);
    return KRN_MONSTER_STATE_ATTACKING;
  }
  if (state == KRN_MONSTER_STATE_ATTACKING) return KRN_MONSTER_STATE_STANDING;
  if (KRN_isMovingState(state)) *step = KRN_monsterRowStep(KRN_monsterRowOf(monster->stateType));
  return state;
}

void KRN_monsterPerformAI(KRN_MonsterRecord *monster) {
  const uint8_t state = monster->stateType & KRN_MONSTER_STATE_MASK;
  const uint8_t row = KRN_monsterRowOf(monster->stateType);
  const uint16_t attr = row < KRN_MONSTER_TYPE_COUNT ? KRN_monsterAttributeTable[row] : 0;
  const uint8_t attackType = KRN_monsterAttackType(attr);
  GLK_Unit mx, my, mz;
  KRN_getMonsterWorldPosition(monster, &mx, &my, &mz);

  int16_t step = 0;  // quarter squares per step; 0 = no step this update
  const bool ranged =
      attackType >= KRN_MONSTER_ATTACK_FIREBALL && attackType <= KRN_MONSTER_ATTACK_PLASMA;
  uint8_t newState = ranged ? KRN_rangedMonsterDecides(monster, attr, GLK_Vector2D{mx, my}, &step)
                            : KRN_closeMonsterDecides(monster, attackType, mx, my, mz, &step);

  int16_t newX = monster->coords[0];
  int16_t newY = monster->coords[1];
  if (step != 0) {
    if (KRN_random() <= 63)
      KRN_playGameSound(KRN_SOUND_MONSTER,
                        KRN_distantSoundVolume(mx, my, KRN_monsterFloor(*monster)) / 2);
    const int8_t *o = KRN_monsterMoveOffsets[state - KRN_MONSTER_STATE_MOVING_N];
    newX = int16_t(newX + o[0] * step);
    newY = int16_t(newY + o[1] * step);
    // One step per moving update, then the monster stands and chooses again.
    newState = KRN_MONSTER_STATE_STANDING;
    if (newX < 0 || newX > 255 || newY < 0 || newY > 255) {
      newX = monster->coords[0];
      newY = monster->coords[1];
    }
  }

  // Final check for every outcome: a step of more than 512 or too little
  // room keeps the monster where it is. Colliding items count as one square
  // of extra floor.
  const GLK_Unit h0 = KRN_floorCollisionHeightAt(KRN_monsterCoordSquare(monster->coords[0]),
                                                 KRN_monsterCoordSquare(monster->coords[1]));
  const int16_t newSquareX = KRN_monsterCoordSquare(newX);
  const int16_t newSquareY = KRN_monsterCoordSquare(newY);
  const GLK_Unit h1 = KRN_floorCollisionHeightAt(newSquareX, newSquareY);
  if (GLK_abs(h0 - h1) > KRN_MONSTER_STEP_HEIGHT ||
      KRN_ceilingHeightAt(newSquareX, newSquareY) - h1 < KRN_MONSTER_MIN_SPACE) {
    newState = KRN_MONSTER_STATE_STANDING;
  } else {
    monster->coords[0] = uint8_t(newX);
    monster->coords[1] = uint8_t(newY);
  }
  monster->stateType = KRN_monsterStateType(row, newState);
}
