// Text and numbers in the built-in font, the measuring and fill functions.
#include <iterator>
#include <string>

#include "content/font.h"
#include "draw/draw_helpers.h"
#include "game/draw.h"

TEST(Font, CharactersMapToTheirGlyphs) {
  const struct {
    char c;
    uint8_t glyph;
  } cases[] = {{'a', 0},  {'A', 0},   {'z', 25}, {'Z', 25}, {'0', 31},    {'9', 40},
               {' ', 26}, {'.', 27},  {',', 28}, {'!', 29}, {'?', 30},    {':', 30},
               {'"', 30}, {'%', 46},  {'(', 44}, {')', 45}, {'+', 43},    {'-', 42},
               {'/', 41}, {'\n', 30}, {'~', 30}, {'@', 30}, {'\x7f', 30}, {char(200), 30}};
  for (const auto &k : cases)
    EXPECT_EQ(KRN_charToFontIndex(k.c), k.glyph) << "character " << int(uint8_t(k.c));
}

TEST(Text, CapitalsDrawLikeSmallLettersAndPunctuationShares) {
  markScreen();
  KRN_drawText("HELLO, WORLD 42", 10, 10, 3, 7, 0, 0);
  const uint64_t capitals = HL_screenHash();
  markScreen();
  KRN_drawText("hello, world 42", 10, 10, 3, 7, 0, 0);
  EXPECT_EQ(HL_screenHash(), capitals);
  markScreen();
  KRN_drawText(":", 10, 10, 3, 7, 0, 0);
  const uint64_t colon = HL_screenHash();
  markScreen();
  KRN_drawText("?", 10, 10, 3, 7, 0, 0);
  EXPECT_EQ(HL_screenHash(), colon);
}

TEST(Text, GlyphPixelsScaleAndNothingElseIsWritten) {
  markScreen();
  // "a" is 0xFAF0: columns 1111, 1010, 1111, 0000.
  KRN_drawText("a", 100, 50, 2, 93, 0, 0);
  const char *columns[4] = {"1111", "1010", "1111", "0000"};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          EXPECT_EQ(drawn(100 + 2 * c + i, 50 + 2 * r + j), columns[c][r] == '1') << c << "," << r;
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 10 * 4);
  EXPECT_TRUE(hasColor(100, 50, 93));
}

TEST(Text, SpaceAdvancesWithoutDrawing) {
  markScreen();
  KRN_drawText("a b", 0, 0, 2, 7, 0, 0);
  const uint64_t spaced = HL_screenHash();
  markScreen();
  KRN_drawText("a", 0, 0, 2, 7, 0, 0);
  KRN_drawText("b", 20, 0, 2, 7, 0, 0);
  EXPECT_EQ(HL_screenHash(), spaced);
}

TEST(Text, WrapsPerCharacterAfterLimitX) {
  // 39 characters fit from x 20 to x 780 at size 4; the 40th starts a line lower.
  markScreen();
  const std::string line(40, 'l');  // "l": left column fully set
  KRN_drawText(line.c_str(), 20, 20, 4, 7, 0, 780);
  for (int k = 0; k < 39; ++k) EXPECT_TRUE(drawn(20 + 20 * k, 20)) << k;
  EXPECT_FALSE(drawn(800 - 1, 20));
  EXPECT_TRUE(drawn(20, 40));   // the 40th character
  EXPECT_FALSE(drawn(40, 40));  // and nothing after it
  EXPECT_EQ(drawnIn(0, 40, 800, 60), drawnIn(20, 20, 40, 40));
}

TEST(Text, MaxLengthLimitsTheCharacters) {
  markScreen();
  KRN_drawText("hello", 0, 0, 1, 7, 3, 0);
  const uint64_t limited = HL_screenHash();
  markScreen();
  KRN_drawText("hel", 0, 0, 1, 7, 0, 0);
  EXPECT_EQ(HL_screenHash(), limited);
}

TEST(Text, ClipsAtTheRightAndBottomEdges) {
  markScreen();
  KRN_drawText("m", 798, 100, 2, 7, 0, 0);  // "m": first column 1111
  for (int y = 100; y < 108; ++y) {
    EXPECT_TRUE(drawn(798, y));
    EXPECT_TRUE(drawn(799, y));
  }
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 16);
  KRN_drawText("mmmm mmmm", 780, 590, 9, 7, 0, 0);
  KRN_drawText("m", 65530, 65530, 255, 7, 0, 0);
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

