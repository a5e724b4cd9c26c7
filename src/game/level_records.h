// The loaded level and the player: the run-time records a built-in level is
// turned into at set-up, and the functions that set them up.
#pragma once
#include <cstdint>

#include "content/constants.h"
#include "content/level_format.h"
#include "glintkit/glintkit.h"

// Taxicab distance in units (12 squares) within which items and monsters
// count as near the player.
constexpr int32_t KRN_ACTIVE_DISTANCE = 12288;

constexpr uint8_t KRN_PLAYER_MAX_HEALTH = 150;
constexpr uint8_t KRN_PLAYER_START_HEALTH = 100;

// ---- Doors ----------------------------------------------------------------
// state: bits 0-4 vertical position (0 closed ... 31 open), bit 5 moving
// toward open, bits 6-7 lock value (0 none, v needs card v - 1; see
// KRN_lockValue).
constexpr uint8_t KRN_DOOR_POSITION_MASK = 0x1F;
constexpr uint8_t KRN_DOOR_OPENING_BIT = 0x20;
constexpr uint8_t KRN_DOOR_LOCK_SHIFT = 6;
// A door starts open and moving toward closed, without a lock.
constexpr uint8_t KRN_DOOR_INITIAL_STATE = 0x1F;

struct KRN_DoorRecord {
  uint8_t coords[2];  // square column x, row y
  uint8_t state;
};
static_assert(sizeof(KRN_DoorRecord) == 3);

// ---- Items ----------------------------------------------------------------
// Bits 0-6: index of the item's element in the level's elements array;
// bit 7: the item is near the player (only then drawn, taken or hit).
typedef uint8_t KRN_ItemRecord;
constexpr uint8_t KRN_ITEM_RECORD_ACTIVE_BIT = 0x80;
constexpr uint8_t KRN_ITEM_RECORD_INDEX_MASK = 0x7F;

// ---- Monsters -------------------------------------------------------------
// Monster states, bits 0-3 of stateType (3 is never used). North is
// decreasing y, west increasing x, as the map screen shows them.
enum : uint8_t {
  KRN_MONSTER_STATE_INACTIVE = 0,
  KRN_MONSTER_STATE_STANDING = 1,
  KRN_MONSTER_STATE_ATTACKING = 2,
  KRN_MONSTER_STATE_DYING = 4,
  KRN_MONSTER_STATE_MOVING_N = 5,
  KRN_MONSTER_STATE_MOVING_NW = 6,
  KRN_MONSTER_STATE_MOVING_W = 7,
  KRN_MONSTER_STATE_MOVING_SW = 8,
  KRN_MONSTER_STATE_MOVING_S = 9,
  KRN_MONSTER_STATE_MOVING_SE = 10,
  KRN_MONSTER_STATE_MOVING_E = 11,
  KRN_MONSTER_STATE_MOVING_NE = 12,
  KRN_MONSTER_STATE_DEAD = 13,
};
constexpr uint8_t KRN_MONSTER_STATE_MASK = 0x0F;

// stateType packs the monster's kind above its state: bits 4-7 the row of
// its kind (element code - 32, the row of its attribute word), bits 0-3 the state.
constexpr uint8_t KRN_MONSTER_ROW_SHIFT = 4;
constexpr uint8_t KRN_monsterRowOf(uint8_t stateType) {
  return uint8_t(stateType >> KRN_MONSTER_ROW_SHIFT);
}
constexpr uint8_t KRN_monsterStateType(uint8_t row, uint8_t state) {
  return uint8_t((row << KRN_MONSTER_ROW_SHIFT) | state);
}

// Monster coordinates count quarter squares.
constexpr uint8_t KRN_MONSTER_COORDS_PER_SQUARE = 4;
// The square (column or row) a monster coordinate lies in.
constexpr int16_t KRN_monsterCoordSquare(int32_t c) {
  return int16_t(c / KRN_MONSTER_COORDS_PER_SQUARE);
}

struct KRN_MonsterRecord {
  uint8_t stateType;  // KRN_monsterStateType(row, state)
  uint8_t coords[2];  // quarter squares: centre at KRN_monsterCenter
  uint8_t health;     // 0 = dying or dead
};
static_assert(sizeof(KRN_MonsterRecord) == 4);

// ---- Projectiles ----------------------------------------------------------
struct KRN_ProjectileRecord {
  uint8_t type;                // KRN_PROJECTILE_*
  uint8_t doubleFramesToLive;  // remaining life in units of two frames
  uint16_t position[3];        // x, y, height in units
  int16_t direction[3];        // units per frame: x, y, height
};
static_assert(sizeof(KRN_ProjectileRecord) == 14);

