// Shading of the 3D view: wall textures, flat floor and ceiling colours, the
// side shadow, distance fog with an ordered dither, and the sky. The complex
// renderer is instantiated here with KRN_pixelFunc bound at compile time, so
// the shading is expanded inline into its column loops.
#include "content/constants.h"
#include "content/image.h"
#include "content/level.h"
#include "content/palette.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level.h"
#include "game/world.h"

uint8_t KRN_backgroundBlurIndex = 0;

// Column offset is entry i, row offset entry i + 1; only 0 ... 7 are read.
const int8_t KRN_backgroundBlurOffsets[9] = {0, 16, 7, 17, 1, 4, 15, 9, 7};

// Entry k * 8 + (y & 1) * 4 + (x & 3): 1 where pattern k adds a shade.
constexpr uint8_t KRN_ditheringPatterns[72] = {
    0, 0, 0, 0, /**/ 0, 0, 0, 0,  // 0
    0, 0, 0, 0, /**/ 0, 1, 0, 0,  // 1
    0, 0, 0, 0, /**/ 0, 1, 0, 1,  // 2
    1, 0, 1, 0, /**/ 0, 1, 0, 0,  // 3
    1, 0, 1, 0, /**/ 0, 1, 0, 1,  // 4
    1, 0, 1, 0, /**/ 0, 1, 1, 1,  // 5
    1, 1, 1, 1, /**/ 0, 1, 0, 1,  // 6
    1, 1, 1, 1, /**/ 0, 1, 1, 1,  // 7
    1, 1, 1, 1, /**/ 1, 1, 1, 1,  // 8
};

// Horizon pixels deeper than this show the sky (sixteen squares).
constexpr GLK_Unit KRN_SKY_DEPTH = 16384;
// Ceilings at least this high are open sky.
constexpr GLK_Unit KRN_OPEN_CEILING_HEIGHT = KRN_CEILING_MAX_HEIGHT;
// Height of the part of a door's face that shows the door texture.
constexpr GLK_Unit KRN_DOOR_TEXTURE_HEIGHT = 1024;
constexpr uint16_t KRN_SKY_PERIOD = 600;  // the sky pattern's size in screen pixels
constexpr uint8_t KRN_BLUR_CYCLE = 7;

void KRN_fillBackgroundScaleMap() {
  for (uint16_t i = 0; i < KRN_SKY_PERIOD; ++i)
    KRN_game.backgroundScaleMap[i] = int8_t((uint32_t(i) * KRN_TEXTURE_SIZE) / KRN_SKY_PERIOD);
}

uint8_t KRN_getTexelFull(uint8_t textureIndex, GLK_Unit u, GLK_Unit v) {
  return KRN_getTexel(KRN_currentLevel.textures[textureIndex], uint8_t(u / 32), uint8_t(v / 32));
}

uint8_t KRN_fogValueDiminish(GLK_Unit depth) {
  const GLK_Unit shades = depth / KRN_FOG_DIMINISH_STEP;
  return uint8_t(shades > 255 ? 255 : shades);
}

// Sky texel column and row of screen column x and row y at jitter step i.
static inline uint8_t skyColumn(uint32_t x, uint8_t i) {
  return uint8_t(KRN_game.backgroundScaleMap[(x + uint32_t(KRN_backgroundBlurOffsets[i]) + KRN_game.backgroundScroll) %
                                             KRN_SKY_PERIOD]);
}
static inline uint8_t skyRow(uint32_t y, uint8_t i) {
  return uint8_t(KRN_game.backgroundScaleMap[(y + uint32_t(KRN_backgroundBlurOffsets[i + 1])) % KRN_SKY_PERIOD]);
}

// Per-frame scratch of KRN_renderWorld, valid until its next call: the sky
// texel column of every screen column and the texel row of every screen row
// at each of the seven jitter steps, so that a sky pixel costs two lookups.
static uint8_t KRN_skyFrameColumns[KRN_BLUR_CYCLE][KRN_SCREEN_RESOLUTION_X];
static uint8_t KRN_skyFrameRows[KRN_BLUR_CYCLE][KRN_SCREEN_RESOLUTION_Y];

static void fillSkyFrameTables() {
  for (uint8_t i = 0; i < KRN_BLUR_CYCLE; ++i) {
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_skyFrameColumns[i][x] = skyColumn(x, i);
    for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y) KRN_skyFrameRows[i][y] = skyRow(y, i);
  }
}

// The sky at (x, y): the level's background image through the scale map,
// jittered by the blur cycle; no fog, no shadow, no transparency. With
// FrameTables the coordinates come from the tables of the current frame.
template <bool FrameTables>
static inline __attribute__((always_inline)) void drawSky(uint16_t x, uint16_t y) {
  const uint8_t i = KRN_backgroundBlurIndex;
  uint8_t u, v;
  if constexpr (FrameTables) {
    u = KRN_skyFrameColumns[i][x];
    v = KRN_skyFrameRows[i][y];
  } else {
    u = skyColumn(x, i);
    v = skyRow(y, i);
  }
  const uint8_t color = KRN_getTexel(KRN_backgroundImages[KRN_currentLevel.backgroundImage % 3], u, v);
  KRN_backgroundBlurIndex = i + 1 == KRN_BLUR_CYCLE ? 0 : uint8_t(i + 1);
  KRN_setPixel(x, y, color);
}

