// The level registry: one row per level of the game (the menu's "play level"
// 1 ... 10 are rows 0 ... 9), with its source, the census of what it holds,
// the level whose map it plays on, the cards its way to the exit needs in
// order, whether the route pilot walks it to its exit and whether its roofs
// close against the sky. The packing of
// KRN_levels, its compile-time checks, the level check and the playthrough
// take every level from here; a row too many or too few stops the build.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "content/constants.h"
#include "content/level_format.h"
#include "content/levels/level_source.h"

#include "content/levels/level0.h"
#include "content/levels/level1.h"
#include "content/levels/level2.h"
#include "content/levels/level3.h"
#include "content/levels/level4.h"
#include "content/levels/level5.h"

// How many elements of one type a level holds; types it does not name, none.
struct KRN_ElementCount {
  uint8_t type;  // KRN_LEVEL_ELEMENT_*
  uint8_t count;
};

// What a level holds: its moving squares and its elements by type.
struct KRN_LevelCensus {
  uint8_t doors, elevators, squeezers;  // squares with that property
  const KRN_ElementCount *elements;
  size_t elementTypes;
};
template <size_t N>
constexpr KRN_LevelCensus KRN_census(uint8_t doors, uint8_t elevators, uint8_t squeezers,
                                     const KRN_ElementCount (&elements)[N]) {
  return {doors, elevators, squeezers, elements, N};
}
constexpr KRN_LevelCensus KRN_emptyCensus(uint8_t doors, uint8_t elevators, uint8_t squeezers) {
  return {doors, elevators, squeezers, nullptr, 0};
}

// The playthrough of a level (KRN_LevelRow::playthrough).
enum : uint8_t {
  KRN_PLAYTHROUGH_NONE = 0,     // no exit: a level to roam and fight in
  KRN_PLAYTHROUGH_TO_EXIT = 1,  // the route pilot walks it from its start to its exit
};

// The cards a level's way to its exit needs, in the order it reaches them.
constexpr uint8_t KRN_MAX_CARD_ORDER = 3;
struct KRN_CardOrder {
  uint8_t cards[KRN_MAX_CARD_ORDER];  // KRN_LEVEL_ELEMENT_CARD_*, the first one first
  uint8_t count;
};

struct KRN_LevelRow {
  uint8_t number;  // its place in KRN_levels: the row's own index
  const char *name;
  KRN_LevelSource source;
  uint8_t mapOf;  // the level whose map and dictionary it plays on: its own number, or another's
  KRN_LevelCensus census;
  KRN_CardOrder cardOrder;
  uint8_t playthrough;     // KRN_PLAYTHROUGH_*
  uint8_t closedRoofline;  // 1: built round open streets, no roof rises into the sky
};

