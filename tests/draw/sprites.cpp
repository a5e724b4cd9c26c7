// Blitting enlarged images and drawing scaled sprites against the
// per-column depth buffer.
#include <cstring>

#include "draw/draw_helpers.h"
#include "game/draw.h"
#include "game/game.h"

namespace {

// Texel row v has colour-table entry v mod 16, column u entry u mod 16.
const uint8_t kRamp[16] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
const TestImage kRows = makeImage(kRamp, [](int, int y) { return y; });
const TestImage kColumns = makeImage(kRamp, [](int x, int) { return x; });

// Sets every column to 255, the farthest depth code. Tests that draw scaled sprites call this
// first, because depths left by an earlier test would hide parts of their sprites.
void clearZBuffer() { memset(KRN_game.zBuffer, 255, sizeof(KRN_game.zBuffer)); }

}  // namespace

// The image has 32 texels a side, so at scale 5 it covers 160 pixels: columns 320 ... 479 and rows
// 400 ... 559. The equal count over the whole screen shows that nothing lands outside that square.
TEST(Blit, WholeImageInsideTheScreen) {
  markScreen();
  const TestImage image = solidImage(60);
  KRN_blitImage(image.bytes, 320, 400, 5);
  EXPECT_EQ(drawnIn(320, 400, 480, 560), 160 * 160);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 160 * 160);
  EXPECT_TRUE(hasColor(479, 559, 60));
}

TEST(Blit, CutAtTheBottomBeforeRow599) {
  markScreen();
  KRN_blitImage(kRows.bytes, 320, 480, 5);
  // Texel rows 0 ... 22 in screen rows 480 ... 594; the last block row starts at 590.
  EXPECT_EQ(drawnIn(320, 480, 480, 595), 160 * 115);
  EXPECT_EQ(drawnIn(0, 595, 800, 600), 0);
  EXPECT_TRUE(hasColor(320, 590, kRamp[22 % 16]));
  EXPECT_TRUE(hasColor(320, 589, kRamp[21 % 16]));
}

TEST(Blit, CutAtTheLeftStartsWithAWholeBlock) {
  markScreen();
  // -3 cuts less than one 5-pixel block, so no texel column is dropped and the image starts at
  // screen column 0 instead.
  KRN_blitImage(kColumns.bytes, -3, 0, 5);
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(hasColor(x, 0, kRamp[0])) << x;
  EXPECT_TRUE(hasColor(5, 0, kRamp[1]));
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 160 * 160);  // all 32 blocks, shifted right by 3
  markScreen();
  // 12 / 5 = 2 whole blocks are dropped at the left and 7 / 5 = 1 at the top; the remainders are
  // ignored as above.
  KRN_blitImage(kColumns.bytes, -12, -7, 5);  // starts with texel column 2 and row 1
  EXPECT_TRUE(hasColor(0, 0, kRamp[2]));
}

