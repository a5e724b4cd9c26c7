// The check of all ten built-in levels: the fixed header values and counts,
// the limits of the format, that the player can get from the start to
// every card, pick-up and the exit, opening locked doors only with cards he
// has picked up before, and that doors look and work as they should: no
// lintel rises into the sky, and the player's body passes every doorway; and
// what the player sees: no roof floating against the sky along the way, and
// no start view lost in the dark.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "content/image.h"
#include "content/level_format.h"
#include "content/levels/registry.h"
#include "game/draw.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "glintkit/glintkit_render.h"
#include "headless/headless.h"
#include "play/play_fixture.h"
#include "shared/level_reach.h"

namespace {

// What each level holds, its copies, its card order: the level registry.
const KRN_LevelRow &rowOf(int n) { return KRN_levelRegistry[n]; }

void expectCounts(int n) {
  uint32_t actual[256] = {};
  for (const KRN_LevelElement &e : KRN_levels[n].elements)
    if (e.type != KRN_LEVEL_ELEMENT_NONE) ++actual[e.type];
  for (int t = 1; t < 256; ++t)
    EXPECT_EQ(actual[t], KRN_censusCount(rowOf(n), uint8_t(t)))
        << "level " << n << ", element type " << t;
}

// Level n has the same source as an earlier level m and is the same record:
// the first such m, or -1.
int earlierSameLevel(int n) {
  for (int m = 0; m < n; ++m)
    if (std::memcmp(&KRN_levels[n], &KRN_levels[m], sizeof(KRN_Level)) == 0) return m;
  return -1;
}

uint32_t squaresWith(const KRN_Level &level, uint8_t property) {
  uint32_t n = 0;
  for (uint8_t b : level.mapArray) n += (b & KRN_TILE_PROPERTY_MASK) == property;
  return n;
}

bool isValidType(uint8_t t) {
  return KRN_itemKindOf(t) != nullptr || KRN_monsterKindOf(t) != nullptr;
}

LR_Search reach;

}  // namespace

TEST(LevelCheck, HeaderValuesAndMovingSquares) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    const KRN_LevelHeader &h = *rowOf(n).source.header;
    const KRN_LevelCensus &c = rowOf(n).census;
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(level.textureIndices[i], h.textureIndices[i]) << "level " << n;
    EXPECT_EQ(level.doorTextureIndex, h.doorTextureIndex) << "level " << n;
    EXPECT_EQ(level.floorColor, h.floorColor) << "level " << n;
    EXPECT_EQ(level.ceilingColor, h.ceilingColor) << "level " << n;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(level.playerStart[i], h.playerStart[i]) << "level " << n;
    EXPECT_EQ(level.backgroundImage, h.backgroundImage) << "level " << n;
    EXPECT_EQ(squaresWith(level, KRN_TILE_PROPERTY_DOOR), c.doors) << "level " << n;
    EXPECT_EQ(squaresWith(level, KRN_TILE_PROPERTY_ELEVATOR), c.elevators) << "level " << n;
    EXPECT_EQ(squaresWith(level, KRN_TILE_PROPERTY_SQUEEZER), c.squeezers) << "level " << n;
  }
}

TEST(LevelCheck, ElementCountsByType) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) expectCounts(n);
}

TEST(LevelCheck, TellingDictionaryRows) {
  struct Row {
    int level, entry;
    uint16_t value;
  };
  const Row rows[] = {{0, 0, 0x1F8A}, {0, 1, 0x1F3E}, {0, 10, 0x25AE},
                      {5, 0, 0x0A0E}, {5, 4, 0x000E}, {5, 6, 0x2035}};
  for (const Row &r : rows)
    EXPECT_EQ(KRN_levels[r.level].tileDictionary[r.entry], r.value)
        << "level " << r.level << ", entry " << r.entry;
  // Level 0 uses entries 0 ... 35 and level 5 entries 0 ... 48, every one of them.
  const int usedEntries[][2] = {{0, 36}, {5, 49}};
  for (const auto &u : usedEntries) {
    bool used[64] = {};
    for (uint8_t b : KRN_levels[u[0]].mapArray) used[b & KRN_TILE_INDEX_MASK] = true;
    for (int e = 0; e < 64; ++e)
      EXPECT_EQ(used[e], e < u[1]) << "level " << u[0] << ", entry " << e;
  }
  // Level 0 is mostly open sky, level 5 mostly roofed.
  auto skyEntries = [](int n, int entries) {
    int sky = 0;
    for (int e = 0; e < entries; ++e) sky += ((KRN_levels[n].tileDictionary[e] >> 8) & 0x1F) == 31;
    return sky;
  };
  EXPECT_GT(skyEntries(0, 36), 18);
  EXPECT_LT(skyEntries(5, 49), 24);
}

