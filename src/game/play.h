// Playing the game: the player step, the level update, monsters, projectiles
// and explosions, pushing apart, the menu and the lose state. Everything here
// works on KRN_game, KRN_player and KRN_currentLevel.
#pragma once
#include <cstdint>
#include <iterator>

#include "content/attributes.h"
#include "content/level_format.h"
#include "game/frontend_loop.h"  // the turn and look speeds, shared with the front ends
#include "game/level_records.h"
#include "glintkit/glintkit.h"

// ---- Player (player.cpp) --------------------------------------------------
constexpr GLK_Unit KRN_PLAYER_MOVE_UNITS_PER_FRAME = 119;  // about 7 squares per second
constexpr GLK_Unit KRN_PLAYER_JUMP_SPEED = 85;
constexpr GLK_Unit KRN_GRAVITY_ACCELERATION = 8;
constexpr GLK_Unit KRN_CAMERA_MAX_SHEAR = 600;
constexpr uint16_t KRN_HEADBOB_FRAME_INCREASE = 15;
constexpr GLK_Unit KRN_MELEE_RANGE = 1600;  // taxicab reach of the knife and of melee monsters
constexpr GLK_Unit KRN_MIN_SPACE = 1000;    // smallest floor-to-ceiling gap the player survives

// Cycles the weapon forward (next != 0) or backward, passing over weapons that
// cannot shoot; stays on the weapon it started from when no other can.
void KRN_playerRotateWeapon(uint8_t next);
// Ammunition type, projectile count and whether the current weapon can shoot:
// the knife always can, another weapon when its counter holds at least its
// projectile count.
void KRN_getPlayerWeaponInfo(uint8_t *ammoType, uint8_t *projectileCount, uint8_t *canShoot);

// ---- Level update (level_update.cpp) --------------------------------------
constexpr uint8_t KRN_RECORDS_CHECKED_PER_FRAME = 8;
constexpr uint8_t KRN_AI_UPDATE_FRAME_INTERVAL = 15;
constexpr int16_t KRN_DOOR_CHECK_DISTANCE = 1;  // squares in x and in y

// 1 when the flying projectile (not an explosion or dust) is within reach of
// (x, y, z) and the point is not behind its flight.
uint8_t KRN_projectileCollides(const KRN_ProjectileRecord *projectile, GLK_Unit x, GLK_Unit y,
                               GLK_Unit z);

// ---- Monsters (monsters.cpp) ----------------------------------------------
constexpr GLK_Unit KRN_MONSTER_STEP_HEIGHT = 512;   // largest floor step a monster takes
constexpr GLK_Unit KRN_MONSTER_MIN_SPACE = 1024;    // free height a monster needs
constexpr GLK_Unit KRN_MONSTER_HOVER_HEIGHT = 512;  // a monster's centre above its floor

// One behaviour update of a monster that is near the player and alive.
void KRN_monsterPerformAI(KRN_MonsterRecord *monster);
// Centre of the monster, hovering half a square above its square's floor.
void KRN_getMonsterWorldPosition(const KRN_MonsterRecord *monster, GLK_Unit *x, GLK_Unit *y,
                                 GLK_Unit *z);
// Health change clamped to 0 ... 255; damage sounds the monster's cry, a kill
// also an explosion.
void KRN_monsterChangeHealth(KRN_MonsterRecord *monster, int8_t healthAdd);

// ---- Projectiles, explosions, damage (projectiles.cpp) --------------------
constexpr GLK_Unit KRN_EXPLOSION_RADIUS = 2048;              // taxicab, monsters and barrels
constexpr GLK_Unit KRN_EXPLOSION_PUSH_AWAY_DISTANCE = 1200;  // horizontal, the player
constexpr GLK_Unit KRN_PROJECTILE_SPAWN_DISTANCE = 256;

// Appends the record; 0 (and nothing changes) when all 12 are in use.
uint8_t KRN_createProjectile(KRN_ProjectileRecord projectile);
// Launches a projectile of the given type offsetDistance in front of
// shootFrom along direction (length 1024); 1 if a record was created.
uint8_t KRN_launchProjectile(uint8_t type, GLK_Vector2D shootFrom, GLK_Unit shootFromHeight,
                             GLK_Vector2D direction, GLK_Unit verticalSpeed,
                             GLK_Unit offsetDistance);
// Sound, effect record, push and damage to the player, damage to monsters,
// and the barrels in reach explode in turn.
void KRN_createExplosion(GLK_Unit x, GLK_Unit y, GLK_Unit z);
void KRN_createDust(GLK_Unit x, GLK_Unit y, GLK_Unit z);
void KRN_explodeBarrel(uint8_t itemIndex, GLK_Unit x, GLK_Unit y, GLK_Unit z);
// The health change of one hit of attack kind attack: minus a damage roll
// (which draws one random number for a valid kind).
inline int8_t KRN_hitHealthChange(uint8_t attack) {
  return int8_t(-int16_t(KRN_getDamageValue(attack)));
}
// Health change clamped to 0 ... 150; damage marks the hurt frame.
void KRN_playerChangeHealth(int8_t healthAdd);
// Takes item record index out of the list (the collision bit is the caller's).
void KRN_removeItem(uint8_t index);

// ---- Pushing apart and element collision (collision.cpp) ------------------
constexpr GLK_Unit KRN_ELEMENT_COLLISION_DISTANCE = 1900;
constexpr GLK_Unit KRN_PUSH_MIN_DISTANCE = 128;

GLK_Unit KRN_taxicabDistance(GLK_Unit x0, GLK_Unit y0, GLK_Unit z0, GLK_Unit x1, GLK_Unit y1,
                             GLK_Unit z1);
// 1 when the point is within 1900 taxicab units of the element.
uint8_t KRN_elementCollides(GLK_Unit pointX, GLK_Unit pointY, GLK_Unit pointZ, GLK_Unit elementX,
                            GLK_Unit elementY, GLK_Unit elementHeight);
// 1 when (x, y, z) is within 12288 taxicab units of the player's eye.
uint8_t KRN_isInActiveDistanceFromPlayer(GLK_Unit x, GLK_Unit y, GLK_Unit z);
// The move offset with the component that heads into the element cancelled.
GLK_Vector2D KRN_resolveCollisionWithElement(GLK_Vector2D position, GLK_Vector2D moveOffset,
                                             GLK_Vector2D elementPos);
// Moves pos (x, y, height) by distance away from the centre when it is
// nearer than distance, through the camera collision; 1 if it was pushed.
uint8_t KRN_pushAway(GLK_Unit pos[3], GLK_Unit centerX, GLK_Unit centerY,
                     GLK_Unit preferredDirection, GLK_Unit distance);
uint8_t KRN_pushPlayerAway(GLK_Unit centerX, GLK_Unit centerY, GLK_Unit distance);

// ---- Menu (menu.cpp) ------------------------------------------------------
enum : uint8_t {
  KRN_MENU_ITEM_CONTINUE = 0,
  KRN_MENU_ITEM_MAP = 1,
  KRN_MENU_ITEM_PLAY = 2,
  KRN_MENU_ITEM_LOAD = 3,
  KRN_MENU_ITEM_SOUND = 4,
  KRN_MENU_ITEM_SHEAR = 5,
  KRN_MENU_ITEM_EXIT = 6,
  KRN_MENU_ITEM_NONE = 255,
};

// The item shown on menu line index, KRN_MENU_ITEM_NONE past the last line.
uint8_t KRN_getMenuItem(uint8_t index);

// ---- Death (lose.cpp) -----------------------------------------------------
// Enters the lose state when the player's health has run out during play.
void KRN_checkPlayerDeath();