// clang-format off
inline constexpr KRN_ElementCount KRN_level0Census[] = {
    {KRN_LEVEL_ELEMENT_BARREL, 15},
    {KRN_LEVEL_ELEMENT_HEALTH_PACK, 2},
    {KRN_LEVEL_ELEMENT_BULLET_BOX, 2},
    {KRN_LEVEL_ELEMENT_ROCKET_PACK, 2},
    {KRN_LEVEL_ELEMENT_PLASMA_CELL, 2},
    {KRN_LEVEL_ELEMENT_PLANT, 4},
    {KRN_LEVEL_ELEMENT_EXIT, 1},
    {KRN_LEVEL_ELEMENT_TELEPORT, 3},
    {KRN_LEVEL_ELEMENT_COMPUTER, 2},
    {KRN_LEVEL_ELEMENT_PILLAR, 1},
    {KRN_LEVEL_ELEMENT_INVISIBLE_WALL, 1},
    {KRN_LEVEL_ELEMENT_CARD_RED, 1},
    {KRN_LEVEL_ELEMENT_CARD_GREEN, 1},
    {KRN_LEVEL_ELEMENT_CARD_BLUE, 1},
    {KRN_LEVEL_ELEMENT_LOCK_GREEN, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_WALKER, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_CYCLOPS, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 2},
    {KRN_LEVEL_ELEMENT_MONSTER_PLASMA_CANNON, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_BOSS, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_TANK, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB, 1},
};
inline constexpr KRN_ElementCount KRN_level4Census[] = {
    {KRN_LEVEL_ELEMENT_PILLAR, 2},
    {KRN_LEVEL_ELEMENT_PLANT, 1},
};
inline constexpr KRN_ElementCount KRN_level5Census[] = {
    {KRN_LEVEL_ELEMENT_RUBBLE, 17},        {KRN_LEVEL_ELEMENT_BARREL, 9},
    {KRN_LEVEL_ELEMENT_STREET_LAMP, 10},   {KRN_LEVEL_ELEMENT_TELEPORT, 2},
    {KRN_LEVEL_ELEMENT_PLANT, 2},          {KRN_LEVEL_ELEMENT_COMPUTER, 2},
    {KRN_LEVEL_ELEMENT_INVISIBLE_WALL, 7}, {KRN_LEVEL_ELEMENT_CARD_RED, 1},
    {KRN_LEVEL_ELEMENT_CARD_GREEN, 1},     {KRN_LEVEL_ELEMENT_EXIT, 1},
    {KRN_LEVEL_ELEMENT_LOCK_RED, 1},       {KRN_LEVEL_ELEMENT_LOCK_GREEN, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_TANK, 3},   {KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB, 1},
};
// Levels 6 ... 9: as level 0 with one plant and one swordsman less and no
// computers, pillar or invisible wall.
inline constexpr KRN_ElementCount KRN_level6Census[] = {
    {KRN_LEVEL_ELEMENT_BARREL, 15},
    {KRN_LEVEL_ELEMENT_HEALTH_PACK, 2},
    {KRN_LEVEL_ELEMENT_BULLET_BOX, 2},
    {KRN_LEVEL_ELEMENT_ROCKET_PACK, 2},
    {KRN_LEVEL_ELEMENT_PLASMA_CELL, 2},
    {KRN_LEVEL_ELEMENT_PLANT, 3},
    {KRN_LEVEL_ELEMENT_EXIT, 1},
    {KRN_LEVEL_ELEMENT_TELEPORT, 3},
    {KRN_LEVEL_ELEMENT_CARD_RED, 1},
    {KRN_LEVEL_ELEMENT_CARD_GREEN, 1},
    {KRN_LEVEL_ELEMENT_CARD_BLUE, 1},
    {KRN_LEVEL_ELEMENT_LOCK_GREEN, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_WALKER, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_CYCLOPS, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_PLASMA_CANNON, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_BOSS, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_TANK, 1},
    {KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB, 1},
};

// The sources of the copies: level 0's map with their own header and elements.
inline constexpr KRN_LevelSource KRN_level6Source = KRN_levelSource(
    KRN_level6Header, KRN_level0Tiles, KRN_level0Legend, KRN_level0Map, KRN_level6Elements);