// A level that plays on another's map has its map and dictionary; levels
// with one source are one record.
TEST(LevelCheck, CopiesShareTheMapTheirRowNames) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const int of = rowOf(n).mapOf;
    EXPECT_EQ(std::memcmp(KRN_levels[n].mapArray, KRN_levels[of].mapArray, KRN_MAP_SQUARES), 0)
        << "level " << n << " and level " << of;
    EXPECT_EQ(std::memcmp(KRN_levels[n].tileDictionary, KRN_levels[of].tileDictionary,
                          sizeof KRN_levels[0].tileDictionary),
              0)
        << "level " << n << " and level " << of;
    for (int m = 0; m < n; ++m) {
      const KRN_LevelSource &a = rowOf(n).source, &b = rowOf(m).source;
      if (a.header == b.header && a.map == b.map && a.elements == b.elements) {
        EXPECT_EQ(std::memcmp(&KRN_levels[n], &KRN_levels[m], sizeof(KRN_Level)), 0)
            << "level " << n << " differs from level " << m;
      }
    }
  }
}

TEST(LevelCheck, LimitsOfTheFormat) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    EXPECT_LE(squaresWith(level, KRN_TILE_PROPERTY_DOOR), KRN_MAX_DOORS) << "level " << n;
    for (int i = 0; i < KRN_MAP_SQUARES; ++i) {
      const uint8_t b = level.mapArray[i];
      const uint8_t property = b & KRN_TILE_PROPERTY_MASK;
      const KRN_TileDefinition tile = level.tileDictionary[b & KRN_TILE_INDEX_MASK];
      if (property == KRN_TILE_PROPERTY_ELEVATOR || property == KRN_TILE_PROPERTY_SQUEEZER) {
        EXPECT_NE((tile >> 8) & 0x1F, 0) << "level " << n << ": moving square (" << i % 64 << ", "
                                         << i / 64 << ") without travel";
      }
    }
    uint32_t monsters = 0, elements = 0;
    for (int i = 0; i < KRN_MAX_LEVEL_ELEMENTS; ++i) {
      const KRN_LevelElement &e = level.elements[i];
      if (e.type == KRN_LEVEL_ELEMENT_NONE) continue;
      ++elements;
      monsters += KRN_isMonsterElement(e.type);
      EXPECT_TRUE(isValidType(e.type)) << "level " << n << ", element " << i;
      EXPECT_LT(e.coords[0], KRN_MAP_SIZE) << "level " << n << ", element " << i;
      EXPECT_LT(e.coords[1], KRN_MAP_SIZE) << "level " << n << ", element " << i;
      if (e.coords[0] >= KRN_MAP_SIZE || e.coords[1] >= KRN_MAP_SIZE) continue;
      const uint8_t b = level.mapArray[e.coords[1] * KRN_MAP_SIZE + e.coords[0]];
      if (KRN_isLockElement(e.type)) {
        EXPECT_EQ(b & KRN_TILE_PROPERTY_MASK, KRN_TILE_PROPERTY_DOOR)
            << "level " << n << ": lock " << i << " not on a door";
      }
      // One element per square, but for a lock on its door.
      for (int j = 0; j < i; ++j) {
        const KRN_LevelElement &o = level.elements[j];
        if (o.type != KRN_LEVEL_ELEMENT_NONE && !KRN_isLockElement(o.type) &&
            !KRN_isLockElement(e.type)) {
          EXPECT_FALSE(o.coords[0] == e.coords[0] && o.coords[1] == e.coords[1])
              << "level " << n << ": elements " << j << " and " << i << " share square ("
              << int(e.coords[0]) << ", " << int(e.coords[1]) << ")";
        }
      }
    }
    EXPECT_LE(elements, KRN_MAX_LEVEL_ELEMENTS) << "level " << n;
    EXPECT_LE(monsters, KRN_MAX_MONSTERS) << "level " << n;
  }
}

