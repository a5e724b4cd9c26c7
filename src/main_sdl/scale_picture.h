// The 800 x 600 picture scaled into a larger or smaller output at 4 : 3,
// nearest pixel, for the window's surface and for an X image alike.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <iterator>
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
#if defined(__SSE2__)
  if constexpr (sizeof(Pixel) == 4 && Repeat >= 3) {
    // One store of four copies per screen pixel.
    for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) {
      _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_set1_epi32(int32_t(in[x])));
      out += repeatOf[x];
    }
    return;
  }
#endif
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) {
    const Pixel v = Pixel(in[x]);
    for (int i = 0; i < Repeat; ++i) out[i] = v;
    out += repeatOf[x];
  }
}

// Repeat patterns with a kernel of their own, each a cycle of repeats over
// the row: every pixel twice (a 1600 wide picture), and four twice then one
// once, nine shown pixels of five (1440 wide: a 1920 x 1080 screen).
enum class WidenPattern { NONE, TWICE, NINE_OF_FIVE };
constexpr uint8_t WIDEN_TWICE[] = {2};
constexpr uint8_t WIDEN_NINE_OF_FIVE[] = {2, 2, 2, 2, 1};
static_assert(KRN_SCREEN_RESOLUTION_X % std::size(WIDEN_NINE_OF_FIVE) == 0);

// The pattern repeatOf follows, if it is one of those.
inline WidenPattern widenPatternOf(const uint8_t *repeatOf) {
  const auto follows = [repeatOf](const uint8_t *cycle, size_t length) {
    for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      if (repeatOf[x] != cycle[size_t(x) % length]) return false;
    return true;
  };
  if (follows(WIDEN_TWICE, std::size(WIDEN_TWICE))) return WidenPattern::TWICE;
  if (follows(WIDEN_NINE_OF_FIVE, std::size(WIDEN_NINE_OF_FIVE)))
    return WidenPattern::NINE_OF_FIVE;
  return WidenPattern::NONE;
}

// The row widened by a pattern's kernel: the same pixels widenRow writes
// for those repeats, none beyond the row.
template <typename Pixel>
void widenRowTwice(const uint32_t *__restrict in, Pixel *__restrict out) {
#if defined(__SSE2__)
  if constexpr (sizeof(Pixel) == 4) {
    for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; x += 4, in += 4, out += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi32(v, v));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4), _mm_unpackhi_epi32(v, v));
    }
    return;
  }
#endif
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) out[2 * x] = out[2 * x + 1] = Pixel(in[x]);
}

template <typename Pixel>
void widenRowNineOfFive(const uint32_t *__restrict in, Pixel *__restrict out) {
#if defined(__SSE2__)
  if constexpr (sizeof(Pixel) == 4) {
    // Of five pixels a b c d e: a a b b, c c d d, then e.
    for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; x += 5, in += 5, out += 9) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi32(v, v));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4), _mm_unpackhi_epi32(v, v));
      out[8] = Pixel(in[4]);
    }
    return;
  }
#endif
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; x += 5, in += 5, out += 9) {
    for (int i = 0; i < 4; ++i) out[2 * i] = out[2 * i + 1] = Pixel(in[i]);
    out[8] = Pixel(in[4]);
  }
}

#if defined(__SSE2__)
// Four shown pixels of a block of the nine-of-five pattern as one vector:
// output pixels 4 * I ... 4 * I + 3 show the screen pixels From + the
// shuffle's four picks, checked against the nearest-pixel rule.
template <int I, int From, int A, int B, int C, int D>
inline __m128i nineOfFiveVector(const uint32_t *in) {
  static_assert(From + A == (4 * I) * 5 / 9 && From + B == (4 * I + 1) * 5 / 9 &&
                From + C == (4 * I + 2) * 5 / 9 && From + D == (4 * I + 3) * 5 / 9);
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + From));
  return _mm_shuffle_epi32(v, _MM_SHUFFLE(D, C, B, A));
}

// A screen row widened by nine of five and streamed straight into the
// `count` output rows that show it (each 16-byte aligned), 36 shown pixels
// of 20 screen pixels at a time: no row buffer between them.
inline void streamRowNineOfFive(const uint32_t *__restrict in, uint8_t *const *rows, int count) {
  static_assert(KRN_SCREEN_RESOLUTION_X % 20 == 0);
  for (int x = 0; x < KRN_SCREEN_RESOLUTION_X; x += 20, in += 20) {
    const __m128i v[9] = {
        nineOfFiveVector<0, 0, 0, 0, 1, 1>(in),   nineOfFiveVector<1, 2, 0, 0, 1, 1>(in),
        nineOfFiveVector<2, 4, 0, 1, 1, 2>(in),   nineOfFiveVector<3, 6, 0, 1, 1, 2>(in),
        nineOfFiveVector<4, 8, 0, 1, 2, 2>(in),   nineOfFiveVector<5, 11, 0, 0, 1, 1>(in),
        nineOfFiveVector<6, 13, 0, 0, 1, 2>(in),  nineOfFiveVector<7, 15, 0, 1, 1, 2>(in),
        nineOfFiveVector<8, 16, 1, 2, 2, 3>(in),
    };
    const size_t at = size_t(x) / 20 * 36 * 4;
    for (int r = 0; r < count; ++r) {
      __m128i *out = reinterpret_cast<__m128i *>(rows[r] + at);
      for (int i = 0; i < 9; ++i) _mm_stream_si128(out + i, v[i]);
    }
  }
}
#endif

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

// Output rows streamed from one widened screen row at a time (a row shown
// more often is widened again).
constexpr int SCALED_ROWS_MAX = 4;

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
  const WidenPattern pattern =
      shown.w >= KRN_SCREEN_RESOLUTION_X ? widenPatternOf(repeatOf) : WidenPattern::NONE;
#if defined(__SSE2__)
  // Nine of five into 16-byte aligned rows: each screen row widened once,
  // straight into all the rows that show it.
  if constexpr (sizeof(Pixel) == 4) {
    if (pattern == WidenPattern::NINE_OF_FIVE && reinterpret_cast<uintptr_t>(first) % 16 == 0 &&
        pitch % 16 == 0) {
      for (int y = 0; y < height;) {
        const int row = int(int64_t(y) * KRN_SCREEN_RESOLUTION_Y / height);
        uint8_t *rows[SCALED_ROWS_MAX];
        int count = 0;
        for (; y < height && count < SCALED_ROWS_MAX &&
               int(int64_t(y) * KRN_SCREEN_RESOLUTION_Y / height) == row;
             ++y)
          rows[count++] = first + size_t(y) * size_t(pitch);
        streamRowNineOfFive(&picture[row * KRN_SCREEN_RESOLUTION_X], rows, count);
      }
      _mm_sfence();
      return;
    }
  }
#endif
  int scaledRow = -1;
  for (int y = 0; y < height; ++y) {
    const int row = int(int64_t(y) * KRN_SCREEN_RESOLUTION_Y / height);
    if (row != scaledRow) {
      const uint32_t *__restrict in = &picture[row * KRN_SCREEN_RESOLUTION_X];
      if (pattern == WidenPattern::TWICE) widenRowTwice(in, scaledPixels);
      else if (pattern == WidenPattern::NINE_OF_FIVE) widenRowNineOfFive(in, scaledPixels);
      else switch (shown.w >= KRN_SCREEN_RESOLUTION_X ? repeat : 0) {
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
