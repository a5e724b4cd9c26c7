// Flat images enlarged by whole factors, and square sprites of any size
// sorted against each other by a per-column depth buffer.
#include "content/constants.h"
#include "content/image.h"
#include "content/palette.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"

void KRN_blitImage(const uint8_t *image, int16_t posX, int16_t posY, uint8_t scale) {
  if (scale == 0) return;
  const int32_t blockSize = scale;
  const int32_t imageSize = KRN_TEXTURE_SIZE * blockSize;

  // An image cut at the left or top edge starts with its first visible texel
  // whole at the edge.
  int32_t x0 = posX, u0 = 0;
  if (posX < 0) {
    x0 = 0;
    u0 = -int32_t(posX) / blockSize;
  }
  int32_t y0 = posY, v0 = 0;
  if (posY < 0) {
    y0 = 0;
    v0 = -int32_t(posY) / blockSize;
  }
  // The far edges are computed in 16 bits as the game always has; the wrap is explicit.
  int32_t x1 = int16_t(uint16_t(uint16_t(posX) + uint16_t(imageSize)));
  if (x1 < 0) return;
  if (x1 > KRN_SCREEN_RESOLUTION_X - blockSize) x1 = KRN_SCREEN_RESOLUTION_X - blockSize;
  int32_t y1 = int16_t(uint16_t(uint16_t(posY) + uint16_t(imageSize)));
  if (y1 < 0) return;
  if (y1 > KRN_SCREEN_RESOLUTION_Y - blockSize) y1 = KRN_SCREEN_RESOLUTION_Y - blockSize;

  // Every block ends before column 799 and row 599, so no write leaves the screen.
  for (int32_t y = y0, v = v0; y < y1; y += blockSize, ++v) {
    for (int32_t x = x0, u = u0; x < x1; x += blockSize, ++u) {
      const uint8_t color = KRN_getTexel(image, uint8_t(u), uint8_t(v));
      if (color == KRN_TRANSPARENT_COLOR) continue;
      for (int32_t j = 0; j < blockSize; ++j)
        for (int32_t i = 0; i < blockSize; ++i)
          KRN_setPixel(uint16_t(x + i), uint16_t(y + j), color);
    }
  }
}

uint8_t KRN_GLKUnitToZBuffer(GLK_Unit x) {
  if (x > 32767) return 255;
  // Distances are positive; a stray negative one counts as nearest.
  if (x < 0) return 0;
  return uint8_t(x / 128);
}

// Largest sprite side in pixels: one that fills the screen's width.
constexpr int32_t KRN_MAX_SPRITE_SIZE = KRN_SCREEN_RESOLUTION_X;