// Every element stands where the player can get: pick-ups, cards, teleports,
// the exit and monsters on squares he reaches, colliding items on squares he
// could step onto. Where there is an exit, it is reached.
TEST(LevelCheck, EverythingIsWithinReach) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    const uint8_t sx = level.playerStart[0], sy = level.playerStart[1];
    EXPECT_FALSE(LR_square(level, sx, sy, 0, true).solid) << "level " << n << ": start";
    uint32_t reachedSquares = 0;
    for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y)
      for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x) reachedSquares += LR_reached(reach, x, y);
    EXPECT_GT(reachedSquares, 200u) << "level " << n << ": a small world to explore";
    bool hasExit = false, exitReached = false;
    for (int i = 0; i < KRN_MAX_LEVEL_ELEMENTS; ++i) {
      const KRN_LevelElement &e = level.elements[i];
      if (e.type == KRN_LEVEL_ELEMENT_NONE || KRN_isLockElement(e.type)) continue;
      const uint8_t x = e.coords[0], y = e.coords[1];
      if (KRN_itemCollides(e.type)) {
        EXPECT_TRUE(LR_standable(level, reach, x, y))
            << "level " << n << ": element " << i << " (type " << int(e.type) << ") on (" << int(x)
            << ", " << int(y) << ") stands where the player can't go";
      } else {
        EXPECT_TRUE(LR_reached(reach, x, y))
            << "level " << n << ": element " << i << " (type " << int(e.type) << ") on (" << int(x)
            << ", " << int(y) << ") is out of reach";
      }
      if (e.type == KRN_LEVEL_ELEMENT_EXIT) {
        hasExit = true;
        exitReached |= LR_reached(reach, x, y);
      }
    }
    if (hasExit) {
      EXPECT_TRUE(exitReached) << "level " << n;
    }
  }
}

// The card sets with which a square of the element of the given type is reached.
static uint8_t cardSetsAt(const KRN_Level &level, uint8_t type) {
  for (const KRN_LevelElement &e : level.elements)
    if (e.type == type) return LR_cardSets(reach, e.coords[0], e.coords[1]);
  return 0;
}

// Bit s of the result is set for every card set s that holds all of cards.
static uint8_t setsHolding(uint8_t cards) {
  uint8_t sets = 0;
  for (int s = 0; s < 8; ++s)
    if ((s & cards) == cards) sets |= uint8_t(1 << s);
  return sets;
}

// Each level leads from the start through its cards in its row's order: the
// first is reached holding none, each next one only holding the one before,
// and the exit only holding the last (level 5: red, then green; level 0 and
// its copies: the green door closes the exit hall).
TEST(LevelCheck, CardsOpenTheWayInOrder) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_CardOrder &order = rowOf(n).cardOrder;
    if (order.count == 0) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    for (uint8_t i = 0; i < order.count; ++i) {
      const uint8_t card = order.cards[i];
      const uint8_t bit = uint8_t(1 << (card - KRN_LEVEL_ELEMENT_CARD_RED));
      EXPECT_NE(cardSetsAt(level, card), 0) << "level " << n << ": card " << int(card);
      if (i == 0) {
        // Reached holding nothing before it: the search records the card it adds.
        EXPECT_NE(cardSetsAt(level, card) & (1 << bit), 0)
            << "level " << n << ": the first card needs another card first";
      } else {
        const uint8_t before = uint8_t(1 << (order.cards[i - 1] - KRN_LEVEL_ELEMENT_CARD_RED));
        EXPECT_EQ(cardSetsAt(level, card) & ~setsHolding(before), 0)
            << "level " << n << ": card " << int(card) << " is reached without the one before";
      }
    }
    const uint8_t last = uint8_t(1 << (order.cards[order.count - 1] - KRN_LEVEL_ELEMENT_CARD_RED));
    EXPECT_NE(cardSetsAt(level, KRN_LEVEL_ELEMENT_EXIT), 0) << "level " << n;
    EXPECT_EQ(cardSetsAt(level, KRN_LEVEL_ELEMENT_EXIT) & ~setsHolding(last), 0)
        << "level " << n << ": the exit is reached without the last card";
  }
}

