// The 800 x 600 picture scaled into a larger or smaller output at 4 : 3,
// nearest pixel, for the window's surface and for an X image alike.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Widening of a row by up to SCALED_REPEAT_MAX shown pixels per screen
// pixel: each screen pixel written SCALED_REPEAT_MAX times from where it
// starts, the next one starting repeatOf[x] further on (its own copies
// overwrite the extra ones). Cheaper than fetching a screen pixel for every
// shown one.
constexpr int SCALED_REPEAT_MAX = 4;

// The number of shown pixels of each screen column (columnOf counted).
inline void scaledRepeats(int shownWidth, const uint16_t *columnOf, uint8_t *repeatOf) {
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) repeatOf[x] = 0;
  for (int x = 0; x < shownWidth; ++x)
    if (repeatOf[columnOf[x]] < 255) ++repeatOf[columnOf[x]];
}

template <typename Pixel, int Repeat>
void widenRow(const uint32_t *__restrict in, const uint8_t *__restrict repeatOf,
              Pixel *__restrict out) {
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) {
    const Pixel v = Pixel(in[x]);
    for (int i = 0; i < Repeat; ++i) out[i] = v;
    out += repeatOf[x];
  }
}

// Copies bytes from a row in the cache to the output without reading the
// output into the cache first (non-temporal stores): the output is megabytes
// the game never reads back, which the X server takes from memory.
inline void streamRow(uint8_t *out, const uint8_t *in, size_t bytes) {
#if defined(__SSE2__)
  while (bytes && (reinterpret_cast<uintptr_t>(out) & 15)) {
    *out++ = *in++;
    --bytes;
  }
  for (; bytes >= 16; bytes -= 16, out += 16, in += 16)
    _mm_stream_si128(reinterpret_cast<__m128i *>(out),
                     _mm_loadu_si128(reinterpret_cast<const __m128i *>(in)));
#endif
  memcpy(out, in, bytes);
}

// Writes `picture` (800 x 600) scaled into the shown part of an output
// (pixels, pitch in bytes), each pixel narrowed to Pixel. Each screen row is
// scaled once into rowBuffer (shown.w + SCALED_REPEAT_MAX pixels) and
// streamed into every output row that shows it. columnOf and repeatOf come
// from scaledColumns and scaledRepeats for shown.w.
template <typename Pixel>
void scalePicture(const uint32_t *picture, void *pixels, int pitch, const SDL_Rect &shown,
                  const uint16_t *columnOf, const uint8_t *repeatOf, Pixel *rowBuffer) {
  // Every screen pixel shown at most this often: widened, not fetched.
  const int repeat = (shown.w + KRN_SCREEN_RESOLUTION_X - 1) / KRN_SCREEN_RESOLUTION_X;
  const int width = shown.w, height = shown.h;
  const size_t rowBytes = size_t(width) * sizeof(Pixel);
  uint8_t *first = static_cast<uint8_t *>(pixels) + size_t(shown.y) * size_t(pitch) +
                   size_t(shown.x) * sizeof(Pixel);
  Pixel *__restrict scaledPixels = rowBuffer;
  int scaledRow = -1;
  for (int y = 0; y < height; ++y) {
    const int row = int(int64_t(y) * KRN_SCREEN_RESOLUTION_Y / height);
    if (row != scaledRow) {
      const uint32_t *__restrict in = &picture[row * KRN_SCREEN_RESOLUTION_X];
      switch (shown.w >= KRN_SCREEN_RESOLUTION_X ? repeat : 0) {
        case 1: widenRow<Pixel, 1>(in, repeatOf, scaledPixels); break;
        case 2: widenRow<Pixel, 2>(in, repeatOf, scaledPixels); break;
        case 3: widenRow<Pixel, 3>(in, repeatOf, scaledPixels); break;
        case 4: widenRow<Pixel, 4>(in, repeatOf, scaledPixels); break;
        default:
          for (int x = 0; x < width; ++x) scaledPixels[x] = Pixel(in[columnOf[x]]);
      }
      scaledRow = row;
    }
    streamRow(first + size_t(y) * size_t(pitch), reinterpret_cast<const uint8_t *>(rowBuffer),
              rowBytes);
  }
#if defined(__SSE2__)
  _mm_sfence();  // the streamed rows are in memory before the X server is told
#endif
}
