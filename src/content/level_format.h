// The built-in level format: a 64 x 64 grid of squares naming tile
// definitions, plus up to 128 placed elements (items, door locks, monsters).
// Everything reads squares through KRN_getMapTile.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "content/constants.h"

// One tile definition, 16 bits:
//   bits 0-4   floor height field (floor at field * 256 units)
//   bits 5-7   floor texture (0 ... 6 one of the level's textures, 7 none)
//   bits 8-12  ceiling field (ceiling at floor + field * 256; 31 = no ceiling;
//              travel height on elevators and squeezers)
//   bits 13-15 ceiling texture
typedef uint16_t KRN_TileDefinition;

// Map byte: bits 0-5 tile index, bits 6-7 the square property.
constexpr uint8_t KRN_TILE_INDEX_MASK = 0x3F;
constexpr uint8_t KRN_TILE_PROPERTY_MASK = 0xC0;
enum : uint8_t {
  KRN_TILE_PROPERTY_NORMAL = 0x00,
  KRN_TILE_PROPERTY_ELEVATOR = 0x40,  // floor moves, no ceiling
  KRN_TILE_PROPERTY_SQUEEZER = 0x80,  // ceiling moves
  KRN_TILE_PROPERTY_DOOR = 0xC0,      // floor lowered by the square's door record
};

// Texture value that draws nothing on a face and lets the sky show through.
constexpr uint8_t KRN_TRANSPARENT_TEXTURE = 7;
// Field value of a ceiling that is not there.
constexpr uint8_t KRN_NO_CEILING_FIELD = 31;
// Heights in a tile definition count in quarter squares.
constexpr int32_t KRN_TILE_HEIGHT_STEP = 256;

// Packs a tile definition from its four fields (for building level content).
constexpr KRN_TileDefinition KRN_makeTileDefinition(uint8_t floorField, uint8_t floorTexture,
                                                    uint8_t ceilingField, uint8_t ceilingTexture) {
  return KRN_TileDefinition((floorField & 0x1F) | ((floorTexture & 7) << 5) |
                            ((ceilingField & 0x1F) << 8) | ((ceilingTexture & 7) << 13));
}

// Every square outside the map: a solid untextured wall 7936 units high whose
// ceiling lies on its floor.
constexpr KRN_TileDefinition KRN_OUTSIDE_TILE =
    KRN_makeTileDefinition(31, KRN_TRANSPARENT_TEXTURE, 0, KRN_TRANSPARENT_TEXTURE);
static_assert(KRN_OUTSIDE_TILE == 0xE0FF);

constexpr uint16_t KRN_MAP_SQUARES = uint16_t(KRN_MAP_SIZE) * KRN_MAP_SIZE;
constexpr uint8_t KRN_TILE_DICTIONARY_SIZE = 64;

typedef uint8_t KRN_MapArray[KRN_MAP_SQUARES];  // byte y * 64 + x
typedef KRN_TileDefinition KRN_TileDictionary[KRN_TILE_DICTIONARY_SIZE];

// Element type codes: items and locks from 1 on, one per row of
// KRN_itemKinds (content/item_kinds.h); monsters from 32 on, one per row of
// KRN_monsterKinds (content/monster_kinds.h), which give every kind's facts.
// The names here are the codes the game's code asks for by name.
enum : uint8_t {
  KRN_LEVEL_ELEMENT_NONE = 0,
  KRN_LEVEL_ELEMENT_BARREL = 1,
  KRN_LEVEL_ELEMENT_HEALTH_PACK = 2,
  KRN_LEVEL_ELEMENT_BULLET_BOX = 3,
  KRN_LEVEL_ELEMENT_ROCKET_PACK = 4,
  KRN_LEVEL_ELEMENT_PLASMA_CELL = 5,
  KRN_LEVEL_ELEMENT_PLANT = 6,
  KRN_LEVEL_ELEMENT_EXIT = 7,
  KRN_LEVEL_ELEMENT_TELEPORT = 8,
  KRN_LEVEL_ELEMENT_COMPUTER = 9,
  KRN_LEVEL_ELEMENT_PILLAR = 10,
  KRN_LEVEL_ELEMENT_RUBBLE = 11,
  KRN_LEVEL_ELEMENT_STREET_LAMP = 12,
  KRN_LEVEL_ELEMENT_CARD_RED = 13,
  KRN_LEVEL_ELEMENT_CARD_GREEN = 14,
  KRN_LEVEL_ELEMENT_CARD_BLUE = 15,
  KRN_LEVEL_ELEMENT_LOCK_RED = 16,  // locks in the order of the cards, see KRN_lockValue
  KRN_LEVEL_ELEMENT_LOCK_GREEN = 17,
  KRN_LEVEL_ELEMENT_LOCK_BLUE = 18,
  KRN_LEVEL_ELEMENT_INVISIBLE_WALL = 19,  // no sprite, blocks movement and shots
  KRN_LEVEL_ELEMENT_MONSTER_WALKER = 32,  // the first monster kind: kind row type - 32
  KRN_LEVEL_ELEMENT_MONSTER_CYCLOPS = 33,
  KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN = 34,
  KRN_LEVEL_ELEMENT_MONSTER_PLASMA_CANNON = 35,
  KRN_LEVEL_ELEMENT_MONSTER_BOSS = 36,
  KRN_LEVEL_ELEMENT_MONSTER_TANK = 37,
  KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB = 38,
};

