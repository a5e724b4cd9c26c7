// Loading a built-in level into KRN_currentLevel and placing the player.
#include <cstdio>
#include <cstring>

#include "content/attributes.h"
#include "content/image.h"
#include "content/level_format.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"

KRN_CurrentLevel KRN_currentLevel;
KRN_Player KRN_player;

void KRN_getItemCollisionMapIndex(uint8_t x, uint8_t y, uint16_t *byte, uint8_t *bit) {
  const uint16_t index = uint16_t(y * KRN_MAP_SIZE + x);
  *byte = index / 8;
  *bit = index % 8;
}

void KRN_setItemCollisionMapBit(uint8_t x, uint8_t y, uint8_t value) {
  uint16_t byte;
  uint8_t bit;
  KRN_getItemCollisionMapIndex(x, y, &byte, &bit);
  if (byte >= KRN_ITEM_COLLISION_MAP_BYTES) return;  // not a square of the map
  uint8_t &b = KRN_currentLevel.itemCollisionMap[byte];
  b = uint8_t((b & ~(1u << bit)) | ((value & 1u) << bit));
}

uint8_t KRN_getItemCollisionMapBit(uint8_t x, uint8_t y) {
  uint16_t byte;
  uint8_t bit;
  KRN_getItemCollisionMapIndex(x, y, &byte, &bit);
  if (byte >= KRN_ITEM_COLLISION_MAP_BYTES) return 0;
  return (KRN_currentLevel.itemCollisionMap[byte] >> bit) & 1;
}

// One progress line per step of the set-up.
static void printLine(const char *text) { puts(text); }

// Records a door for every door square, row by row, until the records run
// out; door squares past that stay closed blocks.
static void scanDoors(const KRN_Level *level) {
  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y)
    for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x) {
      uint8_t properties;
      KRN_getMapTile(level, x, y, &properties);
      if (properties == KRN_TILE_PROPERTY_DOOR) {
        KRN_DoorRecord &door = KRN_currentLevel.doorRecords[KRN_currentLevel.doorRecordCount++];
        door.coords[0] = x;
        door.coords[1] = y;
        door.state = KRN_DOOR_INITIAL_STATE;
      }
      if (KRN_currentLevel.doorRecordCount >= KRN_MAX_DOORS) {
        printLine("warning: too many doors!");
        return;
      }
    }
}

static void addMonster(uint8_t slot, uint8_t type, uint8_t x, uint8_t y) {
  // Monsters the record table has no row for cannot be simulated.
  const KRN_MonsterKind *kind = KRN_monsterKindOf(type);
  if (kind == nullptr) {
    printf("warning: element %u has unknown monster type %u!\n", unsigned(slot), unsigned(type));
    return;
  }
  if (KRN_currentLevel.monsterRecordCount >= KRN_MAX_MONSTERS) {
    printLine("warning: too many monsters!");
    return;
  }
  printLine("adding monster");
  KRN_MonsterRecord &monster =
      KRN_currentLevel.monsterRecords[KRN_currentLevel.monsterRecordCount++];
  monster.stateType = KRN_monsterStateType(uint8_t(type - KRN_LEVEL_ELEMENT_MONSTER_WALKER),
                                           KRN_MONSTER_STATE_INACTIVE);
  monster.health =
      KRN_monsterInitialHealth(KRN_monsterAttributeTable[type - KRN_LEVEL_ELEMENT_MONSTER_WALKER]);
  // Quarter squares: the centre lies 128 units off the square's centre.
  monster.coords[0] =
      uint8_t(x * KRN_MONSTER_COORDS_PER_SQUARE + KRN_MONSTER_COORDS_PER_SQUARE / 2);
  monster.coords[1] =
      uint8_t(y * KRN_MONSTER_COORDS_PER_SQUARE + KRN_MONSTER_COORDS_PER_SQUARE / 2);
  if (kind->isBoss()) KRN_currentLevel.bossCount++;
}

static void addLock(const KRN_Level *level, uint8_t type, uint8_t x, uint8_t y) {
  printLine("adding door lock");
  uint8_t properties = KRN_TILE_PROPERTY_NORMAL;
  if (x < KRN_MAP_SIZE && y < KRN_MAP_SIZE) KRN_getMapTile(level, x, y, &properties);
  if (properties != KRN_TILE_PROPERTY_DOOR) {
    printLine("warning: lock not put on door tile!");
    return;
  }
  for (uint8_t i = 0; i < KRN_currentLevel.doorRecordCount; ++i) {
    KRN_DoorRecord &door = KRN_currentLevel.doorRecords[i];
    if (door.coords[0] == x && door.coords[1] == y) {
      door.state |= uint8_t(KRN_lockValue(type) << KRN_DOOR_LOCK_SHIFT);
      return;
    }
  }
  // A door past the last record has no lock to carry: it never opens anyway.
}

static void addItem(uint8_t slot, uint8_t type, uint8_t x, uint8_t y) {
  printLine("adding item");
  KRN_currentLevel.itemRecords[KRN_currentLevel.itemRecordCount++] = slot;  // active bit clear
  if (type == KRN_LEVEL_ELEMENT_TELEPORT) KRN_currentLevel.teleportCount++;
  else if (KRN_itemCollides(type)) KRN_setItemCollisionMapBit(x, y, 1);
}

