// The ten built-in levels, packed at compile time from the sources their
// registry rows name (content/levels/registry.h), and checked against the
// rows' census: a level that holds other than its row says stops the build.
#include <cstddef>
#include <iterator>

#include "content/level_format.h"
#include "content/levels/level_source.h"
#include "content/levels/registry.h"

// Row n of the registry is level n.
constexpr KRN_Level KRN_levels[] = {
    KRN_packLevel(KRN_levelRegistry[0].source), KRN_packLevel(KRN_levelRegistry[1].source),
    KRN_packLevel(KRN_levelRegistry[2].source), KRN_packLevel(KRN_levelRegistry[3].source),
    KRN_packLevel(KRN_levelRegistry[4].source), KRN_packLevel(KRN_levelRegistry[5].source),
    KRN_packLevel(KRN_levelRegistry[6].source), KRN_packLevel(KRN_levelRegistry[7].source),
    KRN_packLevel(KRN_levelRegistry[8].source), KRN_packLevel(KRN_levelRegistry[9].source),
};
static_assert(std::size(KRN_levels) == std::size(KRN_levelRegistry), "a level for every row");

namespace {

// What the rest of the game counts on, proved at compile time.
constexpr bool KRN_sameMap(const KRN_Level &a, const KRN_Level &b) {
  // Whole map bytes are compared, so a square must agree in its tile index and in its property
  // bits. The counter has 16 bits because it must reach 4096.
  for (uint16_t i = 0; i < KRN_MAP_SQUARES; ++i)
    if (a.mapArray[i] != b.mapArray[i]) return false;
  // Equal map bytes alone are not enough: the same index gives another floor or ceiling if the
  // dictionaries differ. All 64 entries are compared, used or not.
  for (uint8_t i = 0; i < KRN_TILE_DICTIONARY_SIZE; ++i)
    if (a.tileDictionary[i] != b.tileDictionary[i]) return false;
  // Header values and elements are left out of the comparison, so two levels with other textures,
  // colours, start or monsters still count as the same map.
  return true;
}

// Level n holds what its row's census says: its door, lift and crusher
// squares and, type by type, its elements; and it plays on the map its row
// names.
constexpr bool KRN_levelAsRegistered(uint8_t n) {
  const KRN_Level &level = KRN_levels[n];
  const KRN_LevelRow &row = KRN_levelRegistry[n];
  if (KRN_countSquares(level, KRN_TILE_PROPERTY_DOOR) != row.census.doors ||
      KRN_countSquares(level, KRN_TILE_PROPERTY_ELEVATOR) != row.census.elevators ||
      KRN_countSquares(level, KRN_TILE_PROPERTY_SQUEEZER) != row.census.squeezers)
    return false;
  for (uint32_t t = 1; t < 256; ++t)
    if (KRN_countElements(level, uint8_t(t)) != KRN_censusCount(row, uint8_t(t))) return false;
  return KRN_sameMap(level, KRN_levels[row.mapOf]);
}
// The first level that differs from its row; the row count if none does.
constexpr size_t KRN_firstLevelNotAsRegistered() {
  uint8_t n = 0;
  while (n < std::size(KRN_levels) && KRN_levelAsRegistered(n)) ++n;
  return n;
}
static_assert(KRN_firstLevelNotAsRegistered() == std::size(KRN_levels),
              "a level differs from its registry row (the number on the left)");

// The dictionaries: level 0 uses entries 0 ... 35, level 5 entries 0 ... 48.
static_assert(KRN_usedTileCount(KRN_levels[0]) == 36);
static_assert(KRN_levels[0].tileDictionary[0] == 0x1F8A &&
              KRN_levels[0].tileDictionary[1] == 0x1F3E &&
              KRN_levels[0].tileDictionary[10] == 0x25AE);
static_assert(KRN_usedTileCount(KRN_levels[5]) == 49);
static_assert(KRN_levels[5].tileDictionary[0] == 0x0A0E &&
              KRN_levels[5].tileDictionary[4] == 0x000E &&
              KRN_levels[5].tileDictionary[6] == 0x2035);

}  // namespace
