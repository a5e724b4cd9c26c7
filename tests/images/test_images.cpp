// The built-in images: table sizes, the packed format, transparency rules,
// and the texel layout that every drawing routine relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#include "content/image.h"
#include "content/palette.h"

namespace {

// Views a whole table as one run of bytes: images points at the first byte of image 0, and image n
// starts n * KRN_IMAGE_SIZE bytes later. count is therefore a number of images, not of bytes, and
// the tables have to be plain contiguous arrays.
struct Table {
  const char *name;
  const uint8_t *images;
  size_t count;
  bool isSprite;  // transparent background expected
};

// Walls are marked false although one of them has see-through panes;
// OnlyTheWindowFrameIsSeeThrough checks that case by index. The logo is a single image rather than
// an array of images, so its count is written as 1: std::size would give its bytes.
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
  // Pixels run down each column first, two to a byte, after the 16 bytes of the colour table.
  // Pixel (31, 31) has i = 1023, so it is the low nibble of byte 16 + 511. Unlike KRN_getTexel,
  // nothing wraps here: x and y must be 0 ... 31.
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
  // These two sizes pin the stride by which the tests below step from image to image through the
  // flattened tables.
  EXPECT_EQ(sizeof(KRN_logoImage), size_t(KRN_IMAGE_SIZE));
  EXPECT_EQ(sizeof(KRN_wallTextures[0]), size_t(KRN_IMAGE_SIZE));
}