// Level 5's way: the red card opens the hub, the green one the exit wing.
// Level 0's and its copies': the green door closes the exit hall.
inline constexpr KRN_LevelRow KRN_levelRegistry[] = {
    {0, "the city", KRN_levelSource(KRN_level0Header, KRN_level0Tiles, KRN_level0Legend,
                                   KRN_level0Map, KRN_level0Elements),
     0, KRN_census(5, 9, 0, KRN_level0Census),
     {{KRN_LEVEL_ELEMENT_CARD_GREEN}, 1}, KRN_PLAYTHROUGH_TO_EXIT, 1},
    {1, "the arena", KRN_levelSource(KRN_level1Header, KRN_level1Tiles, KRN_level1Legend,
                                 KRN_level1Map, KRN_noElements),
     1, KRN_emptyCensus(0, 0, 0), {{}, 0}, KRN_PLAYTHROUGH_NONE, 0},
    {2, "the yard", KRN_levelSource(KRN_level2Header, KRN_level2Tiles, KRN_level2Legend,
                                   KRN_level2Map, KRN_noElements),
     2, KRN_emptyCensus(0, 0, 0), {{}, 0}, KRN_PLAYTHROUGH_NONE, 0},
    {3, "the hall", KRN_levelSource(KRN_level3Header, KRN_level3Tiles, KRN_level3Legend,
                                   KRN_level3Map, KRN_noElements),
     3, KRN_emptyCensus(0, 0, 0), {{}, 0}, KRN_PLAYTHROUGH_NONE, 0},
    {4, "the offices", KRN_levelSource(KRN_level4Header, KRN_level4Tiles, KRN_level4Legend,
                                   KRN_level4Map, KRN_level4Elements),
     4, KRN_census(4, 0, 0, KRN_level4Census), {{}, 0}, KRN_PLAYTHROUGH_NONE, 0},
    {5, "the ruined district", KRN_levelSource(KRN_level5Header, KRN_level5Tiles, KRN_level5Legend,
                                   KRN_level5Map, KRN_level5Elements),
     5, KRN_census(10, 17, 9, KRN_level5Census),
     {{KRN_LEVEL_ELEMENT_CARD_RED, KRN_LEVEL_ELEMENT_CARD_GREEN}, 2}, KRN_PLAYTHROUGH_TO_EXIT, 1},
    {6, "the city again, 1", KRN_level6Source, 0, KRN_census(5, 9, 0, KRN_level6Census),
     {{KRN_LEVEL_ELEMENT_CARD_GREEN}, 1}, KRN_PLAYTHROUGH_TO_EXIT, 1},
    {7, "the city again, 2", KRN_level6Source, 0, KRN_census(5, 9, 0, KRN_level6Census),
     {{KRN_LEVEL_ELEMENT_CARD_GREEN}, 1}, KRN_PLAYTHROUGH_TO_EXIT, 1},
    {8, "the city again, 3", KRN_level6Source, 0, KRN_census(5, 9, 0, KRN_level6Census),
     {{KRN_LEVEL_ELEMENT_CARD_GREEN}, 1}, KRN_PLAYTHROUGH_TO_EXIT, 1},
    {9, "the city again, 4", KRN_level6Source, 0, KRN_census(5, 9, 0, KRN_level6Census),
     {{KRN_LEVEL_ELEMENT_CARD_GREEN}, 1}, KRN_PLAYTHROUGH_TO_EXIT, 1},
};
// clang-format on

// The census count of element type `type` in a row; 0 for a type it does not name.
constexpr uint32_t KRN_censusCount(const KRN_LevelRow &row, uint8_t type) {
  uint32_t n = 0;
  for (size_t i = 0; i < row.census.elementTypes; ++i)
    if (row.census.elements[i].type == type) n += row.census.elements[i].count;
  return n;
}

// The cards of a row's card order as held-card bits (bit 0 red, 1 green, 2 blue).
constexpr uint8_t KRN_cardOrderBits(const KRN_LevelRow &row) {
  uint8_t bits = 0;
  for (uint8_t i = 0; i < row.cardOrder.count; ++i)
    bits = uint8_t(bits | (1u << (row.cardOrder.cards[i] - KRN_LEVEL_ELEMENT_CARD_RED)));
  return bits;
}

namespace KRN_levelRegistryChecks {
constexpr bool rowsInOrder() {
  for (size_t n = 0; n < std::size(KRN_levelRegistry); ++n) {
    const KRN_LevelRow &row = KRN_levelRegistry[n];
    if (row.number != n || row.mapOf >= std::size(KRN_levelRegistry)) return false;
    if (row.cardOrder.count > KRN_MAX_CARD_ORDER) return false;
    for (uint8_t i = 0; i < row.cardOrder.count; ++i)
      if (row.cardOrder.cards[i] < KRN_LEVEL_ELEMENT_CARD_RED ||
          row.cardOrder.cards[i] > KRN_LEVEL_ELEMENT_CARD_BLUE)
        return false;
  }
  return true;
}
// A level its route is walked through has one exit; one without has none.
constexpr bool exitsAsPlayed() {
  for (const KRN_LevelRow &row : KRN_levelRegistry)
    if (KRN_censusCount(row, KRN_LEVEL_ELEMENT_EXIT) !=
        (row.playthrough == KRN_PLAYTHROUGH_TO_EXIT ? 1u : 0u))
      return false;
  return true;
}
}  // namespace KRN_levelRegistryChecks
static_assert(std::size(KRN_levelRegistry) == KRN_NUMBER_OF_LEVELS,
              "one registry row per level: the game has ten");
static_assert(KRN_levelRegistryChecks::rowsInOrder(), "registry row n is level n");
static_assert(KRN_levelRegistryChecks::exitsAsPlayed(), "a level with an exit is walked to it");
