// The ten built-in levels, packed at compile time from the readable sources
// in content/levels/. Levels 6 ... 9 are four copies on the map of level 0
// with their own element list.
#include "content/level_format.h"
#include "content/levels/level_source.h"

#include "content/levels/level0.h"
#include "content/levels/level1.h"
#include "content/levels/level2.h"
#include "content/levels/level3.h"
#include "content/levels/level4.h"
#include "content/levels/level5.h"

namespace {

// Turns the separate sources of each level (header, tile list, legend, map and elements) into one
// fixed-size KRN_Level constant, then checks the results and lays them out in the table the game
// reads. The work is done in constant expressions, so no packing is left for start-up, and a
// failed check stops the build. The checks pin squares, dictionary entries, elements and start
// positions, so a deliberate change to a level source may need the matching number changed here
// too. The table at the end copies the finished constants, and a level's place in it is its number
// in the game.
constexpr KRN_Level KRN_level0 = KRN_packLevel(KRN_level0Header, KRN_level0Tiles, KRN_level0Legend,
                                               KRN_level0Map, KRN_level0Elements);
// Takes the tiles, legend and map of level 0 and brings only its own header and elements. An edit
// to level 0's map therefore reaches this level as well, and its element squares must still make
// sense on the changed map.
constexpr KRN_Level KRN_level6 = KRN_packLevel(KRN_level6Header, KRN_level0Tiles, KRN_level0Legend,
                                               KRN_level0Map, KRN_level6Elements);
// Levels 1, 2 and 3 all pass KRN_noElements; the checks below prove that their element slots stay
// empty.
constexpr KRN_Level KRN_level1 = KRN_packLevel(KRN_level1Header, KRN_level1Tiles, KRN_level1Legend,
                                               KRN_level1Map, KRN_noElements);
constexpr KRN_Level KRN_level2 = KRN_packLevel(KRN_level2Header, KRN_level2Tiles, KRN_level2Legend,
                                               KRN_level2Map, KRN_noElements);
constexpr KRN_Level KRN_level3 = KRN_packLevel(KRN_level3Header, KRN_level3Tiles, KRN_level3Legend,
                                               KRN_level3Map, KRN_noElements);
constexpr KRN_Level KRN_level4 = KRN_packLevel(KRN_level4Header, KRN_level4Tiles, KRN_level4Legend,
                                               KRN_level4Map, KRN_level4Elements);
constexpr KRN_Level KRN_level5 = KRN_packLevel(KRN_level5Header, KRN_level5Tiles, KRN_level5Legend,
                                               KRN_level5Map, KRN_level5Elements);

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

// Counts the filled slots by going through the whole element array, so an empty slot between two
// filled ones does no harm. Each comparison adds 0 or 1. Items, locks, monsters and invisible
// walls all count alike.
constexpr uint32_t KRN_countUsed(const KRN_Level &level) {
  uint32_t n = 0;
  for (const KRN_LevelElement &e : level.elements) n += e.type != KRN_LEVEL_ELEMENT_NONE;
  return n;
}

// Door, lift and crusher squares of each map.
static_assert(KRN_countSquares(KRN_level0, KRN_TILE_PROPERTY_DOOR) == 5);
// With the 5 doors above this makes 14 special squares, which leaves 4096 - 14 = 4082 normal ones.
static_assert(KRN_countSquares(KRN_level0, KRN_TILE_PROPERTY_ELEVATOR) == 9);
// The zero is checked too, so that a squeezer square cannot slip into this map, which levels 6 ...
// 9 share.
static_assert(KRN_countSquares(KRN_level0, KRN_TILE_PROPERTY_SQUEEZER) == 0);
// Only the doors of level 4 are pinned; its elevator and squeezer squares have no check here.
static_assert(KRN_countSquares(KRN_level4, KRN_TILE_PROPERTY_DOOR) == 4);
static_assert(KRN_countSquares(KRN_level5, KRN_TILE_PROPERTY_DOOR) == 10);
static_assert(KRN_countSquares(KRN_level5, KRN_TILE_PROPERTY_ELEVATOR) == 17);
// Level 5 has all three kinds: 10 + 17 + 9 = 36 special squares, and 4060 normal ones.
static_assert(KRN_countSquares(KRN_level5, KRN_TILE_PROPERTY_SQUEEZER) == 9);
// A square has exactly one property, so 4096 normal squares rule out doors, elevators and
// squeezers in a single check. The same holds for levels 2 and 3 below.
static_assert(KRN_countSquares(KRN_level1, KRN_TILE_PROPERTY_NORMAL) == KRN_MAP_SQUARES);
static_assert(KRN_countSquares(KRN_level2, KRN_TILE_PROPERTY_NORMAL) == KRN_MAP_SQUARES);
static_assert(KRN_countSquares(KRN_level3, KRN_TILE_PROPERTY_NORMAL) == KRN_MAP_SQUARES);

// The dictionaries: level 0 uses entries 0 ... 35, level 5 entries 0 ... 48.
static_assert(KRN_usedTileCount(KRN_level0) == 36);
// Pins the packing of the bit fields as well as the order of the entries, which matters because
// map bytes store entry numbers. 0x1F8A has floor field 10 (height 2560), floor texture 4 and
// ceiling field 31, which is no ceiling. 0x25AE has floor field 14 (3584), floor texture 5,
// ceiling field 5 (1280 above the floor, at 4864) and ceiling texture 1.
static_assert(KRN_level0.tileDictionary[0] == 0x1F8A && KRN_level0.tileDictionary[1] == 0x1F3E &&
              KRN_level0.tileDictionary[10] == 0x25AE);
// A map byte has six bits for the entry number, so 64 is the limit; level 5 has 15 entries left.
static_assert(KRN_usedTileCount(KRN_level5) == 49);
// 0x0A0E has its floor at 14 * 256 = 3584 and ceiling field 10, which is 2560 above it on a normal
// square. 0x000E has the same floor but ceiling field 0, so there the ceiling lies on the floor
// and leaves no room between them. 0x2035 has floor field 21 (5376), floor texture 1, ceiling
// field 0 and ceiling texture 1.
static_assert(KRN_level5.tileDictionary[0] == 0x0A0E && KRN_level5.tileDictionary[4] == 0x000E &&
              KRN_level5.tileDictionary[6] == 0x2035);

// Elements: none in levels 1 ... 3, the fixed counts elsewhere.
static_assert(KRN_countUsed(KRN_level1) == 0 && KRN_countUsed(KRN_level2) == 0 &&
              KRN_countUsed(KRN_level3) == 0);
// The sum is written as items + locks + monsters: 47 of the 128 slots. When an element is added,
// raise the term of its kind; the counts by type below catch a swap that leaves the total
// unchanged.
static_assert(KRN_countUsed(KRN_level0) == 38 + 1 + 8);
static_assert(KRN_countElements(KRN_level0, KRN_LEVEL_ELEMENT_BARREL) == 15);
static_assert(KRN_countElements(KRN_level0, KRN_LEVEL_ELEMENT_TELEPORT) == 3);
// This is the single lock in the sum above, so level 0 has no red or blue one.
static_assert(KRN_countElements(KRN_level0, KRN_LEVEL_ELEMENT_LOCK_GREEN) == 1);
static_assert(KRN_countElements(KRN_level0, KRN_LEVEL_ELEMENT_MONSTER_BOSS) == 1);
static_assert(KRN_countElements(KRN_level0, KRN_LEVEL_ELEMENT_EXIT) == 1);
static_assert(KRN_countUsed(KRN_level4) == 3);
// Two of the three elements are pillars; the type of the third is not pinned.
static_assert(KRN_countElements(KRN_level4, KRN_LEVEL_ELEMENT_PILLAR) == 2);
// 52 items, 2 locks and 4 monsters fill 58 slots, which leaves 70 free.
static_assert(KRN_countUsed(KRN_level5) == 52 + 2 + 4);
// Rubble, street lamps and invisible walls all occupy their square (see KRN_COLLIDING_ITEMS_MASK),
// so these three counts cover 17 + 10 + 7 = 34 blocked squares of the level.
static_assert(KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_RUBBLE) == 17);
static_assert(KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_STREET_LAMP) == 10);
// Invisible walls have no sprite, so one lost or added by mistake would be hard to notice in play.
// They count as items, not as a kind of their own.
static_assert(KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_INVISIBLE_WALL) == 7);
// One red and one green lock make up the 2 in the sum above, so there is no blue lock in this
// level.
static_assert(KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_LOCK_RED) == 1 &&
              KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_LOCK_GREEN) == 1);