// The game loads every level without a warning, with a record for every door
// square, every item and every monster, and puts the player on his start.
TEST(LevelCheck, TheGameLoadsEveryLevelCleanly) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    HL_reset();
    testing::internal::CaptureStdout();
    KRN_setAndInitLevel(&KRN_levels[n]);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("warning"), std::string::npos) << "level " << n << ":\n" << out;
    EXPECT_EQ(KRN_currentLevel.doorRecordCount, rowOf(n).census.doors) << "level " << n;
    uint32_t items = 0, monsters = 0;
    for (const KRN_LevelElement &e : KRN_levels[n].elements) {
      items += KRN_isItemElement(e.type);
      monsters += KRN_isMonsterElement(e.type);
    }
    EXPECT_EQ(KRN_currentLevel.itemRecordCount, items) << "level " << n;
    EXPECT_EQ(KRN_currentLevel.monsterRecordCount, monsters) << "level " << n;
    EXPECT_EQ(KRN_player.camera.position.x / 1024, rowOf(n).source.header->playerStart[0])
        << "level " << n;
    EXPECT_EQ(KRN_player.camera.position.y / 1024, rowOf(n).source.header->playerStart[1])
        << "level " << n;
  }
}

namespace {

constexpr int8_t SIDE_X[4] = {1, -1, 0, 0}, SIDE_Y[4] = {0, 0, 1, -1};

bool openSky(const KRN_Level &level, int16_t x, int16_t y) {
  if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) return false;
  uint8_t property = 0;
  const KRN_TileDefinition tile = KRN_getMapTile(&level, x, y, &property);
  return property == KRN_TILE_PROPERTY_ELEVATOR ||
         (property != KRN_TILE_PROPERTY_SQUEEZER && ((tile >> 8) & 0x1F) == 31);
}

// The ceiling block of (x, y) shows a face to every neighbour with a higher ceiling: unless it
// is drawn transparent, no such neighbour may be open sky. Lift shafts are passed over when
// asked, since a face beside a shaft is seen from the lift.
void expectNoCeilingFaceAgainstSky(const KRN_Level &level, int n, int16_t x, int16_t y,
                                   KRN_TileDefinition tile, const char *what, bool passLifts) {
  if ((tile >> 13) == KRN_TRANSPARENT_TEXTURE) return;
  for (int d = 0; d < 4; ++d) {
    const int16_t nx = int16_t(x + SIDE_X[d]), ny = int16_t(y + SIDE_Y[d]);
    uint8_t neighbour = 0;
    KRN_getMapTile(&level, nx, ny, &neighbour);
    if (passLifts && neighbour == KRN_TILE_PROPERTY_ELEVATOR) continue;
    EXPECT_FALSE(openSky(level, nx, ny))
        << "level " << n << ": the " << what << " at (" << x << ", " << y
        << ") rises into the sky seen from (" << nx << ", " << ny << ")";
  }
}

// A plain square the search from the start reached and no colliding item
// stands on: where the player can stand before or after a door.
bool walkableReached(const KRN_Level &level, int16_t x, int16_t y) {
  if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) return false;
  uint8_t property = 0;
  KRN_getMapTile(&level, x, y, &property);
  return property == KRN_TILE_PROPERTY_NORMAL && LR_reached(reach, uint8_t(x), uint8_t(y)) &&
         !LR_hasCollidingItem(level, uint8_t(x), uint8_t(y));
}

// Calls check(level, n, x, y) for every door square (x, y) of every level n,
// with `reach` holding the search from that level's start.
template <typename Check>
void forEachDoorSquare(Check &&check) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    for (int16_t y = 0; y < KRN_MAP_SIZE; ++y)
      for (int16_t x = 0; x < KRN_MAP_SIZE; ++x) {
        uint8_t property = 0;
        KRN_getMapTile(&level, x, y, &property);
        if (property == KRN_TILE_PROPERTY_DOOR) check(level, n, x, y);
      }
  }
}

}  // namespace

// A door's ceiling block shows its face to every neighbour with a higher
// ceiling. Next to open sky that face runs from the lintel up to the sky, a
// column of texture through the roofline, unless it is drawn transparent.
TEST(LevelCheck, NoDoorLintelRisesIntoTheSky) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    for (int16_t y = 0; y < KRN_MAP_SIZE; ++y)
      for (int16_t x = 0; x < KRN_MAP_SIZE; ++x) {
        uint8_t property = 0;
        const KRN_TileDefinition tile = KRN_getMapTile(&level, x, y, &property);
        if (property != KRN_TILE_PROPERTY_DOOR || ((tile >> 8) & 0x1F) == 31) continue;
        expectNoCeilingFaceAgainstSky(level, n, x, y, tile, "door lintel", false);
      }
  }
}

