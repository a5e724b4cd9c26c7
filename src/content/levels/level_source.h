// The readable form of a built-in level and the compile-time packer that
// turns it into a KRN_Level.
//
// A level source is:
//   - a tile dictionary written as fields (floor, floor texture, ceiling,
//     ceiling texture), one row per entry;
//   - a legend: which map character stands for which dictionary entry and
//     square property (normal, elevator, squeezer, door);
//   - the map: 64 rows of 64 characters, row 0 first, column 0 at the left;
//   - the elements: a second 64 x 64 grid on which a letter of
//     KRN_elementLegend puts an element on that square ('.' is nothing);
//     the slots are filled in reading order, row by row;
//   - the header: textures, door texture, colours, start and sky.
// Every mistake the packer can see (a row of the wrong length, a character
// without a legend entry, a lock off a door, an elevator without travel, too
// many doors, elements or monsters) stops the build in KRN_packLevel.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "content/constants.h"
#include "content/level_format.h"
#include "content/monster_kinds.h"

// One tile dictionary entry by its fields. Heights count in quarter squares;
// ceiling 31 is open sky on normal and door squares; on elevator and squeezer
// squares the ceiling field is the travel height.
struct KRN_TileSource {
  uint8_t floor;
  uint8_t floorTexture;
  uint8_t ceiling;
  uint8_t ceilingTexture;
};

// One map character: the dictionary entry and the square property it stands for.
struct KRN_LegendEntry {
  char symbol;
  uint8_t tile;
  uint8_t property;
};

// One element character of the element grid.
struct KRN_ElementLegendEntry {
  char symbol;
  uint8_t type;
};

// The values of the level record that are not map, dictionary or elements.
struct KRN_LevelHeader {
  uint8_t textureIndices[7];
  uint8_t doorTextureIndex;
  uint8_t floorColor;
  uint8_t ceilingColor;
  uint8_t playerStart[3];  // column x, row y, direction d
  uint8_t backgroundImage;
};

// The element letters shared by all levels: each item kind's and each
// monster kind's, from their rows.
constexpr auto KRN_makeElementLegend() {
  std::array<KRN_ElementLegendEntry, KRN_ITEM_KIND_COUNT + KRN_MONSTER_TYPE_COUNT> legend{};
  size_t n = 0;
  for (uint8_t i = 0; i < KRN_ITEM_KIND_COUNT; ++i)
    legend[n++] = {KRN_itemKinds[i].legendLetter, uint8_t(i + 1)};
  for (uint8_t i = 0; i < KRN_MONSTER_TYPE_COUNT; ++i)
    legend[n++] = {KRN_monsterKinds[i].legendLetter, KRN_monsterElementCode(i)};
  return legend;
}
constexpr auto KRN_elementLegend = KRN_makeElementLegend();
constexpr char KRN_NO_ELEMENT_SYMBOL = '.';

// Every letter names one element, and none is the empty square's.
constexpr bool KRN_legendLettersDistinct() {
  for (size_t i = 0; i < KRN_elementLegend.size(); ++i) {
    if (KRN_elementLegend[i].symbol == KRN_NO_ELEMENT_SYMBOL) return false;
    for (size_t j = i + 1; j < KRN_elementLegend.size(); ++j)
      if (KRN_elementLegend[i].symbol == KRN_elementLegend[j].symbol) return false;
  }
  return true;
}
static_assert(KRN_legendLettersDistinct(), "two elements share a legend letter");

// A grid of text rows, one per map row.
typedef const char *const KRN_GridSource[KRN_MAP_SIZE];

// The element grid of a level without elements.
constexpr const char *KRN_EMPTY_ROW =
    "................................................................";
constexpr KRN_GridSource KRN_noElements = {
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
    KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW, KRN_EMPTY_ROW,
};