// Shades by which fog and dither darken a pixel: entry fogShadow * 8 +
// (y & 1) * 4 + (x & 3) is (fogShadow >> 3) + dither pattern (fogShadow & 7)
// at that place in its cell. One lookup instead of a shift, a mask and a
// second lookup per pixel.
struct FogTable {
  uint8_t minus[256 * 8];
};
static constexpr FogTable makeFogTable() {
  FogTable table{};
  for (uint32_t fog = 0; fog < 256; ++fog)
    for (uint32_t cell = 0; cell < 8; ++cell)
      table.minus[fog * 8 + cell] = uint8_t((fog >> 3) + KRN_ditheringPatterns[(fog & 7) * 8 + cell]);
  return table;
}
static constexpr FogTable KRN_fogTable = makeFogTable();
static_assert(KRN_fogTable.minus[9 * 8 + 4 + 1] == 2 && KRN_fogTable.minus[9 * 8] == 1);

// The shading itself, expanded inline into the renderer's loops.
template <bool FrameTables>
static inline __attribute__((always_inline)) void shadePixel(GLK_PixelInfo *pixel) {
  const uint16_t x = uint16_t(pixel->position.x);
  const uint16_t y = uint16_t(pixel->position.y);
  if (pixel->isHorizon && pixel->depth > KRN_SKY_DEPTH) return drawSky<FrameTables>(x, y);

  uint8_t color;
  uint8_t shadow = 0;
  if (pixel->isWall) {
    const GLK_Unit type = pixel->hit.type;
    const GLK_Unit property = type & KRN_TILE_PROPERTY_MASK;
    GLK_Unit v = pixel->texCoords.y;
    // Faces hit with direction code 2 or 3 are one shade darker.
    shadow = uint8_t(pixel->hit.direction / 2);
    uint8_t texture;
    if (!pixel->isFloor) {
      texture = (type >> 3) & 7;
      if (property == KRN_TILE_PROPERTY_SQUEEZER) v += pixel->wallHeight;
    } else if (property == KRN_TILE_PROPERTY_DOOR && v <= KRN_DOOR_TEXTURE_HEIGHT) {
      // The upper square of a door's face, measured down from its upper edge.
      texture = 0xFF;
      const uint8_t *door = KRN_wallTextures[KRN_currentLevel.levelPointer->doorTextureIndex & 15];
      color = KRN_getTexel(door, uint8_t(pixel->texCoords.x >> 5), uint8_t(v / 32));
    } else {
      texture = type & 7;
      if (property == KRN_TILE_PROPERTY_SQUEEZER) v += pixel->wallHeight;
    }
    if (texture != 0xFF) {
      if (texture == KRN_TRANSPARENT_TEXTURE) return drawSky<FrameTables>(x, y);
      // texCoords.x runs 0 ... 1023 along a face, so the shift is its division.
      color = KRN_getTexel(KRN_currentLevel.textures[texture], uint8_t(pixel->texCoords.x >> 5), uint8_t(v / 32));
    }
  } else if (pixel->isFloor) {
    color = KRN_currentLevel.floorColor;
  } else {
    if (pixel->height >= KRN_OPEN_CEILING_HEIGHT) return drawSky<FrameTables>(x, y);
    color = KRN_currentLevel.ceilingColor;
  }
  if (color == KRN_TRANSPARENT_COLOR) return drawSky<FrameTables>(x, y);

  // One whole shade per 2048 units of depth, the eighths in between dithered.
  // Depths from 65536 on stay black instead of wrapping back to bright.
  const uint32_t depth = pixel->depth < 0 ? 0u : uint32_t(pixel->depth);
  const uint32_t fogShadow = depth >= 65536 ? 255u : depth >> 8;
  const uint8_t minus = uint8_t(KRN_fogTable.minus[fogShadow * 8 + (y & 1) * 4 + (x & 3)] + shadow);
  KRN_setPixel(x, y, palette_minusValue(color, minus));
}

// Colours exactly one pixel of the view; reads the record and leaves it unchanged.
void KRN_pixelFunc(GLK_PixelInfo *pixel) { shadePixel<false>(pixel); }

// KRN_pixelFunc's body, bound directly so that it is expanded in place.
void KRN_renderWorld() {
  const GLK_Camera &camera = KRN_player.camera;
  if (camera.resolution.x > KRN_SCREEN_RESOLUTION_X || camera.resolution.y > KRN_SCREEN_RESOLUTION_Y) {
    // Larger than the screen tables: shade without them.
    GLK_renderComplex<shadePixel<false>>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                         KRN_game.rayConstraints);
    return;
  }
  fillSkyFrameTables();
  GLK_renderComplex<shadePixel<true>>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                      KRN_game.rayConstraints);
}
