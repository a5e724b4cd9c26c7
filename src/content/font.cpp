// The font as pictures: every glyph is four rows of four pixels ('#' drawn,
// '.' left alone), packed at compile time into the 16-bit column-major form
// the text drawing reads.
#include "content/font.h"

namespace {

// Column c, row r of the picture goes to bit 15 - 4c - r.
constexpr uint16_t glyph(const char *row0, const char *row1, const char *row2, const char *row3) {
  const char *rows[4] = {row0, row1, row2, row3};
  uint16_t value = 0;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (rows[r][c] == '#') value = uint16_t(value | (1u << (15 - 4 * c - r)));
  return value;
}

}  // namespace

// The digits are read at a glance in the heads-up bar: 0, 6 and 9 keep a
// hole and 8 two, one over the other as far as four rows let them be, and no
// two digits (nor 8 and "b", 5 and "s", 6 and "g", 1 and "i") are a pixel apart.
constexpr uint16_t KRN_font[KRN_FONT_GLYPH_COUNT] = {
    glyph("###.", "#.#.", "###.", "#.#."),  // 0 "a"
    glyph("##..", "##..", "#.#.", "###."),  // 1 "b"
    glyph(".##.", "#...", "#...", ".##."),  // 2 "c"
    glyph("##..", "#.#.", "#.#.", "##.."),  // 3 "d"
    glyph("###.", "##..", "#...", "###."),  // 4 "e"
    glyph("###.", "#...", "##..", "#..."),  // 5 "f"
    glyph(".##.", "#...", "#.#.", ".##."),  // 6 "g"
    glyph("#.#.", "###.", "#.#.", "#.#."),  // 7 "h"
    glyph("###.", ".#..", ".#..", "###."),  // 8 "i"
    glyph("..#.", "..#.", "#.#.", "###."),  // 9 "j"
    glyph("#.#.", "##..", "#.#.", "#.#."),  // 10 "k"
    glyph("#...", "#...", "#...", "###."),  // 11 "l"
    glyph("##.#", "####", "#..#", "#..#"),  // 12 "m"
    glyph("#..#", "##.#", "#.##", "#..#"),  // 13 "n"
    glyph(".##.", "#..#", "#..#", ".##."),  // 14 "o"
    glyph("###.", "#.#.", "###.", "#..."),  // 15 "p"
    glyph(".##.", "#..#", "#.##", ".###"),  // 16 "q"
    glyph("###.", "#.#.", "##..", "#.#."),  // 17 "r"
    glyph(".##.", "##..", "..#.", "##.."),  // 18 "s"
    glyph("###.", ".#..", ".#..", ".#.."),  // 19 "t"
    glyph("#.#.", "#.#.", "#.#.", "###."),  // 20 "u"
    glyph("#.#.", "#.#.", "#.#.", ".#.."),  // 21 "v"
    glyph("#..#", "#..#", "####", "##.#"),  // 22 "w"
    glyph("#.#.", ".#..", ".#..", "#.#."),  // 23 "x"
    glyph("#.#.", "###.", ".#..", ".#.."),  // 24 "y"
    glyph("###.", "..#.", ".#..", "###."),  // 25 "z"
    glyph("....", "....", "....", "...."),  // 26 space
    glyph("....", "....", "....", ".#.."),  // 27 "."
    glyph("....", "....", ".#..", ".#.."),  // 28 ","
    glyph(".#..", ".#..", "....", ".#.."),  // 29 "!"
    glyph(".##.", "#..#", "..#.", "..#."),  // 30 "?" and every unknown character
    glyph("###.", "#.#.", "#.#.", "###."),  // 31 "0"
    glyph(".#..", "##..", ".#..", "###."),  // 32 "1"
    glyph("###.", ".##.", "#...", "###."),  // 33 "2"
    glyph("###.", ".##.", "..#.", "###."),  // 34 "3"
    glyph("#.#.", "#.#.", "####", "..#."),  // 35 "4"
    glyph("###.", "##..", "..#.", "###."),  // 36 "5"
    glyph("#...", "###.", "#.#.", "###."),  // 37 "6"
    glyph("###.", "..#.", ".#..", ".#.."),  // 38 "7"
    glyph(".##.", "#.##", "##.#", ".##."),  // 39 "8"
    glyph("###.", "#.#.", "###.", "..#."),  // 40 "9"
    glyph("..#.", ".#..", ".#..", "#..."),  // 41 "/"
    glyph("....", "....", "###.", "...."),  // 42 "-"
    glyph("....", ".#..", "###.", ".#.."),  // 43 "+"
    glyph("..#.", ".#..", ".#..", "..#."),  // 44 "("
    glyph(".#..", "..#.", "..#.", ".#.."),  // 45 ")"
    glyph("#..#", "..#.", ".#..", "#..#"),  // 46 "%"
};

// Fixed points of the packing.
static_assert(KRN_font[0] == 0xFAF0);   // a
static_assert(KRN_font[12] == 0xFC4F);  // m
static_assert(KRN_font[30] == 0x48B4);  // ?
static_assert(KRN_font[46] == 0x9249);  // %
