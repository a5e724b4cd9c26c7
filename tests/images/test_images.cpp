// The built-in images: table sizes, the packed format, transparency rules,
// and the texel layout that every drawing routine relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#include "content/image.h"

namespace {

struct Table {
  const char *name;
  const uint8_t *images;
  size_t count;
  bool isSprite;  // transparent background expected
};

const Table TABLES[] = {
    {"wall", &KRN_wallTextures[0][0], std::size(KRN_wallTextures), false},
    {"item", &KRN_itemSprites[0][0], std::size(KRN_itemSprites), true},
    {"background", &KRN_backgroundImages[0][0], std::size(KRN_backgroundImages), false},
    {"weapon", &KRN_weaponImages[0][0], std::size(KRN_weaponImages), true},
    {"effect", &KRN_effectSprites[0][0], std::size(KRN_effectSprites), true},
    {"monster", &KRN_monsterSprites[0][0], std::size(KRN_monsterSprites), true},
    {"logo", &KRN_logoImage[0], 1, false},
};

// Colour-table slot of pixel (x, y), read straight from the format.
uint8_t slotAt(const uint8_t *image, int x, int y) {
  const int i = x * 32 + y;
  const uint8_t byte = image[16 + i / 2];
  return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

TEST(Images, TablesHaveTheirCounts) {
  EXPECT_EQ(std::size(KRN_wallTextures), 16u);
  EXPECT_EQ(std::size(KRN_itemSprites), 13u);
  EXPECT_EQ(std::size(KRN_backgroundImages), 3u);
  EXPECT_EQ(std::size(KRN_weaponImages), 6u);
  EXPECT_EQ(std::size(KRN_effectSprites), 4u);
  EXPECT_EQ(std::size(KRN_monsterSprites), 19u);
  EXPECT_EQ(sizeof(KRN_logoImage), size_t(KRN_IMAGE_SIZE));
  EXPECT_EQ(sizeof(KRN_wallTextures[0]), size_t(KRN_IMAGE_SIZE));
}

// Unused colour-table entries are 0, and every picture uses more than one
// colour (a one-colour image is a placeholder, not art).
TEST(Images, ColourTablesHoldOnlyUsedEntries) {
  for (const Table &t : TABLES)
    for (size_t n = 0; n < t.count; ++n) {
      const uint8_t *image = t.images + n * KRN_IMAGE_SIZE;
      bool used[16] = {};
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) used[slotAt(image, x, y)] = true;
      int distinct = 0;
      for (int slot = 0; slot < 16; ++slot) {
        if (used[slot]) {
          ++distinct;
        } else {
          EXPECT_EQ(image[slot], 0) << t.name << " " << n << " slot " << slot;
        }
      }
      EXPECT_GE(distinct, 2) << t.name << " " << n;
    }
}

TEST(Images, SpritesHaveTransparentCornersAndAreNotEmpty) {
  for (const Table &t : TABLES) {
    if (!t.isSprite) continue;
    for (size_t n = 0; n < t.count; ++n) {
      const uint8_t *image = t.images + n * KRN_IMAGE_SIZE;
      for (const auto &[x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(KRN_getTexel(image, uint8_t(x), uint8_t(y)), KRN_TRANSPARENT_COLOR)
            << t.name << " " << n << " corner " << x << "," << y;
      int solid = 0;
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) solid += KRN_getTexel(image, uint8_t(x), uint8_t(y)) != KRN_TRANSPARENT_COLOR;
      EXPECT_GE(solid, 40) << t.name << " " << n << " is (almost) empty";
    }
  }
}

// Walls are opaque except the panes of the window frame (wall 10), through
// which the sky shows; skies are opaque because the sky is drawn without a
// transparency test, and 175 would show as bright red.
TEST(Images, OnlyTheWindowFrameIsSeeThrough) {
  for (size_t n = 0; n < std::size(KRN_wallTextures); ++n) {
    int transparent = 0;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        transparent += KRN_getTexel(KRN_wallTextures[n], uint8_t(x), uint8_t(y)) == KRN_TRANSPARENT_COLOR;
    if (n == 10) {
      EXPECT_GE(transparent, 100) << "wall 10 needs panes";
    } else {
      EXPECT_EQ(transparent, 0) << "wall " << n;
    }
  }
  for (size_t n = 0; n < std::size(KRN_backgroundImages); ++n)
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        EXPECT_NE(KRN_getTexel(KRN_backgroundImages[n], uint8_t(x), uint8_t(y)), KRN_TRANSPARENT_COLOR)
            << "background " << n << " at " << x << "," << y;
}

TEST(Images, GetTexelReadsColumnMajorNibbles) {
  uint8_t image[KRN_IMAGE_SIZE] = {};
  for (int n = 0; n < 16; ++n) image[n] = uint8_t(100 + n);
  image[16] = 0x4B;  // pixels (0, 0) and (0, 1)
  image[32] = 0x70;  // pixel (1, 0) high nibble, (1, 1) low
  image[16 + 15] = 0x0D;  // pixel (0, 31): last of column 0
  image[16 + 511] = 0x29;  // pixels (31, 30) and (31, 31)

  const struct {
    uint8_t x, y, expected;
  } cases[] = {
      {0, 0, 104},    {0, 1, 111},   {1, 0, 107},    {1, 1, 100},  {0, 31, 113}, {31, 30, 102},
      {31, 31, 109},  {32, 0, 104},  {0, 32, 104},   {33, 33, 100}, {255, 255, 109}, {224, 225, 111},
  };
  for (const auto &c : cases)
    EXPECT_EQ(KRN_getTexel(image, c.x, c.y), c.expected) << int(c.x) << "," << int(c.y);
}

// A slot holding 175 is transparent wherever it sits in the colour table.
TEST(Images, TransparencyIsThePaletteIndexNotTheSlot) {
  uint8_t image[KRN_IMAGE_SIZE] = {};
  image[9] = KRN_TRANSPARENT_COLOR;
  image[16] = 0x90;
  EXPECT_EQ(KRN_getTexel(image, 0, 0), KRN_TRANSPARENT_COLOR);
  EXPECT_EQ(KRN_getTexel(image, 0, 1), 0);
}

}  // namespace