// Three of the four monsters are tanks; the fourth is counted only in the total.
static_assert(KRN_countElements(KRN_level5, KRN_LEVEL_ELEMENT_MONSTER_TANK) == 3);
// 41 slots, six fewer than level 0 has on the same map: five items and one monster less.
static_assert(KRN_countUsed(KRN_level6) == 33 + 1 + 7);
// These three types all block their square, so the level has no obstacles of these kinds. The
// check also fails if an element list containing any of them is passed to this level by mistake.
static_assert(KRN_countElements(KRN_level6, KRN_LEVEL_ELEMENT_COMPUTER) == 0 &&
              KRN_countElements(KRN_level6, KRN_LEVEL_ELEMENT_PILLAR) == 0 &&
              KRN_countElements(KRN_level6, KRN_LEVEL_ELEMENT_INVISIBLE_WALL) == 0);

// Levels 6 ... 9 play on level 0's map; level 3 and they start at (8, 19).
static_assert(KRN_sameMap(KRN_level0, KRN_level6));
// Only column and row are checked; the direction in playerStart[2] may change freely. One check
// serves levels 6 ... 9, since all four are copies of this constant.
static_assert(KRN_level6.playerStart[0] == 8 && KRN_level6.playerStart[1] == 19);
// Level 3 has a map of its own, so its start square is a separate value that merely has to agree
// with the one above.
static_assert(KRN_level3.playerStart[0] == 8 && KRN_level3.playerStart[1] == 19);

}  // namespace

// The position is the level number, so entries must not be reordered. Levels 6 ... 9 are four full
// copies, not references, and the table takes 10 * 4622 = 46220 bytes. To make one of them differ,
// give it a packed constant of its own and name that here. The extern declaration in
// level_format.h must stay visible: without it a const array at this scope would be private to the
// file, and other files could not link to it.
const KRN_Level KRN_levels[KRN_NUMBER_OF_LEVELS] = {
    KRN_level0, KRN_level1, KRN_level2, KRN_level3, KRN_level4,
    KRN_level5, KRN_level6, KRN_level6, KRN_level6, KRN_level6,
};