void KRN_drawScaledSprite(const uint8_t *image, int16_t centerX, int16_t centerY, int16_t size,
                          uint8_t minusValue, GLK_Unit distance) {
  if (size <= 0 || size > KRN_MAX_SPRITE_SIZE) return;
  const int32_t halfSize = size / 2;
  const int32_t topLeftX = int32_t(centerX) - halfSize;
  const int32_t topLeftY = int32_t(centerY) - halfSize;

  // Clip to the screen; (u0, v0) is the first sprite pixel in view.
  int32_t x0 = topLeftX, u0 = 0;
  if (topLeftX < 0) {
    x0 = 0;
    u0 = -topLeftX;
  }
  int32_t x1 = topLeftX + size - 1;
  if (x1 > KRN_SCREEN_RESOLUTION_X - 1) x1 = KRN_SCREEN_RESOLUTION_X - 1;
  int32_t y0 = topLeftY, v0 = 0;
  if (topLeftY < 0) {
    y0 = 0;
    v0 = -topLeftY;
  }
  int32_t y1 = topLeftY + size - 1;
  if (y1 > KRN_SCREEN_RESOLUTION_Y - 1) y1 = KRN_SCREEN_RESOLUTION_Y - 1;
  if (x0 > x1 || y0 > y1 || u0 >= size || v0 >= size) return;
  const int32_t u1 = u0 + (x1 - x0);
  const int32_t v1 = v0 + (y1 - y0);

  // Sprite pixel -> texel, once per sprite for the range in view; sprites are
  // square, so one table serves both axes.
  uint8_t *samplingPoints = KRN_game.spriteSamplingPoints;
  int32_t precompFrom = u0 < v0 ? u0 : v0;
  if (precompFrom < 0) precompFrom = 0;
  int32_t precompTo = u1 > v1 ? u1 : v1;
  if (precompTo > KRN_SCREEN_RESOLUTION_X - 1) precompTo = KRN_SCREEN_RESOLUTION_X - 1;
  const int32_t precompStepScaled = 16384 / size;
  int32_t precompPosScaled = precompFrom * precompStepScaled;
  for (int32_t i = precompFrom; i <= precompTo; ++i) {
    samplingPoints[i] = uint8_t(precompPosScaled / 512);
    precompPosScaled += precompStepScaled;
  }

  // The image's colour table, darkened once instead of once per pixel.
  uint8_t shaded[16];
  uint16_t opaqueMask = 0;
  for (uint8_t n = 0; n < 16; ++n) {
    shaded[n] = palette_minusValue(image[n], minusValue);
    if (image[n] != KRN_TRANSPARENT_COLOR) opaqueMask = uint16_t(opaqueMask | (1u << n));
  }

  const uint8_t zDistance = KRN_GLKUnitToZBuffer(distance);
  uint8_t *zBuffer = KRN_game.zBuffer;
  const int32_t rowToSpritePixel = v0 - y0;
  const int32_t width = x1 - x0 + 1;

  // Drawn row by row, along the screen's rows, with the same pixels as
  // column by column: whether a column is drawn depends only on the depth
  // buffer before this sprite, which it changes only in its own columns, and
  // only once they are done. Per column: its texel column, or 32 where a
  // nearer sprite already drew (an equal depth does not hide).
  // Neighbouring columns with the same texel column (an enlarged sprite
  // shows each on several) or hidden alike form one run, decided once per
  // row: run r covers columns runStart[r] ... runStart[r + 1] - 1.
  constexpr uint8_t KRN_HIDDEN_COLUMN = 32;
  uint16_t runStart[KRN_SCREEN_RESOLUTION_X + 1];
  uint8_t runTexel[KRN_SCREEN_RESOLUTION_X];
  uint8_t runDrawn[KRN_SCREEN_RESOLUTION_X];
  int32_t runs = 0;
  for (int32_t i = 0; i < width; ++i) {
    const uint8_t texel =
        zDistance > zBuffer[x0 + i] ? KRN_HIDDEN_COLUMN : uint8_t(samplingPoints[i + u0] & 31);
    if (runs > 0 && runTexel[runs - 1] == texel) continue;
    runStart[runs] = uint16_t(i);
    runTexel[runs] = texel;
    runDrawn[runs] = 0;
    ++runs;
  }
  runStart[runs] = uint16_t(width);
  uint16_t rowColors[KRN_HIDDEN_COLUMN + 1];
  rowColors[KRN_HIDDEN_COLUMN] = 0x100;
  uint8_t rowColorsOf = 0xFF;  // the texel row rowColors holds
  for (int32_t y = y0; y <= y1; ++y) {
    // The shaded colour of every texel of the row, transparent ones marked;
    // an enlarged sprite shows each texel row on several screen rows.
    const uint8_t v = samplingPoints[y + rowToSpritePixel] & 31;
    if (v != rowColorsOf) {
      rowColorsOf = v;
      const uint8_t shift = uint8_t((~v & 1) << 2);  // even rows sit in the high nibble
      for (uint32_t u = 0; u < KRN_TEXTURE_SIZE; ++u) {
        const uint8_t nibble = uint8_t((image[16 + 16 * u + (v >> 1)] >> shift) & 0x0F);
        rowColors[u] = ((opaqueMask >> nibble) & 1) ? shaded[nibble] : 0x100;
      }
    }
    for (int32_t r = 0; r < runs; ++r) {
      const uint16_t color = rowColors[runTexel[r]];
      if (color & 0x100) continue;
      runDrawn[r] = 1;
      for (int32_t i = runStart[r]; i < runStart[r + 1]; ++i)
        KRN_setPixel(uint16_t(x0 + i), uint16_t(y), uint8_t(color));
    }
  }
  for (int32_t r = 0; r < runs; ++r)
    if (runDrawn[r])
      for (int32_t i = runStart[r]; i < runStart[r + 1]; ++i) zBuffer[x0 + i] = zDistance;
}
