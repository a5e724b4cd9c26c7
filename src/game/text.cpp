// Text and numbers in the built-in 4 x 4 font, and plain fills.
#include "content/constants.h"
#include "content/font.h"
#include "game/draw.h"
#include "game/frontend.h"

namespace {

// Glyphs of character codes 32 ... 47: space ! " # $ % & ' ( ) * + , - . /
constexpr uint8_t KRN_punctuationGlyphs[16] = {26, 29, 30, 30, 30, 46, 30, 30,
                                               44, 45, 30, 43, 28, 42, 27, 41};

// One font pixel: a size x size square at (px, py), clipped at the screen edges.
inline void drawFontPixel(uint32_t px, uint32_t py, uint32_t size, uint8_t color) {
  if (px >= KRN_SCREEN_RESOLUTION_X || py >= KRN_SCREEN_RESOLUTION_Y) return;
  const uint32_t xEnd = px + size < KRN_SCREEN_RESOLUTION_X ? px + size : KRN_SCREEN_RESOLUTION_X;
  const uint32_t yEnd = py + size < KRN_SCREEN_RESOLUTION_Y ? py + size : KRN_SCREEN_RESOLUTION_Y;
  for (uint32_t y = py; y < yEnd; ++y)
    for (uint32_t x = px; x < xEnd; ++x) KRN_setPixel(uint16_t(x), uint16_t(y), color);
}

}  // namespace

uint8_t KRN_charToFontIndex(char c) {
  const uint8_t code = uint8_t(c);
  if (code >= 'a' && code <= 'z') return uint8_t(code - 'a');
  if (code >= 'A' && code <= 'Z') return uint8_t(code - 'A');
  if (code >= '0' && code <= '9') return uint8_t(code - 17);
  if (code >= 32 && code <= 47) return KRN_punctuationGlyphs[code - 32];
  return KRN_FONT_UNKNOWN_GLYPH;
}

void KRN_drawText(const char *text, uint16_t x, uint16_t y, uint8_t size, uint8_t color,
                  uint16_t maxLength, uint16_t limitX) {
  if (size == 0) size = 1;
  const uint32_t maxChars = maxLength == 0 ? 65535u : maxLength;
  const uint32_t wrapX = limitX == 0 ? 65535u : limitX;
  const uint32_t advance = KRN_characterSize(size);
  // Kept in 32 bits so that a very long line runs off the screen instead of
  // wrapping round to its left edge.
  uint32_t currentX = x;
  uint32_t currentY = y;
  for (uint32_t pos = 0; text[pos] != '\0' && pos < maxChars; ++pos) {
    const uint16_t glyph = KRN_font[KRN_charToFontIndex(text[pos])];
    if (glyph != 0 && currentY < KRN_SCREEN_RESOLUTION_Y) {
      for (uint32_t c = 0; c < 4; ++c)
        for (uint32_t r = 0; r < 4; ++r)
          if (glyph & (0x8000u >> (4 * c + r)))
            drawFontPixel(currentX + c * size, currentY + r * size, size, color);
    }
    currentX += advance;
    // The line breaks where the next character would start, never mid-glyph.
    if (currentX > wrapX) {
      currentX = x;
      currentY += advance;
    }
  }
}

uint8_t KRN_drawNumber(int16_t number, uint16_t x, uint16_t y, uint8_t size, uint8_t color) {
  char text[7];
  text[6] = '\0';
  // Negated in 32 bits, so that even -32768 prints instead of overflowing.
  const bool negative = number < 0;
  int32_t value = negative ? -int32_t(number) : number;
  int8_t index = 5;
  while (true) {
    text[index] = char('0' + value % 10);
    value /= 10;
    if (value == 0 || index == 1) break;
    --index;
  }
  if (negative) text[--index] = '-';
  KRN_drawText(text + index, x, y, size, color, 0, 0);
  return uint8_t(6 - index);
}

uint16_t KRN_textLen(const char *text) {
  uint16_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

uint16_t KRN_characterSize(uint8_t textSize) { return uint16_t(5 * textSize); }

uint16_t KRN_textHorizontalSize(const char *text, uint8_t textSize) {
  return uint16_t(KRN_textLen(text) * KRN_characterSize(textSize));
}

void KRN_fillRectangle(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t color) {
  // Callers keep rectangles on the screen; the clip only keeps a stray one safe.
  const uint32_t xEnd =
      uint32_t(x) + width < KRN_SCREEN_RESOLUTION_X ? uint32_t(x) + width : KRN_SCREEN_RESOLUTION_X;
  const uint32_t yEnd = uint32_t(y) + height < KRN_SCREEN_RESOLUTION_Y ? uint32_t(y) + height
                                                                       : KRN_SCREEN_RESOLUTION_Y;
  for (uint32_t py = y; py < yEnd; ++py)
    for (uint32_t px = x; px < xEnd; ++px) KRN_setPixel(uint16_t(px), uint16_t(py), color);
}

void KRN_clearScreen(uint8_t color) {
  for (uint16_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, color);
}
