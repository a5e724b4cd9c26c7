// The level format: square lookup, colliding items, and the palette darkening
// that the world shading relies on.
#include <climits>

#include <gtest/gtest.h>

#include "content/level_format.h"
#include "content/palette.h"
#include "fixture.h"

// Pins down how packed level data decodes: map bytes into a tile and a property, tile fields into
// 16 bits, element types into kinds, and palette indices into darker shades. The map tests share
// one static level, so each starts with fixtureClear and then writes the squares or dictionary
// entries it needs. No level is loaded here; the functions are called directly.
static KRN_Level level;

// Both coordinates need their own range check. Masked to six bits, (64, 0) would reach corner (0,
// 0) and (-1, -1) corner (63, 63); as a row-major index (64, 0) would be byte 64, the square (0,
// 1).
TEST(MapTile, OutsideTheMapIsTheOutsideTileWithNormalProperty) {
  fixtureClear(&level);
  // Corners carry every property bit so a stray read would show.
  buildSquare(&level, 0, 0, 5, KRN_TILE_PROPERTY_DOOR);
  buildSquare(&level, 63, 63, 5, KRN_TILE_PROPERTY_DOOR);
  const int16_t outside[][2] = {{-1, 5},  {64, 0},        {0, -1},        {0, 64}, {-1, -1},
                                {64, 64}, {INT16_MIN, 0}, {0, INT16_MAX}, {200, 3}};
  for (const auto &p : outside) {
    uint8_t properties = 0xFF;
    EXPECT_EQ(KRN_getMapTile(&level, p[0], p[1], &properties), KRN_OUTSIDE_TILE)
        << p[0] << "," << p[1];
    EXPECT_EQ(properties, KRN_TILE_PROPERTY_NORMAL) << p[0] << "," << p[1];
  }
  // The outside tile: floor 31, ceiling on the floor, both textures 7.
  EXPECT_EQ(KRN_OUTSIDE_TILE & 0x1F, 31);
  EXPECT_EQ((KRN_OUTSIDE_TILE >> 8) & 0x1F, 0);
  EXPECT_EQ((KRN_OUTSIDE_TILE >> 5) & 7, KRN_TRANSPARENT_TEXTURE);
  EXPECT_EQ(KRN_OUTSIDE_TILE >> 13, KRN_TRANSPARENT_TEXTURE);
}

TEST(MapTile, PropertyBitsNeverTakePartInTheTileIndex) {
  fixtureClear(&level);
  // Each entry is 0x1000 plus its own index, so the returned tile tells which slot was used: 0xC5
  // has 5 in its low six bits and gives 0x1005.
  for (uint8_t i = 0; i < 64; ++i) level.tileDictionary[i] = KRN_TileDefinition(0x1000 + i);
  struct Case {
    uint8_t x, y, byte;
    KRN_TileDefinition tile;
    uint8_t properties;
  };
  const Case cases[] = {
      {3, 4, 0xC5, 0x1005, KRN_TILE_PROPERTY_DOOR},
      {0, 0, 0x45, 0x1005, KRN_TILE_PROPERTY_ELEVATOR},
      {63, 0, 0x85, 0x1005, KRN_TILE_PROPERTY_SQUEEZER},
      {0, 63, 0x05, 0x1005, KRN_TILE_PROPERTY_NORMAL},
      {63, 63, 0xFF, 0x103F, KRN_TILE_PROPERTY_DOOR},
      {10, 20, 0x3F, 0x103F, KRN_TILE_PROPERTY_NORMAL},
  };
  for (const Case &c : cases) {
    level.mapArray[c.y * 64 + c.x] = c.byte;
    // 0xAA is none of the expected properties, so a match also proves that the output was written.
    uint8_t properties = 0xAA;
    EXPECT_EQ(KRN_getMapTile(&level, c.x, c.y, &properties), c.tile) << int(c.byte);
    EXPECT_EQ(properties, c.properties) << int(c.byte);
  }
  // Row-major: (1, 0) and (0, 1) are different bytes.
  level.mapArray[1] = 7;
  level.mapArray[64] = 9;
  uint8_t properties;
  EXPECT_EQ(KRN_getMapTile(&level, 1, 0, &properties), 0x1007);
  EXPECT_EQ(KRN_getMapTile(&level, 0, 1, &properties), 0x1009);
}

// The arguments fill bits 0-4, 5-7, 8-12 and 13-15 in turn. For (14, 5, 5, 1) that is 0x0E + 0xA0
// + 0x500 + 0x2000 = 0x25AE.
TEST(MapTile, TileDefinitionsPackAsTheBuiltInEntries) {
  // Entries the level content is checked against.
  EXPECT_EQ(KRN_makeTileDefinition(10, 4, 31, 0), 0x1F8A);
  EXPECT_EQ(KRN_makeTileDefinition(30, 1, 31, 0), 0x1F3E);
  EXPECT_EQ(KRN_makeTileDefinition(14, 5, 5, 1), 0x25AE);
  EXPECT_EQ(KRN_makeTileDefinition(14, 0, 10, 0), 0x0A0E);
  EXPECT_EQ(KRN_makeTileDefinition(21, 1, 0, 1), 0x2035);
}

TEST(ElementTypes, CollidingItemsAreExactlyTheSolidOnes) {
  for (unsigned t = 0; t < 256; ++t) {
    const bool solid = t == KRN_LEVEL_ELEMENT_BARREL || t == KRN_LEVEL_ELEMENT_PLANT ||
                       t == KRN_LEVEL_ELEMENT_COMPUTER || t == KRN_LEVEL_ELEMENT_PILLAR ||
                       t == KRN_LEVEL_ELEMENT_RUBBLE || t == KRN_LEVEL_ELEMENT_STREET_LAMP ||
                       t == KRN_LEVEL_ELEMENT_INVISIBLE_WALL;
    EXPECT_EQ(KRN_itemCollides(uint8_t(t)), solid ? 1 : 0) << t;
  }
}

TEST(ElementTypes, KindsOfElement) {
  // The sum stays 1 only if the three ranges neither overlap nor leave a gap; the edges 15/16,
  // 18/19 and 31/32 are checked again below.
  for (unsigned t = 1; t < 256; ++t) {
    const uint8_t type = uint8_t(t);
    // Every non-empty type is exactly one kind.
    EXPECT_EQ(KRN_isMonsterElement(type) + KRN_isLockElement(type) + KRN_isItemElement(type), 1)
        << t;
  }
  EXPECT_TRUE(KRN_isLockElement(16) && KRN_isLockElement(18) && !KRN_isLockElement(19));
  EXPECT_TRUE(KRN_isItemElement(15) && KRN_isItemElement(19) && KRN_isItemElement(31));
  EXPECT_TRUE(KRN_isMonsterElement(32) && !KRN_isMonsterElement(31));
}

// Colours come in groups of eight, and a step below the first of a group gives 0 instead of a
// colour of the group before. 60 lies in 56 to 63: minus 4 is 56, minus 5 would be 55 and so
// becomes 0.
TEST(Palette, MinusValueStaysInsideTheColourGroup) {
  struct Case {
    uint8_t color, minus, result;
  };
  const Case cases[] = {
      {60, 3, 57}, {60, 4, 56}, {60, 5, 0},    {3, 5, 0},   {7, 7, 0},     {15, 7, 8},
      {8, 1, 0},   {0, 0, 0},   {255, 7, 248}, {255, 8, 0}, {200, 0, 200},
  };
  for (const Case &c : cases)
    EXPECT_EQ(palette_minusValue(c.color, c.minus), c.result)
        << int(c.color) << "-" << int(c.minus);
}