// Every doorway lets the player's body through in the real game, both ways,
// wherever the squares on both sides are within reach: he walks at the door
// from the middle of the square before it and a little to either side, the
// door opens for him (he holds every card), and he must come out on the far
// side. Monsters are taken out of the level so that nothing else stops him.
TEST(LevelCheck, EveryDoorwayLetsThePlayerThroughBothWays) {
  forEachDoorSquare([](const KRN_Level &level, int n, int16_t x, int16_t y) {
    auto open = [&](int16_t ox, int16_t oy) { return walkableReached(level, ox, oy); };
    for (int d = 0; d < 4; ++d) {
      const int16_t fromX = int16_t(x - SIDE_X[d]), fromY = int16_t(y - SIDE_Y[d]);
      const int16_t toX = int16_t(x + SIDE_X[d]), toY = int16_t(y + SIDE_Y[d]);
      if (!open(fromX, fromY) || !open(toX, toY)) continue;
      for (GLK_Unit side : {0, -160, 160}) {
        playStart(&level);
        KRN_currentLevel.monsterRecordCount = 0;
        KRN_player.cards = 7;
        KRN_player.camera.position = {fromX * 1024 + 512 + SIDE_Y[d] * side,
                                      fromY * 1024 + 512 + SIDE_X[d] * side};
        KRN_player.camera.height = KRN_floorHeightAt(fromX, fromY) + GLK_EYE_HEIGHT;
        KRN_player.camera.direction = d == 0 ? 0 : d == 1 ? 512 : d == 2 ? 768 : 256;
        KRN_recomputePLayerDirection();
        HL_keys[KRN_KEY_UP] = 1;
        bool through = false;
        for (int s = 0; s < 150 && !through; ++s) {
          playStep();
          through = KRN_player.squarePosition[0] == toX && KRN_player.squarePosition[1] == toY;
        }
        EXPECT_TRUE(through) << "level " << n << ": door (" << x << ", " << y
                             << ") keeps the player out coming from (" << fromX << ", " << fromY
                             << ") " << side << " units off its middle; he stands at ("
                             << KRN_player.camera.position.x << ", " << KRN_player.camera.position.y
                             << ")";
      }
    }
  });
}

// Steps of the search's way from the start to square (x, y), the fewest over
// the card sets it was reached with.
uint32_t stepsFromStart(uint8_t x, uint8_t y) {
  uint32_t best = UINT32_MAX;
  for (uint16_t c = 0; c < 8; ++c) {
    uint16_t state = uint16_t((y * KRN_MAP_SIZE + x) * 8 + c);
    if (reach.parent[state] == 0) continue;
    uint32_t steps = 0;
    while (uint16_t(reach.parent[state] - 1) != state && steps < LR_STATES) {
      state = uint16_t(reach.parent[state] - 1);
      ++steps;
    }
    if (steps < best) best = steps;
  }
  return best;
}

