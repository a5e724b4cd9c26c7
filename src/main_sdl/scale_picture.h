// The 800 x 600 picture scaled into a larger or smaller output at 4 : 3,
// nearest pixel, for the window's surface and for an X image alike.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>

#include "content/constants.h"

// Widest picture the scaler takes.
constexpr int SCALED_WIDTH_MAX = 16384;

// The part of an output of width x height the 4 : 3 picture covers: all of
// it, or the middle between black bars beside or above it.
inline SDL_Rect shownPart(int width, int height) {
  SDL_Rect shown = {0, 0, width, height};
  if (int64_t(width) * KRN_SCREEN_RESOLUTION_Y > int64_t(height) * KRN_SCREEN_RESOLUTION_X)
    shown.w = int(int64_t(height) * KRN_SCREEN_RESOLUTION_X / KRN_SCREEN_RESOLUTION_Y);
  else
    shown.h = int(int64_t(width) * KRN_SCREEN_RESOLUTION_Y / KRN_SCREEN_RESOLUTION_X);
  shown.x = (width - shown.w) / 2;
  shown.y = (height - shown.h) / 2;
  return shown;
}

// The screen column each of the shown columns shows (shown.w <= SCALED_WIDTH_MAX).
inline void scaledColumns(int shownWidth, uint16_t *columnOf) {
  for (int x = 0; x < shownWidth; ++x)
    columnOf[x] = uint16_t(int64_t(x) * KRN_SCREEN_RESOLUTION_X / shownWidth);
}

// Writes `screen` scaled into the shown part of an output (pixels, pitch in
// bytes), each pixel narrowed to Pixel. Each screen row is scaled once; the
// rows that repeat it are copies of the first.
template <typename Pixel>
void scalePicture(const uint32_t *picture, void *pixels, int pitch, const SDL_Rect &shown,
                  const uint16_t *columnOf) {
  const size_t rowBytes = size_t(shown.w) * sizeof(Pixel);
  uint8_t *first = static_cast<uint8_t *>(pixels) + size_t(shown.y) * size_t(pitch) +
                   size_t(shown.x) * sizeof(Pixel);
  const uint8_t *previous = nullptr;
  int previousRow = -1;
  for (int y = 0; y < shown.h; ++y) {
    Pixel *out = reinterpret_cast<Pixel *>(first + size_t(y) * size_t(pitch));
    const int row = int(int64_t(y) * KRN_SCREEN_RESOLUTION_Y / shown.h);
    if (row == previousRow) {
      memcpy(out, previous, rowBytes);
    } else {
      const uint32_t *in = &picture[row * KRN_SCREEN_RESOLUTION_X];
      for (int x = 0; x < shown.w; ++x) out[x] = Pixel(in[columnOf[x]]);
      previousRow = row;
    }
    previous = reinterpret_cast<const uint8_t *>(out);
  }
}