TEST(Text, NumbersAndTheirLength) {
  const struct {
    int16_t number;
    const char *text;
  } cases[] = {{0, "0"},           {-45, "-45"},       {7, "7"},    {32767, "32767"},
               {-32767, "-32767"}, {-32768, "-32768"}, {100, "100"}};
  for (const auto &k : cases) {
    markScreen();
    EXPECT_EQ(KRN_drawNumber(k.number, 30, 40, 6, 4), std::string(k.text).size()) << k.number;
    const uint64_t number = HL_screenHash();
    markScreen();
    KRN_drawText(k.text, 30, 40, 6, 4, 0, 0);
    EXPECT_EQ(HL_screenHash(), number) << k.number;
  }
}

TEST(Text, MeasuringAndFills) {
  EXPECT_EQ(KRN_textHorizontalSize("level done", 11), 550);
  EXPECT_EQ(KRN_textLen(""), 0);
  EXPECT_EQ(KRN_characterSize(6), 30);
  markScreen();
  KRN_fillRectangle(10, 10, 0, 50, 3);
  KRN_fillRectangle(10, 10, 50, 0, 3);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 0);
  KRN_fillRectangle(10, 20, 3, 2, 3);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 6);
  EXPECT_TRUE(hasColor(12, 21, 3));
  KRN_clearScreen(9);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 480000);
  EXPECT_TRUE(hasColor(799, 599, 9));
}

namespace {

uint16_t glyphOf(char c) { return KRN_font[KRN_charToFontIndex(c)]; }

}  // namespace

// The font is the game's own table of 47 glyphs, one 16-bit value each, in
// glyph order; each row names a character drawn with it.
TEST(Font, EveryGlyphHasItsTableValue) {
  const struct {
    char c;
    uint16_t value;
  } glyphs[] = {
      {'a', 0xFAF0}, {'b', 0xFD70}, {'c', 0x6990}, {'d', 0xF960}, {'e', 0xFD90}, {'f', 0xFA80},
      {'g', 0x69B0}, {'h', 0xF4F0}, {'i', 0x9F90}, {'j', 0x31F0}, {'k', 0xF4B0}, {'l', 0xF110},
      {'m', 0xFC4F}, {'n', 0xF42F}, {'o', 0x6996}, {'p', 0xFAE0}, {'q', 0x69B7}, {'r', 0xFAD0},
      {'s', 0x5DA0}, {'t', 0x8F80}, {'u', 0xF1F0}, {'v', 0xE1E0}, {'w', 0xF32F}, {'x', 0x9690},
      {'y', 0xC7C0}, {'z', 0xBD90}, {' ', 0x0000}, {'.', 0x0100}, {',', 0x0300}, {'!', 0x0D00},
      {'?', 0x48B4}, {'0', 0xF9F0}, {'1', 0x9F10}, {'2', 0xBDD0}, {'3', 0x9DA0}, {'4', 0xE2F0},
      {'5', 0xDBB0}, {'6', 0xFBB0}, {'7', 0x8BC0}, {'8', 0xFDF0}, {'9', 0xDDF0}, {'/', 0x1680},
      {'-', 0x2220}, {'+', 0x2720}, {'(', 0x0690}, {')', 0x0960}, {'%', 0x9249},
  };
  static_assert(std::size(glyphs) == KRN_FONT_GLYPH_COUNT);
  for (uint8_t i = 0; i < KRN_FONT_GLYPH_COUNT; ++i) {
    EXPECT_EQ(KRN_charToFontIndex(glyphs[i].c), i) << "character " << glyphs[i].c;
    EXPECT_EQ(KRN_font[i], glyphs[i].value) << "glyph " << int(i) << " (" << glyphs[i].c << ")";
  }
}

// Every letter is its own picture, and every glyph but the space draws something.
TEST(Font, LettersAreDistinctAndNoGlyphIsEmpty) {
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = char(a + 1); b <= 'z'; ++b)
      EXPECT_NE(glyphOf(a), glyphOf(b)) << a << " and " << b;
  for (uint8_t i = 0; i < KRN_FONT_GLYPH_COUNT; ++i)
    EXPECT_EQ(KRN_font[i] == 0, i == KRN_charToFontIndex(' ')) << int(i);
}