// A door is easy to enter: a player who walks along its wall on the side he
// first comes to it from, leaning a little into the wall as one does to
// follow it, is led into the doorway and through, even though the door is
// shut when he comes (it opens only once he is beside it). Doors set back in
// a niche do this: the leaning carries him into the niche, where he waits at
// the door while it sinks. A door flush in a wall lets him slide past it.
TEST(LevelCheck, WalkingAlongTheWallLeadsThroughEveryDoor) {
  constexpr double PI = 3.14159265358979323846;
  forEachDoorSquare([](const KRN_Level &level, int n, int16_t x, int16_t y) {
    auto open = [&](int16_t ox, int16_t oy) { return walkableReached(level, ox, oy); };
    // The side the player first comes to the door from.
    int approach = -1;
    uint32_t nearest = UINT32_MAX;
    for (int d = 0; d < 4; ++d) {
      const int16_t fx = int16_t(x - SIDE_X[d]), fy = int16_t(y - SIDE_Y[d]);
      if (!open(fx, fy) || !open(int16_t(x + SIDE_X[d]), int16_t(y + SIDE_Y[d]))) continue;
      const uint32_t steps = stepsFromStart(uint8_t(fx), uint8_t(fy));
      if (steps < nearest) nearest = steps, approach = d;
    }
    if (approach >= 0) {
      const int d = approach;
      const int16_t dx = SIDE_X[d], dy = SIDE_Y[d];
      const int16_t frontX = int16_t(x - dx), frontY = int16_t(y - dy);
      // The way along the wall: before the niche, or right before a flush door.
      const bool niche = !open(int16_t(frontX + dy), int16_t(frontY + dx)) &&
                         !open(int16_t(frontX - dy), int16_t(frontY - dx));
      const int16_t wayX = niche ? int16_t(frontX - dx) : frontX;
      const int16_t wayY = niche ? int16_t(frontY - dy) : frontY;
      for (int side : {1, -1}) {
        const int16_t sideX = int16_t(dy * side), sideY = int16_t(dx * side);
        int16_t startX = -1, startY = -1;
        for (int k = 3; k >= 2 && startX < 0; --k) {
          bool clear = true;
          for (int j = 0; j <= k; ++j)
            clear &= open(int16_t(wayX + sideX * j), int16_t(wayY + sideY * j));
          if (clear) startX = int16_t(wayX + sideX * k), startY = int16_t(wayY + sideY * k);
        }
        if (startX < 0) continue;  // no wall to walk along on this side
        playStart(&level);
        KRN_currentLevel.monsterRecordCount = 0;
        KRN_player.cards = 7;
        for (uint8_t i = 0; i < KRN_currentLevel.doorRecordCount; ++i)
          KRN_currentLevel.doorRecords[i].state &= uint8_t(~0x3F);  // shut, not opening
        KRN_player.camera.position = {startX * 1024 + 512, startY * 1024 + 512};
        KRN_player.camera.height = KRN_floorHeightAt(startX, startY) + GLK_EYE_HEIGHT;
        // Along the wall toward the door, leaning 25 degrees into the wall.
        const double along = std::atan2(double(sideY), double(-sideX));
        const double lean = std::atan2(-double(dy), double(dx));
        double turn = lean - along;
        while (turn > PI) turn -= 2 * PI;
        while (turn < -PI) turn += 2 * PI;
        const double heading = along + (turn > 0 ? 1 : -1) * 25 * PI / 180;
        KRN_player.camera.direction = int32_t(std::lround(heading * 512 / PI)) & 1023;
        KRN_recomputePLayerDirection();
        HL_keys[KRN_KEY_UP] = 1;
        bool through = false;
        for (int s = 0; s < 400 && !through; ++s) {
          playStep();
          through =
              KRN_player.squarePosition[0] == x + dx && KRN_player.squarePosition[1] == y + dy;
        }
        EXPECT_TRUE(through) << "level " << n << ": walking along the wall from (" << startX << ", "
                             << startY << ") the player passes the door (" << x << ", " << y
                             << ") toward (" << x + dx << ", " << y + dy << ") and ends at ("
                             << KRN_player.camera.position.x / 1024 << ", "
                             << KRN_player.camera.position.y / 1024 << ")";
      }
    }
  });
}

// The same for every roofed square of the levels built around open streets:
// a roofed room's ceiling block next to open sky would stand as a tower of
// texture over the roofline. Their walls are closed above the rooms'
// ceilings with transparent tops instead. A lift shaft may show the faces of
// the ceilings round it: it is seen from the lift. (The arena, yard, hall and
// offices, levels 1 to 4, still show such towers.)
TEST(LevelCheck, NoRoofRisesIntoTheSkyInTheStreetLevels) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (!rowOf(n).closedRoofline) continue;
    const KRN_Level &level = KRN_levels[n];
    for (int16_t y = 0; y < KRN_MAP_SIZE; ++y)
      for (int16_t x = 0; x < KRN_MAP_SIZE; ++x) {
        if (openSky(level, x, y)) continue;
        uint8_t property = 0;
        const KRN_TileDefinition tile = KRN_getMapTile(&level, x, y, &property);
        expectNoCeilingFaceAgainstSky(level, n, x, y, tile, "ceiling", true);
      }
  }
}

// An invisible wall blocks a square without showing anything, so it may only
// stand where the square already looks like a wall: higher than the player
// climbs from every reached square beside it. On open floor it would be a gap
// that looks open and is not.
TEST(LevelCheck, InvisibleWallsStandOnlyWhereTheSquareLooksLikeAWall) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    for (const KRN_LevelElement &e : level.elements) {
      if (e.type != KRN_LEVEL_ELEMENT_INVISIBLE_WALL) continue;
      const int16_t x = e.coords[0], y = e.coords[1];
      const LR_Square wall = LR_square(level, x, y, 7, false);
      for (int d = 0; d < 4; ++d) {
        const int16_t nx = int16_t(x + SIDE_X[d]), ny = int16_t(y + SIDE_Y[d]);
        if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
        if (!LR_reached(reach, uint8_t(nx), uint8_t(ny))) continue;
        const LR_Square beside = LR_square(level, nx, ny, 7, true);
        EXPECT_GT(wall.low - beside.high, LR_CLIMB)
            << "level " << n << ": the invisible wall on (" << x << ", " << y
            << ") stands on floor the player walks onto from (" << nx << ", " << ny << ")";
      }
    }
  }
}