// Compile-time failures. Reaching one of these inside KRN_packLevel is not a
// constant expression, so the build stops and the compiler names the function,
// which names the mistake.
inline void KRN_levelSourceError_rowNot64Characters() {}
inline void KRN_levelSourceError_mapCharacterWithoutLegend() {}
inline void KRN_levelSourceError_legendTileOutsideDictionary() {}
inline void KRN_levelSourceError_badProperty() {}
inline void KRN_levelSourceError_fieldOutOfRange() {}
inline void KRN_levelSourceError_movingSquareWithoutTravel() {}
inline void KRN_levelSourceError_elementCharacterWithoutLegend() {}
inline void KRN_levelSourceError_tooManyElements() {}
inline void KRN_levelSourceError_tooManyMonsters() {}
inline void KRN_levelSourceError_lockNotOnDoor() {}
inline void KRN_levelSourceError_tooManyDoors() {}
inline void KRN_levelSourceError_startOutsideMap() {}

// Fails the build (through a non-constexpr call) when condition is false.
#define KRN_LEVEL_SOURCE_REQUIRE(condition, error)    \
  do {                                                \
    if (!(condition)) KRN_levelSourceError_##error(); \
  } while (0)

// Reads the 64 characters of grid row y.
constexpr char KRN_gridCharacter(KRN_GridSource &grid, uint8_t x, uint8_t y) { return grid[y][x]; }

consteval void KRN_checkGrid(KRN_GridSource &grid) {
  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y) {
    uint32_t length = 0;
    while (grid[y][length] != '\0') ++length;
    KRN_LEVEL_SOURCE_REQUIRE(length == KRN_MAP_SIZE, rowNot64Characters);
  }
}

// One level's source, as its registry row names it: the header, the tile
// dictionary and its legend, the map and the element grid.
struct KRN_LevelSource {
  const KRN_LevelHeader *header;
  const KRN_TileSource *tiles;
  size_t tileCount;
  const KRN_LegendEntry *legend;
  size_t legendCount;
  KRN_GridSource *map;
  KRN_GridSource *elements;
};

// The source of a level from its parts; the dictionary and the legend give
// their own lengths.
template <size_t TileCount, size_t LegendCount>
constexpr KRN_LevelSource KRN_levelSource(const KRN_LevelHeader &header,
                                          const KRN_TileSource (&tiles)[TileCount],
                                          const KRN_LegendEntry (&legend)[LegendCount],
                                          KRN_GridSource &map, KRN_GridSource &elements) {
  static_assert(TileCount <= KRN_TILE_DICTIONARY_SIZE, "tile dictionary has more than 64 entries");
  return {&header, tiles, TileCount, legend, LegendCount, &map, &elements};
}