// Unused colour-table entries are 0, and every picture uses more than one
// colour (a one-colour image is a placeholder, not art).
TEST(Images, ColourTablesHoldOnlyUsedEntries) {
  for (const Table &t : TABLES)
    for (size_t n = 0; n < t.count; ++n) {
      const uint8_t *image = t.images + n * KRN_IMAGE_SIZE;
      // Usage is gathered with slotAt because KRN_getTexel returns the colour a slot holds, from
      // which the slot itself can't be told when two slots hold the same value.
      bool used[16] = {};
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) used[slotAt(image, x, y)] = true;
      int distinct = 0;
      for (int slot = 0; slot < 16; ++slot) {
        if (used[slot]) {
          ++distinct;
        } else {
          // The rule runs one way only: an unused slot must be 0, but a used slot may hold 0 too,
          // since that is an ordinary palette index.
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
      // Only the first pair spells out its type; the compiler deduces the list's element type from
      // it and the bare braces follow.
      for (const auto &[x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(KRN_getTexel(image, uint8_t(x), uint8_t(y)), KRN_TRANSPARENT_COLOR)
            << t.name << " " << n << " corner " << x << "," << y;
      // A fully transparent picture would pass the corner test, so the solid pixels are counted as
      // well: at least 40 of the 1024.
      int solid = 0;
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
          solid += KRN_getTexel(image, uint8_t(x), uint8_t(y)) != KRN_TRANSPARENT_COLOR;
      EXPECT_GE(solid, 40) << t.name << " " << n << " is (almost) empty";
    }
  }
}

// Walls are opaque except the panes of the window frame (wall 10), through
// which the sky shows; skies are opaque because the sky is drawn without a
// transparency test, and 175 would show as bright red.
TEST(Images, OnlyTheWindowFrameIsSeeThrough) {
  // Here n indexes KRN_wallTextures itself, not the seven texture places of a level, which hold
  // such indices.
  for (size_t n = 0; n < std::size(KRN_wallTextures); ++n) {
    int transparent = 0;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        transparent +=
            KRN_getTexel(KRN_wallTextures[n], uint8_t(x), uint8_t(y)) == KRN_TRANSPARENT_COLOR;
    // The panes need at least 100 of the 1024 pixels; in every other wall a single transparent
    // pixel fails.
    if (n == 10) {
      EXPECT_GE(transparent, 100) << "wall 10 needs panes";
    } else {
      EXPECT_EQ(transparent, 0) << "wall " << n;
    }
  }
  for (size_t n = 0; n < std::size(KRN_backgroundImages); ++n)
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        EXPECT_NE(KRN_getTexel(KRN_backgroundImages[n], uint8_t(x), uint8_t(y)),
                  KRN_TRANSPARENT_COLOR)
            << "background " << n << " at " << x << "," << y;
}

// Uses a hand-made image, so the expected values depend on the format alone and not on any
// built-in picture.
TEST(Images, GetTexelReadsColumnMajorNibbles) {
  uint8_t image[KRN_IMAGE_SIZE] = {};
  // Slot n holds 100 + n, so a returned value names the slot it was read from: 107 means slot 7.
  for (int n = 0; n < 16; ++n) image[n] = uint8_t(100 + n);
  // The high nibble is the upper pixel: 4 gives 104 at (0, 0) and B gives 111 at (0, 1).
  image[16] = 0x4B;        // pixels (0, 0) and (0, 1)
  // Column 1 starts at pixel 32, which is 16 bytes after the first pixel byte, hence 16 + 16.
  image[32] = 0x70;        // pixel (1, 0) high nibble, (1, 1) low
  image[16 + 15] = 0x0D;   // pixel (0, 31): last of column 0
  image[16 + 511] = 0x29;  // pixels (31, 30) and (31, 31)

  // Coordinates past 31 wrap modulo 32, so the picture repeats: (33, 33) reads (1, 1), (255, 255)
  // reads (31, 31), and (224, 225) reads (0, 1) because 224 is 7 * 32.
  const struct {
    uint8_t x, y, expected;
  } cases[] = {
      {0, 0, 104},   {0, 1, 111},  {1, 0, 107},  {1, 1, 100},   {0, 31, 113},    {31, 30, 102},
      {31, 31, 109}, {32, 0, 104}, {0, 32, 104}, {33, 33, 100}, {255, 255, 109}, {224, 225, 111},
  };
  // The coordinates are cast to int for the message because a uint8_t would be streamed as a
  // character.
  for (const auto &c : cases)
    EXPECT_EQ(KRN_getTexel(image, c.x, c.y), c.expected) << int(c.x) << "," << int(c.y);
}

// A slot holding 175 is transparent wherever it sits in the colour table.
TEST(Images, TransparencyIsThePaletteIndexNotTheSlot) {
  uint8_t image[KRN_IMAGE_SIZE] = {};
  image[9] = KRN_TRANSPARENT_COLOR;
  // Pixel (0, 0) uses slot 9 and pixel (0, 1) slot 0.
  image[16] = 0x90;
  EXPECT_EQ(KRN_getTexel(image, 0, 0), KRN_TRANSPARENT_COLOR);
  // Slot 0 has no special meaning: it holds palette index 0, which is returned as an ordinary
  // colour.
  EXPECT_EQ(KRN_getTexel(image, 0, 1), 0);
}

// The table is written out in full, so a change to any single palette entry fails and names its
// index. The grouping matters beyond this test: the level check divides a texel by 8 to get its
// colour group, which works only while each hue fills eight consecutive indices.
TEST(Palette, HoldsTheGameColours) {
  // 32 groups of 8 shades, darkest first, in RGB565.
  const uint16_t groups[32][8] = {
      {0x0000, 0x2124, 0x4A49, 0x6B6D, 0x9492, 0xB5B6, 0xDEDB, 0xFFFF},  // 0-7
      {0x20A2, 0x4145, 0x6208, 0x82AA, 0xA34D, 0xC410, 0xE4B2, 0xFD55},  // 8-15
      {0x20C2, 0x41A5, 0x6288, 0x836A, 0xA44D, 0xC530, 0xE612, 0xFEF5},  // 16-23
      {0x1902, 0x3A05, 0x5B08, 0x740A, 0x950D, 0xB610, 0xD712, 0xEFF5},  // 24-31
      {0x1102, 0x2A05, 0x4308, 0x5C0A, 0x750D, 0x8E10, 0xA712, 0xBFF5},  // 32-39
      {0x1103, 0x2A06, 0x4309, 0x540C, 0x6D10, 0x8613, 0x9716, 0xAFF9},  // 40-47
      {0x10E3, 0x2A07, 0x430B, 0x540F, 0x6D13, 0x8617, 0x971B, 0xAFFF},  // 48-55
      {0x10C4, 0x2988, 0x426C, 0x5330, 0x6C14, 0x84D8, 0x959C, 0xAE7F},  // 56-63
      {0x10A4, 0x2948, 0x420C, 0x5AB0, 0x7354, 0x8C18, 0xA4BC, 0xBD5F},  // 64-71
      {0x18A4, 0x3948, 0x5A0C, 0x72B0, 0x9354, 0xB418, 0xD4BC, 0xED5F},  // 72-79
      {0x20A3, 0x4146, 0x620A, 0x82AD, 0xA351, 0xC414, 0xE4B8, 0xFD5B},  // 80-87
      {0x2041, 0x40A2, 0x6104, 0x8145, 0xA1A6, 0xC208, 0xE249, 0xFAAA},  // 88-95
      {0x20A1, 0x4162, 0x6224, 0x82E5, 0xA3A6, 0xC448, 0xE509, 0xFDCA},  // 96-103
      {0x1901, 0x3202, 0x5304, 0x6C05, 0x8D06, 0xA608, 0xC709, 0xDFEA},  // 104-111
      {0x0901, 0x1A02, 0x2B04, 0x3C05, 0x4D06, 0x5E08, 0x6F09, 0x7FEA},  // 112-119
      {0x0902, 0x1204, 0x2307, 0x2C09, 0x350C, 0x460E, 0x4F10, 0x57F3},  // 120-127
      {0x0903, 0x1207, 0x230B, 0x2C0F, 0x3513, 0x4617, 0x4F1B, 0x57FF},  // 128-135
      {0x0884, 0x1128, 0x21CC, 0x2A70, 0x3314, 0x4398, 0x4C3C, 0x54DF},  // 136-143
      {0x0844, 0x18A8, 0x290C, 0x3950, 0x49B4, 0x5A18, 0x625C, 0x72BF},  // 144-151
      {0x1844, 0x30A8, 0x510C, 0x6950, 0x89B4, 0xA218, 0xC25C, 0xDABF},  // 152-159
      {0x2042, 0x40A5, 0x6108, 0x814B, 0xA1AE, 0xC211, 0xE254, 0xFAB7},  // 160-167
      {0x2000, 0x4000, 0x6000, 0x8000, 0xA000, 0xC000, 0xE000, 0xF800},  // 168-175
      {0x2080, 0x4100, 0x6180, 0x8220, 0xA2A0, 0xC320, 0xE3C0, 0xFC40},  // 176-183
      {0x1900, 0x3A00, 0x5B00, 0x7400, 0x9500, 0xB600, 0xCF00, 0xEFE0},  // 184-191
      {0x0900, 0x1A00, 0x2300, 0x3400, 0x3D00, 0x4E00, 0x5700, 0x67E0},  // 192-199
      {0x0100, 0x0201, 0x0301, 0x0402, 0x0503, 0x0603, 0x0704, 0x07E5},  // 200-207
      {0x0102, 0x0205, 0x0308, 0x040B, 0x050E, 0x0610, 0x0713, 0x07F6},  // 208-215
      {0x00A4, 0x0168, 0x022C, 0x02F0, 0x03B4, 0x0478, 0x051C, 0x05DF},  // 216-223
      {0x0024, 0x0068, 0x008C, 0x00D0, 0x00F4, 0x0138, 0x015C, 0x019F},  // 224-231
      {0x0804, 0x1008, 0x200C, 0x2810, 0x3814, 0x4018, 0x481C, 0x581F},  // 232-239
      {0x1804, 0x3808, 0x500C, 0x7010, 0x8814, 0xA818, 0xC81C, 0xE01F},  // 240-247
      {0x2002, 0x4004, 0x6006, 0x8009, 0xA00B, 0xC00D, 0xE00F, 0xF811},  // 248-255
  };
  // Row g and column shade give index g * 8 + shade. Row 21, shade 7 is index 175, the transparent
  // one; its entry 0xF800 has all five red bits set and no green or blue, the bright red seen
  // where transparency is not tested.
  for (int g = 0; g < 32; ++g)
    for (int shade = 0; shade < 8; ++shade)
      EXPECT_EQ(paletteRGB565[g * 8 + shade], groups[g][shade]) << "index " << g * 8 + shade;
}

}  // namespace