// ---- The loaded level -----------------------------------------------------
// Bit of KRN_currentLevel.mapRevealMask covering a square: 16 regions of 16 x 16.
constexpr uint16_t KRN_getMapRevealBit(uint8_t squareX, uint8_t squareY) {
  return uint16_t(1u << (4 * (squareY / 16) + squareX / 16));
}
constexpr uint16_t KRN_ITEM_COLLISION_MAP_BYTES = KRN_MAP_SQUARES / 8;

struct KRN_CurrentLevel {
  const KRN_Level *levelPointer;  // null before the first level is loaded
  const uint8_t *textures[7];     // the level's seven wall textures
  uint32_t timeStart;             // the game clock at set-up: zero of the level time
  uint32_t frameStart;            // KRN_game.frame at set-up
  uint8_t floorColor;
  uint8_t ceilingColor;
  KRN_DoorRecord doorRecords[KRN_MAX_DOORS];
  uint8_t doorRecordCount;
  uint8_t checkedDoorIndex;  // next door of the rotating door check
  KRN_ItemRecord itemRecords[KRN_MAX_ITEMS];
  uint8_t itemRecordCount;
  uint8_t checkedItemIndex;  // next item of the rotating near check
  KRN_MonsterRecord monsterRecords[KRN_MAX_MONSTERS];
  uint8_t monsterRecordCount;
  uint8_t checkedMonsterIndex;  // next monster of the rotating near check
  KRN_ProjectileRecord projectileRecords[KRN_MAX_PROJECTILES];  // live ones packed at the front
  uint8_t projectileRecordCount;
  uint8_t bossCount;  // bosses not yet dead
  uint8_t backgroundImage;
  uint8_t teleportCount;
  uint16_t mapRevealMask;                                  // KRN_getMapRevealBit of every region seen
  uint8_t itemCollisionMap[KRN_ITEM_COLLISION_MAP_BYTES];  // bit y * 64 + x, LSB first
};

extern KRN_CurrentLevel KRN_currentLevel;

// ---- The player -----------------------------------------------------------
struct KRN_Player {
  GLK_Camera camera;         // view angle in camera.direction, eye height in camera.height
  int8_t squarePosition[2];  // square the player stands in, refreshed every step
  GLK_Vector2D direction;    // one step of walking forward
  GLK_Unit verticalSpeed;    // units per frame, up positive
  GLK_Unit previousVerticalSpeed;
  uint16_t headBobFrame;
  uint8_t weapon;  // KRN_WEAPON_*
  uint8_t health;  // 0 ... KRN_PLAYER_MAX_HEALTH
  uint32_t weaponCooldownStartFrame;
  uint32_t lastHurtFrame;
  uint32_t lastItemTakenFrame;
  uint8_t ammo[3];         // indexed by KRN_AMMO_*
  uint8_t cards;           // KRN_CARDS_* bits
  uint8_t justTeleported;  // 1 until the player leaves every teleport
};

extern KRN_Player KRN_player;

// KRN_player.cards: bits 0-2 the cards held, bits 3-5 the card a locked door
// asked for, bits 6-7 a countdown of door passes that clears bits 3-7.
enum : uint8_t {
  KRN_CARD_RED = 0,
  KRN_CARD_GREEN = 1,
  KRN_CARD_BLUE = 2,
};
constexpr uint8_t KRN_CARD_COUNT = 3;
constexpr uint8_t KRN_CARDS_HELD_MASK = 0x07;
constexpr uint8_t KRN_CARDS_ASKED_SHIFT = 3;
constexpr uint8_t KRN_CARDS_COUNTDOWN_SHIFT = 6;
constexpr uint8_t KRN_cardBit(uint8_t card) { return uint8_t(1u << card); }

// Loads a built-in level into KRN_currentLevel and puts the player on its
// start square. Resets the random generator. Prints its progress and a
// warning for every piece of content it has to skip; never fails.
void KRN_setAndInitLevel(const KRN_Level *level);

// Places the player on the start square of KRN_currentLevel.levelPointer with
// the starting weapon, health and empty counters.
void KRN_initPlayer();

// Wraps the view angle into 0 ... 1023 and recomputes from it the walking
// vector and the sky scroll.
void KRN_recomputePLayerDirection();

// The item collision map: one bit per square, square (x, y) inside the map.
void KRN_getItemCollisionMapIndex(uint8_t x, uint8_t y, uint16_t *byte, uint8_t *bit);
void KRN_setItemCollisionMapBit(uint8_t x, uint8_t y, uint8_t value);
uint8_t KRN_getItemCollisionMapBit(uint8_t x, uint8_t y);
