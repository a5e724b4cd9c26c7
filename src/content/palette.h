// The global palette and colour arithmetic on palette indices.
#pragma once
#include <cstdint>

// RGB565 value of every colour index; index c is shade c % 8 of group c / 8.
extern const uint16_t paletteRGB565[256];

// 8-bit channels of an RGB565 colour, each widened so that full intensity is
// 255: how screenshots, review sheets and the browser show the palette.
struct KRN_RGB8 {
  uint8_t r, g, b;
};
constexpr KRN_RGB8 KRN_rgb565ToRGB8(uint16_t v) {
  return {uint8_t(((v >> 11) & 31) * 255 / 31), uint8_t(((v >> 5) & 63) * 255 / 63),
          uint8_t((v & 31) * 255 / 31)};
}

// Darkens a colour by whole shades without leaving its group; black (0) once
// the subtraction would leave the group.
inline uint8_t palette_minusValue(uint8_t color, uint8_t minus) {
  const uint8_t newValue = uint8_t(color - minus);
  return (newValue >> 3) == (color >> 3) ? newValue : 0;
}