TEST(Blit, NeverTouchesTheLastColumnOrRow) {
  markScreen();
  const TestImage image = solidImage(60);
  // The image would end exactly at the screen's corner (640 + 160 = 800, 440 + 160 = 600), yet the
  // block that would reach column 799 or row 599 is left out, so 31 of 32 blocks are drawn each
  // way.
  KRN_blitImage(image.bytes, 640, 440, 5);
  EXPECT_EQ(drawnIn(790, 440, 795, 595), 5 * 155);
  EXPECT_EQ(drawnIn(795, 0, 800, 600), 0);
  EXPECT_EQ(drawnIn(0, 595, 800, 600), 0);
  // Extreme positions and scale 0 must draw nothing. The first image lies wholly outside the
  // region checked below, so a pixel there could only come from these three calls.
  KRN_blitImage(image.bytes, 32767, 32767, 255);
  KRN_blitImage(image.bytes, -32768, -32768, 255);
  KRN_blitImage(image.bytes, 100, 100, 0);
  EXPECT_EQ(drawnIn(0, 0, 640, 440), 0);
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

TEST(Blit, SkipsTransparentTexels) {
  markScreen();
  const uint8_t colors[16] = {KRN_TRANSPARENT_COLOR, 60};
  // At scale 2 the 16 transparent texel columns take screen columns 0 ... 31, which must stay
  // untouched.
  const TestImage image = makeImage(colors, [](int x, int) { return x < 16 ? 0 : 1; });
  KRN_blitImage(image.bytes, 0, 0, 2);
  EXPECT_EQ(drawnIn(0, 0, 32, 64), 0);
  EXPECT_EQ(drawnIn(32, 0, 64, 64), 32 * 64);
}

// The code is distance / 128, held at 255. Without that limit 32768 would give 256, which wraps to
// 0 in a byte and would make a far sprite the nearest.
TEST(DepthCode, StepsOf128UpTo255) {
  const struct {
    GLK_Unit distance;
    uint8_t code;
  } cases[] = {{0, 0},       {127, 0},     {128, 1},     {1024, 8},     {32639, 254},
               {32640, 255}, {32767, 255}, {32768, 255}, {1000000, 255}};
  for (const auto &k : cases) EXPECT_EQ(KRN_GLKUnitToZBuffer(k.distance), k.code) << k.distance;
}

TEST(ScaledSprite, SamplingTable) {
  const struct {
    int16_t size;
    uint8_t expected[4];  // entries 0 ... 3
  } cases[] = {{3, {0, 10, 21, 0}}, {64, {0, 0, 1, 1}}, {32, {0, 1, 2, 3}}, {800, {0, 0, 0, 0}}};
  for (const auto &k : cases) {
    clearZBuffer();
    // Cleared so that entries left by the previous size cannot pass for this one's.
    memset(KRN_game.spriteSamplingPoints, 0, sizeof(KRN_game.spriteSamplingPoints));
    KRN_drawScaledSprite(kRows.bytes, 400, 300, k.size, 0, 1000);
    // A sprite of size 3 has only three entries; the fourth in its row is a filler and is not
    // compared.
    for (int i = 0; i < (k.size < 4 ? k.size : 4); ++i)
      EXPECT_EQ(KRN_game.spriteSamplingPoints[i], k.expected[i]) << k.size << " entry " << i;
  }
  clearZBuffer();
  KRN_drawScaledSprite(kRows.bytes, 400, 300, 64, 0, 1000);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(KRN_game.spriteSamplingPoints[i], i / 2) << i;
}

TEST(ScaledSprite, SizeOneShowsTexelZero) {
  markScreen();
  clearZBuffer();
  const uint8_t colors[16] = {60, 90};
  const TestImage image = makeImage(colors, [](int x, int y) { return x == 0 && y == 0 ? 0 : 1; });
  KRN_drawScaledSprite(image.bytes, 100, 120, 1, 0, 1000);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 1);
  EXPECT_TRUE(hasColor(100, 120, 60));
  EXPECT_EQ(KRN_game.zBuffer[100], 1000 / 128);
}

// Sizes 1 to 800 are drawable. A rejected sprite must leave the depth buffer alone too, or it
// would hide later sprites without being visible itself.
TEST(ScaledSprite, SizesOutOfRangeDrawNothing) {
  const TestImage image = solidImage(60);
  for (int16_t size : {int16_t(0), int16_t(801), int16_t(-5), int16_t(32767)}) {
    markScreen();
    clearZBuffer();
    KRN_drawScaledSprite(image.bytes, 400, 300, size, 0, 1000);
    EXPECT_EQ(drawnIn(0, 0, 800, 600), 0) << size;
    for (uint8_t z : KRN_game.zBuffer) ASSERT_EQ(z, 255) << size;
  }
}

TEST(ScaledSprite, FullScreenSpriteStartsAtSpriteRow100) {
  markScreen();
  clearZBuffer();
  // Centred on row 300, the 800 rows run from -100 to 699, so the first 100 are cut off.
  KRN_drawScaledSprite(kRows.bytes, 400, 300, 800, 0, 1000);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 480000);
  // Sprite row 100 is texel row (100 * 20) / 512 = 3; sprite row 699 texel 27.
  EXPECT_TRUE(hasColor(0, 0, kRamp[3]));
  EXPECT_TRUE(hasColor(799, 599, kRamp[27 % 16]));
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

