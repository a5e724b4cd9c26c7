// Shared helpers of the drawing tests: a marked screen to tell drawn pixels
// from untouched ones, and small hand-made images.
#pragma once
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "content/image.h"
#include "content/palette.h"
#include "headless/headless.h"

// A screen value no palette colour has: pixels still holding it were not drawn.
constexpr uint16_t UNTOUCHED = 0x1234;

inline void markScreen() {
  for (uint16_t c : paletteRGB565) ASSERT_NE(c, UNTOUCHED);
  for (uint16_t &p : HL_screen) p = UNTOUCHED;
  HL_outOfBoundsWrites = 0;
}

inline uint16_t at(int x, int y) { return HL_screen[y * 800 + x]; }
inline bool drawn(int x, int y) { return at(x, y) != UNTOUCHED; }
inline bool hasColor(int x, int y, uint8_t index) { return at(x, y) == paletteRGB565[index]; }

// Number of drawn pixels in the rectangle [x0, x1) x [y0, y1).
inline int drawnIn(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += drawn(x, y);
  return n;
}

// A 528-byte image: colour table entry n is colors[n]; pixel (x, y) uses
// entry nibble(x, y).
struct TestImage {
  uint8_t bytes[528];
};

template <typename NibbleFn>
TestImage makeImage(const uint8_t (&colors)[16], NibbleFn nibble) {
  TestImage image{};
  memcpy(image.bytes, colors, 16);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      const int i = x * 32 + y;
      const uint8_t n = uint8_t(nibble(x, y) & 15);
      uint8_t &b = image.bytes[16 + i / 2];
      b = (i % 2 == 0) ? uint8_t((b & 0x0F) | (n << 4)) : uint8_t((b & 0xF0) | n);
    }
  return image;
}

// An image of one opaque colour.
inline TestImage solidImage(uint8_t color) {
  const uint8_t colors[16] = {color};
  return makeImage(colors, [](int, int) { return 0; });
}