// ---- What the player sees along the way -------------------------------------

namespace {

// What a pixel of the view shows, as far as the roofline goes.
enum ViewClass : uint8_t { VIEW_OTHER, VIEW_SKY, VIEW_CEILING };
ViewClass viewClasses[KRN_VIEW_RESOLUTION_Y][KRN_SCREEN_RESOLUTION_X];

// Sorts a pixel as the game's shading would draw it: the sky where the shading
// shows the sky through nothing, a ceiling where it draws the underside of a
// ceiling or the face of a ceiling block, anything else apart.
void classifyPixel(GLK_PixelInfo *p) {
  const int32_t x = p->position.x, y = p->position.y;
  if (x < 0 || y < 0 || x >= KRN_SCREEN_RESOLUTION_X || y >= KRN_VIEW_RESOLUTION_Y) return;
  ViewClass c = VIEW_OTHER;
  if (p->isHorizon && p->depth > 16384) {
    c = VIEW_SKY;
  } else if (p->isWall) {
    const uint8_t type = uint8_t(p->hit.type), property = type & 0xC0;
    const bool doorFace =
        p->isFloor && property == KRN_TILE_PROPERTY_DOOR && p->texCoords.y <= 1024;
    if (!doorFace) {
      const uint8_t t = p->isFloor ? (type & 7) : ((type >> 3) & 7);
      GLK_Unit v = p->texCoords.y;
      if (property == KRN_TILE_PROPERTY_SQUEEZER) v += p->wallHeight;
      // A pane of a window frame shows the sky too, but inside a frame that
      // stands on the ground: it counts as part of the building.
      if (t == KRN_TRANSPARENT_TEXTURE) c = VIEW_SKY;
      else if (!p->isFloor && KRN_getTexelFull(t, p->texCoords.x, v) != 175) c = VIEW_CEILING;
    }
  } else if (!p->isFloor) {
    c = p->height > 15871 ? VIEW_SKY : VIEW_CEILING;
  }
  viewClasses[y][x] = c;
}

// Renders the loaded level from the centre of square (x, y), eye at standing
// height, looking at angle, into viewClasses.
void classifyView(int16_t x, int16_t y, GLK_Unit angle) {
  GLK_Camera camera = KRN_player.camera;
  camera.position = {x * 1024 + 512, y * 1024 + 512};
  camera.height = KRN_floorHeightAt(x, y) + GLK_EYE_HEIGHT;
  camera.direction = angle;
  camera.shear = 0;
  GLK_RayConstraints constraints;
  constraints.maxHits = 10;
  constraints.maxSteps = 30;
  GLK_renderComplex<classifyPixel>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                   constraints);
}

// Columns of the view in which a run of ceiling pixels has the sky right
// above and right below it: a slab of roof hanging in the air. *example is
// one of them.
uint32_t floatingCeilingColumns(int32_t *example) {
  uint32_t columns = 0;
  for (int32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) {
    bool floating = false;
    for (int32_t y = 1; y + 1 < KRN_VIEW_RESOLUTION_Y && !floating; ++y) {
      if (viewClasses[y][x] != VIEW_CEILING || viewClasses[y - 1][x] != VIEW_SKY) continue;
      int32_t end = y;
      while (end + 1 < KRN_VIEW_RESOLUTION_Y && viewClasses[end + 1][x] == VIEW_CEILING) ++end;
      floating = end + 1 < KRN_VIEW_RESOLUTION_Y && viewClasses[end + 1][x] == VIEW_SKY;
      y = end;
    }
    if (floating) {
      *example = x;
      ++columns;
    }
  }
  return columns;
}