TEST(ScaledSprite, ClippedAtEveryEdge) {
  const TestImage image = solidImage(60);
  // A sprite of size 10 covers x - 5 ... x + 4. At x 799 that is 794 ... 803, of which 6 columns
  // are visible; at -4 it is -9 ... 0, leaving one, and at -5 none. The -32768 rows check
  // positions where subtracting half the size leaves the 16-bit range.
  const struct {
    int16_t x, y, size;
    int pixels;
  } cases[] = {{0, 0, 10, 5 * 5},     {799, 599, 10, 6 * 6},  {-4, 300, 10, 1 * 10},
               {-5, 300, 10, 0},      {804, 300, 10, 1 * 10}, {805, 300, 10, 0},
               {400, -32768, 800, 0}, {-32768, 300, 800, 0}};
  for (const auto &k : cases) {
    markScreen();
    clearZBuffer();
    KRN_drawScaledSprite(image.bytes, k.x, k.y, k.size, 0, 1000);
    EXPECT_EQ(drawnIn(0, 0, 800, 600), k.pixels) << k.x << "," << k.y;
    EXPECT_EQ(HL_outOfBoundsWrites, 0u);
  }
}

TEST(ScaledSprite, DarkenedByWholeShades) {
  markScreen();
  clearZBuffer();
  const TestImage image = solidImage(60);
  KRN_drawScaledSprite(image.bytes, 50, 50, 10, 3, 1000);
  // 60 - 3 = 57. Five steps give colour 0 below, not 55.
  EXPECT_TRUE(hasColor(50, 50, 57));
  KRN_drawScaledSprite(image.bytes, 150, 50, 10, 5, 1000);
  EXPECT_TRUE(hasColor(150, 50, 0));
}

TEST(ScaledSprite, DepthBufferPerColumn) {
  const TestImage nearImage = solidImage(60);
  const TestImage farImage = solidImage(90);
  // A nearer sprite hides a farther one in every column it drew in, even
  // where they do not overlap vertically.
  markScreen();
  clearZBuffer();
  // Covers columns 90 ... 109 and rows 40 ... 59; the far sprite takes columns 80 ... 119 and rows
  // 280 ... 319.
  KRN_drawScaledSprite(nearImage.bytes, 100, 50, 20, 0, 1000);
  KRN_drawScaledSprite(farImage.bytes, 100, 300, 40, 0, 2000);
  EXPECT_TRUE(hasColor(100, 50, 60));
  EXPECT_FALSE(drawn(100, 300));
  EXPECT_TRUE(hasColor(115, 300, 90));  // beyond the near sprite's columns
  EXPECT_EQ(KRN_game.zBuffer[100], 1000 / 128);
  EXPECT_EQ(KRN_game.zBuffer[115], 2000 / 128);
  // Equal depth codes: the later one covers the earlier one.
  KRN_drawScaledSprite(farImage.bytes, 100, 50, 20, 0, 1000 + 20);
  // 1000 and 1020 both have code 7, so a sprite is hidden only by a strictly smaller code.
  EXPECT_TRUE(hasColor(100, 50, 90));
  // The farthest code, 255, is still drawn where no sprite is.
  KRN_drawScaledSprite(nearImage.bytes, 500, 300, 10, 0, 32767);
  // Both distances get 255, the same value as a cleared column, so this too relies on equal codes
  // being drawn.
  KRN_drawScaledSprite(nearImage.bytes, 600, 300, 10, 0, 32768);
  EXPECT_TRUE(drawn(500, 300));
  EXPECT_TRUE(drawn(600, 300));
}

TEST(ScaledSprite, TransparentColumnsHideNothing) {
  markScreen();
  clearZBuffer();
  const uint8_t colors[16] = {KRN_TRANSPARENT_COLOR, 60};
  const TestImage halfImage = makeImage(colors, [](int x, int) { return x < 16 ? 0 : 1; });
  // At size 32 each texel is one pixel: columns 384 ... 399 are transparent and 400 ... 415 solid.
  // Only columns that receive a pixel may store a depth, otherwise the far sprite would be missing
  // behind the see-through half.
  KRN_drawScaledSprite(halfImage.bytes, 400, 300, 32, 0, 500);
  EXPECT_EQ(KRN_game.zBuffer[384], 255);  // the transparent left half
  EXPECT_EQ(KRN_game.zBuffer[400], 500 / 128);
  const TestImage farImage = solidImage(90);
  KRN_drawScaledSprite(farImage.bytes, 400, 300, 32, 0, 5000);
  EXPECT_TRUE(hasColor(384, 300, 90));
  EXPECT_TRUE(hasColor(400, 300, 60));
}