// One placed element: its type (0 = empty slot) and its square.
struct KRN_LevelElement {
  uint8_t type;
  uint8_t coords[2];  // column x, row y
};
static_assert(sizeof(KRN_LevelElement) == 3);
static_assert(offsetof(KRN_LevelElement, type) == 0 && offsetof(KRN_LevelElement, coords) == 1);

// One built-in level: 4622 bytes, no padding, 16-bit words little-endian.
struct KRN_Level {
  KRN_MapArray mapArray;
  KRN_TileDictionary tileDictionary;
  uint8_t textureIndices[7];  // texture value -> one of the 16 built-in wall textures
  uint8_t doorTextureIndex;   // built-in wall texture on the moving faces of doors
  uint8_t floorColor;         // palette index of every floor surface
  uint8_t ceilingColor;       // palette index of every ceiling surface
  uint8_t playerStart[3];     // column x, row y, direction d (angle d * 4)
  uint8_t backgroundImage;    // which of the 3 sky images
  KRN_LevelElement elements[KRN_MAX_LEVEL_ELEMENTS];
};
static_assert(sizeof(KRN_Level) == 4622, "KRN_Level must be exactly 4622 bytes");
static_assert(offsetof(KRN_Level, mapArray) == 0);
static_assert(offsetof(KRN_Level, tileDictionary) == 4096);
static_assert(offsetof(KRN_Level, textureIndices) == 4224);
static_assert(offsetof(KRN_Level, doorTextureIndex) == 4231);
static_assert(offsetof(KRN_Level, floorColor) == 4232);
static_assert(offsetof(KRN_Level, ceilingColor) == 4233);
static_assert(offsetof(KRN_Level, playerStart) == 4234);
static_assert(offsetof(KRN_Level, backgroundImage) == 4237);
static_assert(offsetof(KRN_Level, elements) == 4238);
// The tile dictionary is stored as native words: the format is little-endian.
static_assert(std::endian::native == std::endian::little);

// The ten built-in levels; level n of the game is element n.
extern const KRN_Level KRN_levels[KRN_NUMBER_OF_LEVELS];

// The tile definition of square (x, y) and its property (0x00, 0x40, 0x80 or
// 0xC0) in *properties. Squares outside the map are KRN_OUTSIDE_TILE with the
// normal property; nothing outside the map array is ever read.
inline KRN_TileDefinition KRN_getMapTile(const KRN_Level *level, int16_t x, int16_t y,
                                         uint8_t *properties) {
  if (x < 0 || x >= KRN_MAP_SIZE || y < 0 || y >= KRN_MAP_SIZE) {
    *properties = KRN_TILE_PROPERTY_NORMAL;
    return KRN_OUTSIDE_TILE;
  }
  const uint8_t b = level->mapArray[y * KRN_MAP_SIZE + x];
  *properties = b & KRN_TILE_PROPERTY_MASK;
  return level->tileDictionary[b & KRN_TILE_INDEX_MASK];
}

// The kinds of element, as the set-up and the game tell them apart.
constexpr bool KRN_isMonsterElement(uint8_t type) { return type > 31; }
constexpr bool KRN_isLockElement(uint8_t type) {
  return type >= KRN_LEVEL_ELEMENT_LOCK_RED && type <= KRN_LEVEL_ELEMENT_LOCK_BLUE;
}
// Lock value of a lock element: 1 red, 2 green, 3 blue; 0 is no lock.
constexpr uint8_t KRN_lockValue(uint8_t lockType) {
  return uint8_t(lockType - KRN_LEVEL_ELEMENT_LOCK_RED + 1);
}
constexpr bool KRN_isItemElement(uint8_t type) {
  return type >= 1 && type <= 31 && !KRN_isLockElement(type);
}

// The item kinds, whose rows give the collision test and the pick-ups.
#include "content/item_kinds.h"
