// The built-in 4 x 4 font of all text the game draws.
#pragma once
#include <cstdint>

// One glyph is 16 bits read column by column from the most significant bit:
// bits 15-12 are column 0 from the top row down, bits 3-0 column 3.
constexpr uint8_t KRN_FONT_GLYPH_COUNT = 47;
constexpr uint8_t KRN_FONT_UNKNOWN_GLYPH = 30;  // "?" and everything without a glyph

extern const uint16_t KRN_font[KRN_FONT_GLYPH_COUNT];