static void addElements(const KRN_Level *level) {
  for (uint8_t i = 0; i < KRN_MAX_LEVEL_ELEMENTS; ++i) {
    const KRN_LevelElement &element = level->elements[i];
    const uint8_t t = element.type;
    const uint8_t x = element.coords[0], y = element.coords[1];
    if (t == KRN_LEVEL_ELEMENT_NONE) continue;
    if (KRN_isMonsterElement(t)) {
      // A square beyond the map has no place in the quarter-square coordinates.
      if (x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) {
        printf("warning: element %u outside the map at (%u, %u)!\n", unsigned(i), unsigned(x),
               unsigned(y));
        continue;
      }
      addMonster(i, t, x, y);
    } else if (KRN_isLockElement(t)) {
      addLock(level, t, x, y);
    } else {
      if (x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) {
        printf("warning: element %u outside the map at (%u, %u)!\n", unsigned(i), unsigned(x),
               unsigned(y));
        continue;
      }
      addItem(i, t, x, y);
    }
  }
}

void KRN_setAndInitLevel(const KRN_Level *level) {
  printLine("setting and initializing level");
  // Every level start replays the same random sequence.
  KRN_game.currentRandom = 0;
  // Nothing of the previous level survives, not even past the record counts.
  memset(&KRN_currentLevel, 0, sizeof(KRN_currentLevel));

  KRN_currentLevel.backgroundImage = level->backgroundImage;
  KRN_currentLevel.levelPointer = level;
  KRN_currentLevel.bossCount = 0;
  KRN_currentLevel.floorColor = level->floorColor;
  KRN_currentLevel.ceilingColor = level->ceilingColor;
  for (uint8_t i = 0; i < 7; ++i)
    KRN_currentLevel.textures[i] = KRN_wallTextures[level->textureIndices[i] & 15];

  printLine("initializing doors");
  KRN_currentLevel.doorRecordCount = 0;
  KRN_currentLevel.checkedDoorIndex = 0;
  KRN_currentLevel.projectileRecordCount = 0;
  KRN_currentLevel.teleportCount = 0;
  KRN_currentLevel.mapRevealMask = 0xFFFF;  // every region counts as seen
  scanDoors(level);

  printLine("initializing level elements");
  KRN_currentLevel.itemRecordCount = 0;
  KRN_currentLevel.checkedItemIndex = 0;
  KRN_currentLevel.monsterRecordCount = 0;
  KRN_currentLevel.checkedMonsterIndex = 0;
  memset(KRN_currentLevel.itemCollisionMap, 0, sizeof(KRN_currentLevel.itemCollisionMap));
  addElements(level);

  KRN_currentLevel.timeStart = KRN_gameClockMs();
  KRN_currentLevel.frameStart = KRN_game.frame;
  KRN_game.spriteAnimationFrame = 0;

  KRN_initPlayer();
  KRN_keepViewTables();  // the shading's tables of this level's pictures and sky
}

void KRN_recomputePLayerDirection() {
  // The engine's wrap, as for every angle: a negative one lands one unit
  // below its true remainder.
  const GLK_Unit a = GLK_wrap(KRN_player.camera.direction, GLK_SQUARE_UNITS);
  KRN_player.camera.direction = a;
  KRN_player.direction.x = GLK_cos(a) * KRN_PLAYER_MOVE_UNITS_PER_FRAME / GLK_SQUARE_UNITS;
  KRN_player.direction.y = -GLK_sin(a) * KRN_PLAYER_MOVE_UNITS_PER_FRAME / GLK_SQUARE_UNITS;
  KRN_game.backgroundScroll = uint16_t(a * 4800 / 1024);
}

// How far back the player's frame stamps lie at a level start: longer than
// the hurt and pick-up frames and the longest cool-down last, so a level
// starts with no border, recoil or muzzle flash showing and every weapon
// ready. The stamps are unsigned and only ever read as frame - stamp, which
// wraps back to this distance also when the stamp lies below frame 0.
constexpr uint32_t KRN_START_STAMP_AGE = 256;
static_assert(KRN_START_STAMP_AGE > KRN_INDICATION_FRAMES);
static_assert(KRN_START_STAMP_AGE > KRN_weaponCooldown(0xFF));

void KRN_initPlayer() {
  const KRN_Level *level = KRN_currentLevel.levelPointer;
  // A fresh record: no fall or jump carries over from the previous level.
  memset(&KRN_player, 0, sizeof(KRN_player));
  GLK_initCamera(&KRN_player.camera);
  KRN_player.camera.resolution.x = KRN_SCREEN_RESOLUTION_X;
  KRN_player.camera.resolution.y = KRN_VIEW_RESOLUTION_Y;

  const uint8_t sx = level->playerStart[0], sy = level->playerStart[1], sd = level->playerStart[2];
  KRN_player.camera.position = {KRN_squareCenter(sx), KRN_squareCenter(sy)};
  // The eye starts on the floor; the first step raises it to standing height.
  KRN_player.camera.height = KRN_floorHeightAt(sx, sy);
  KRN_player.camera.direction = sd * 4;
  KRN_player.squarePosition[0] = int8_t(sx < KRN_MAP_SIZE ? sx : 0);
  KRN_player.squarePosition[1] = int8_t(sy < KRN_MAP_SIZE ? sy : 0);
  KRN_recomputePLayerDirection();

  KRN_player.verticalSpeed = 0;
  KRN_player.previousVerticalSpeed = 0;
  KRN_player.headBobFrame = 0;
  KRN_player.weapon = KRN_WEAPON_MACHINE_GUN;
  KRN_player.health = KRN_PLAYER_START_HEALTH;
  const uint32_t longAgo = KRN_game.frame - KRN_START_STAMP_AGE;
  KRN_player.weaponCooldownStartFrame = longAgo;
  KRN_player.lastHurtFrame = longAgo;
  KRN_player.lastItemTakenFrame = longAgo;
  for (uint8_t &ammo : KRN_player.ammo) ammo = 0;
  KRN_player.cards = 0;
  KRN_player.justTeleported = 0;
}