// Packs one level source into the record the game reads.
consteval KRN_Level KRN_packLevel(const KRN_LevelSource &source) {
  const KRN_LevelHeader &header = *source.header;
  const KRN_TileSource *tiles = source.tiles;
  const size_t TileCount = source.tileCount;
  const KRN_LegendEntry *legend = source.legend;
  const size_t LegendCount = source.legendCount;
  KRN_GridSource &map = *source.map;
  KRN_GridSource &elements = *source.elements;
  KRN_LEVEL_SOURCE_REQUIRE(TileCount <= KRN_TILE_DICTIONARY_SIZE, fieldOutOfRange);
  KRN_Level level{};

  for (size_t t = 0; t < TileCount; ++t) {
    const KRN_TileSource &s = tiles[t];
    KRN_LEVEL_SOURCE_REQUIRE(
        s.floor <= 31 && s.ceiling <= 31 && s.floorTexture <= 7 && s.ceilingTexture <= 7,
        fieldOutOfRange);
    level.tileDictionary[t] =
        KRN_makeTileDefinition(s.floor, s.floorTexture, s.ceiling, s.ceilingTexture);
  }
  for (size_t l = 0; l < LegendCount; ++l) {
    KRN_LEVEL_SOURCE_REQUIRE(legend[l].tile < TileCount, legendTileOutsideDictionary);
    const uint8_t property = legend[l].property;
    KRN_LEVEL_SOURCE_REQUIRE((property & ~KRN_TILE_PROPERTY_MASK) == 0, badProperty);
    // Elevators and squeezers move over their ceiling field: it may not be 0.
    if (property == KRN_TILE_PROPERTY_ELEVATOR || property == KRN_TILE_PROPERTY_SQUEEZER)
      KRN_LEVEL_SOURCE_REQUIRE(tiles[legend[l].tile].ceiling != 0, movingSquareWithoutTravel);
  }

  KRN_checkGrid(map);
  KRN_checkGrid(elements);
  uint32_t doors = 0;
  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y)
    for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x) {
      const char c = KRN_gridCharacter(map, x, y);
      size_t l = 0;
      while (l < LegendCount && legend[l].symbol != c) ++l;
      KRN_LEVEL_SOURCE_REQUIRE(l < LegendCount, mapCharacterWithoutLegend);
      level.mapArray[y * KRN_MAP_SIZE + x] = uint8_t(legend[l].tile | legend[l].property);
      if (legend[l].property == KRN_TILE_PROPERTY_DOOR) ++doors;
    }
  KRN_LEVEL_SOURCE_REQUIRE(doors <= KRN_MAX_DOORS, tooManyDoors);

  uint32_t count = 0, monsters = 0;
  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y)
    for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x) {
      const char c = KRN_gridCharacter(elements, x, y);
      if (c == KRN_NO_ELEMENT_SYMBOL) continue;
      size_t e = 0;
      while (e < std::size(KRN_elementLegend) && KRN_elementLegend[e].symbol != c) ++e;
      KRN_LEVEL_SOURCE_REQUIRE(e < std::size(KRN_elementLegend), elementCharacterWithoutLegend);
      KRN_LEVEL_SOURCE_REQUIRE(count < KRN_MAX_LEVEL_ELEMENTS, tooManyElements);
      const uint8_t type = KRN_elementLegend[e].type;
      if (KRN_isMonsterElement(type)) ++monsters;
      if (KRN_isLockElement(type))
        KRN_LEVEL_SOURCE_REQUIRE((level.mapArray[y * KRN_MAP_SIZE + x] & KRN_TILE_PROPERTY_MASK) ==
                                     KRN_TILE_PROPERTY_DOOR,
                                 lockNotOnDoor);
      level.elements[count].type = type;
      level.elements[count].coords[0] = x;
      level.elements[count].coords[1] = y;
      ++count;
    }
  KRN_LEVEL_SOURCE_REQUIRE(monsters <= KRN_MAX_MONSTERS, tooManyMonsters);

  for (uint8_t i = 0; i < 7; ++i) level.textureIndices[i] = header.textureIndices[i];
  level.doorTextureIndex = header.doorTextureIndex;
  level.floorColor = header.floorColor;
  level.ceilingColor = header.ceilingColor;
  KRN_LEVEL_SOURCE_REQUIRE(
      header.playerStart[0] < KRN_MAP_SIZE && header.playerStart[1] < KRN_MAP_SIZE,
      startOutsideMap);
  for (uint8_t i = 0; i < 3; ++i) level.playerStart[i] = header.playerStart[i];
  level.backgroundImage = header.backgroundImage;
  return level;
}

// The same from its parts.
template <size_t TileCount, size_t LegendCount>
consteval KRN_Level KRN_packLevel(const KRN_LevelHeader &header,
                                  const KRN_TileSource (&tiles)[TileCount],
                                  const KRN_LegendEntry (&legend)[LegendCount], KRN_GridSource &map,
                                  KRN_GridSource &elements) {
  return KRN_packLevel(KRN_levelSource(header, tiles, legend, map, elements));
}

// Counts of a packed level, for the compile-time checks of the content.
constexpr uint32_t KRN_countElements(const KRN_Level &level, uint8_t type) {
  uint32_t n = 0;
  for (const KRN_LevelElement &e : level.elements) n += e.type == type;
  return n;
}

constexpr uint32_t KRN_countSquares(const KRN_Level &level, uint8_t property) {
  uint32_t n = 0;
  for (uint8_t b : level.mapArray) n += (b & KRN_TILE_PROPERTY_MASK) == property;
  return n;
}

// 1 + the highest dictionary entry any square uses.
constexpr uint32_t KRN_usedTileCount(const KRN_Level &level) {
  uint32_t n = 0;
  for (uint8_t b : level.mapArray)
    if (uint32_t(b & KRN_TILE_INDEX_MASK) + 1 > n) n = uint32_t(b & KRN_TILE_INDEX_MASK) + 1;
  return n;
}
