// The global palette and colour arithmetic on palette indices.
#pragma once
#include <cstdint>

// RGB565 value of every colour index; index c is shade c % 8 of group c / 8.
extern const uint16_t paletteRGB565[256];

// Darkens a colour by whole shades without leaving its group; black (0) once
// the subtraction would leave the group.
inline uint8_t palette_minusValue(uint8_t color, uint8_t minus) {
  const uint8_t newValue = uint8_t(color - minus);
  return (newValue >> 3) == (color >> 3) ? newValue : 0;
}