// The squares the views are taken from: the way from the start to the exit
// where the level has one, and every fourth reached square in both
// directions, so that every street is seen. Door and lift squares are left
// out, their floors move.
uint32_t viewSquares(const KRN_Level &level, uint16_t *squares) {
  static LR_Route route;
  uint32_t count = 0;
  auto fixedFloor = [&](uint16_t s) {
    uint8_t property = 0;
    KRN_getMapTile(&level, int16_t(s % 64), int16_t(s / 64), &property);
    return property == KRN_TILE_PROPERTY_NORMAL || property == KRN_TILE_PROPERTY_SQUEEZER;
  };
  LR_search(level, level.playerStart[0], level.playerStart[1], 0, KRN_LEVEL_ELEMENT_EXIT, true,
            reach);
  LR_route(reach, route);
  for (uint16_t i = 0; i < route.length; ++i)
    if (fixedFloor(route.squares[i])) squares[count++] = route.squares[i];
  LR_searchFromStart(level, reach);
  for (uint8_t y = 0; y < KRN_MAP_SIZE; y += 4)
    for (uint8_t x = 0; x < KRN_MAP_SIZE; x += 4) {
      const uint16_t s = uint16_t(y * 64 + x);
      if (LR_reached(reach, x, y) && fixedFloor(s)) squares[count++] = s;
    }
  return count;
}

}  // namespace

// A roof is seen from the street against the sky only as part of a building:
// seen from anywhere along the way in eight directions, no ceiling or
// ceiling-block face may hang between sky above and sky below it, a slab
// floating over the roofline.
TEST(LevelCheck, NoCeilingFloatsBetweenSkyAndSky) {
  static uint16_t squares[KRN_MAP_SQUARES];
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (earlierSameLevel(n) >= 0) continue;  // checked as that level
    const KRN_Level &level = KRN_levels[n];
    const uint32_t count = viewSquares(level, squares);
    EXPECT_GT(count, 10u) << "level " << n;
    playStart(&level);
    for (uint32_t i = 0; i < count; ++i) {
      const int16_t x = int16_t(squares[i] % 64), y = int16_t(squares[i] / 64);
      for (GLK_Unit angle = 0; angle < 1024; angle += 128) {
        classifyView(x, y, angle);
        int32_t column = 0;
        const uint32_t columns = floatingCeilingColumns(&column);
        EXPECT_EQ(columns, 0u) << "level " << n << ": from (" << x << ", " << y << ") at angle "
                               << angle << " a ceiling floats between sky and sky in " << columns
                               << " columns, for example column " << column;
      }
    }
  }
}

// A level opens on a view the player can read: at most half of the 3D view
// at the start is black or as good as black (no channel above 40 of 255),
// which is what fog, and the darkest ceiling colours, leave of a surface.
TEST(LevelCheck, NoLevelOpensOnADarkScreen) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    testing::internal::CaptureStdout();
    HL_startGame(n);
    testing::internal::GetCapturedStdout();
    KRN_renderWorld();
    const uint32_t pixels = uint32_t(KRN_SCREEN_RESOLUTION_X) * KRN_VIEW_RESOLUTION_Y;
    uint32_t dark = 0;
    for (uint32_t i = 0; i < pixels; ++i) {
      const uint16_t c = HL_screen[i];
      const uint32_t r = (c >> 11) * 255 / 31, g = ((c >> 5) & 63) * 255 / 63,
                     b = (c & 31) * 255 / 31;
      dark += r <= 40 && g <= 40 && b <= 40;
    }
    const uint32_t percent = dark * 100 / pixels;
    if (std::getenv("KRN_PRINT_DARKNESS")) std::printf("level %d: %u%% dark\n", n, percent);
    EXPECT_LE(percent, 50u) << "level " << n << ": " << percent << "% of the start view is dark";
  }
}

// A door reads as a door, not as one more wall: in every level with doors, at
// least a quarter of the door texture is in a colour group (hue) that none of
// the level's seven wall textures uses anywhere.
TEST(LevelCheck, DoorsWearAColourNoWallOfTheirLevelHas) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const KRN_Level &level = KRN_levels[n];
    if (squaresWith(level, KRN_TILE_PROPERTY_DOOR) == 0) continue;
    bool wallGroup[32] = {};
    for (uint8_t t = 0; t < 7; ++t)
      for (uint8_t x = 0; x < 32; ++x)
        for (uint8_t y = 0; y < 32; ++y)
          wallGroup[KRN_getTexel(KRN_wallTextures[level.textureIndices[t]], x, y) / 8] = true;
    uint32_t own = 0;
    for (uint8_t x = 0; x < 32; ++x)
      for (uint8_t y = 0; y < 32; ++y)
        own += !wallGroup[KRN_getTexel(KRN_wallTextures[level.doorTextureIndex], x, y) / 8];
    EXPECT_GE(own * 4, 1024u) << "level " << n << ": only " << own
                              << " door texels have a colour no wall of the level has";
  }
}
