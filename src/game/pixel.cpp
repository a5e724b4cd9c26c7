// Shading of the 3D view: wall textures, flat floor and ceiling colours, the
// side shadow, distance fog with an ordered dither, and the sky. The complex
// renderer is instantiated here with KRN_pixelFunc bound at compile time, so
// the shading is expanded inline into its column loops.
#include <cstring>

#include "content/constants.h"
#include "content/image.h"
#include "content/level_format.h"
#include "content/palette.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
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

// Per-frame scratch of KRN_renderWorld, valid until its next call, so that a
// sky pixel costs three lookups: the sky texel column (times 32) of every
// screen column and the texel row of every screen row at each of the seven
// jitter steps, and the level's sky image unpacked, colour u * 32 + v.
static uint16_t KRN_skyFrameColumns[KRN_SCREEN_RESOLUTION_X][8];
static uint8_t KRN_skyFrameRows[KRN_SCREEN_RESOLUTION_Y][8];
static uint8_t KRN_skyFrameImage[KRN_TEXTURE_SIZE * KRN_TEXTURE_SIZE];

static void fillSkyFrameTables() {
  for (uint8_t i = 0; i < KRN_BLUR_CYCLE; ++i) {
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      KRN_skyFrameColumns[x][i] = uint16_t((skyColumn(x, i) & 31) * KRN_TEXTURE_SIZE);
    for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y) KRN_skyFrameRows[y][i] = uint8_t(skyRow(y, i) & 31);
  }
  const uint8_t *sky = KRN_backgroundImages[KRN_currentLevel.backgroundImage % 3];
  for (uint8_t u = 0; u < KRN_TEXTURE_SIZE; ++u)
    for (uint8_t v = 0; v < KRN_TEXTURE_SIZE; ++v) KRN_skyFrameImage[u * KRN_TEXTURE_SIZE + v] = KRN_getTexel(sky, u, v);
}

// The sky at (x, y): the level's background image through the scale map,
// jittered by the blur cycle; no fog, no shadow, no transparency.
static inline __attribute__((always_inline)) void drawSky(uint16_t x, uint16_t y) {
  const uint8_t i = KRN_backgroundBlurIndex;
  const uint8_t color = KRN_getTexel(KRN_backgroundImages[KRN_currentLevel.backgroundImage % 3], skyColumn(x, i),
                                     skyRow(y, i));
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

// Marks a pixel that shows the sky in place of a colour index.
constexpr uint16_t KRN_SHOWS_SKY = 0x100;

// One whole shade per 2048 units of depth, the eighths in between dithered:
// the fog row of a depth in KRN_fogTable. Depths from 65536 on stay black
// instead of wrapping back to bright.
static inline uint32_t fogShadowOf(GLK_Unit depth) {
  const uint32_t d = depth < 0 ? 0u : uint32_t(depth);
  return d >= 65536 ? 255u : d >> 8;
}

// Colour index of a pixel of the view, or KRN_SHOWS_SKY: everything the
// shading does but the sky itself.
static inline __attribute__((always_inline)) uint16_t worldColor(const GLK_PixelInfo *pixel) {
  const uint16_t x = uint16_t(pixel->position.x);
  const uint16_t y = uint16_t(pixel->position.y);
  if (pixel->isHorizon && pixel->depth > KRN_SKY_DEPTH) return KRN_SHOWS_SKY;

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
      if (texture == KRN_TRANSPARENT_TEXTURE) return KRN_SHOWS_SKY;
      // texCoords.x runs 0 ... 1023 along a face, so the shift is its division.
      color = KRN_getTexel(KRN_currentLevel.textures[texture], uint8_t(pixel->texCoords.x >> 5), uint8_t(v / 32));
    }
  } else if (pixel->isFloor) {
    color = KRN_currentLevel.floorColor;
  } else {
    if (pixel->height >= KRN_OPEN_CEILING_HEIGHT) return KRN_SHOWS_SKY;
    color = KRN_currentLevel.ceilingColor;
  }
  if (color == KRN_TRANSPARENT_COLOR) return KRN_SHOWS_SKY;

  const uint8_t minus = uint8_t(KRN_fogTable.minus[fogShadowOf(pixel->depth) * 8 + (y & 1) * 4 + (x & 3)] + shadow);
  return palette_minusValue(color, minus);
}

// The shading of one pixel, straight to the screen.
static inline __attribute__((always_inline)) void shadePixel(GLK_PixelInfo *pixel) {
  const uint16_t color = worldColor(pixel);
  if (color == KRN_SHOWS_SKY) return drawSky(uint16_t(pixel->position.x), uint16_t(pixel->position.y));
  KRN_setPixel(uint16_t(pixel->position.x), uint16_t(pixel->position.y), uint8_t(color));
}

// Colours exactly one pixel of the view; reads the record and leaves it unchanged.
void KRN_pixelFunc(GLK_PixelInfo *pixel) { shadePixel(pixel); }

// ---- The view of a frame ------------------------------------------------------
// KRN_renderWorld shades the view through KRN_WorldShader: the same colours
// as KRN_pixelFunc, with everything that is the same for a whole floor span
// or face worked out once for it. The colours of a band of 32 columns go
// column by column into KRN_viewBand, in the order the renderer makes them,
// and once the band is complete, to the screen row by row: a column written
// straight to the screen would touch a new cache line with every pixel.
constexpr uint32_t KRN_BAND_COLUMNS = 32;

// Per-frame scratch of KRN_renderWorld, valid until its next call.
static uint8_t KRN_viewBand[KRN_SCREEN_RESOLUTION_Y][KRN_BAND_COLUMNS];
// Floor (0) and ceiling (1) colour of the level shaded by fog and dither:
// entry fogShadow * 8 + (y & 1) * 4 + (x & 3).
static uint8_t KRN_flatShades[2][256 * 8];
// The face being drawn: its image's colours shaded for even (0 ... 15) and
// odd rows (16 ... 31), and the shaded colour of every texel of its texture
// column for even (0 ... 31) and odd rows (32 ... 63); KRN_SHOWS_SKY for
// transparent ones.
static uint16_t KRN_faceShades[32];
static uint16_t KRN_faceColumnShades[64];

static void fillFlatShades() {
  const uint8_t colors[2] = {KRN_currentLevel.floorColor, KRN_currentLevel.ceilingColor};
  for (uint32_t k = 0; k < 2; ++k)
    for (uint32_t i = 0; i < 256 * 8; ++i) KRN_flatShades[k][i] = palette_minusValue(colors[k], KRN_fogTable.minus[i]);
}

// What KRN_faceShades and KRN_faceColumnShades hold now: the image, its
// texel column and the two fog steps.
static const uint8_t *KRN_faceShadesImage = nullptr;
static const uint8_t *KRN_faceShadesTexels = nullptr;
static uint16_t KRN_faceShadesMinus = 0xFFFF;
static bool KRN_faceShadesOpaque = false;

// Fills the tables for a face, unless they hold its colours from the last one.
static void fillFaceShades(const uint8_t *image, const uint8_t *texels, uint8_t minusEven, uint8_t minusOdd) {
  const uint16_t key = uint16_t(minusEven | (minusOdd << 8));
  if (texels == KRN_faceShadesTexels && key == KRN_faceShadesMinus) return;
  if (image != KRN_faceShadesImage || key != KRN_faceShadesMinus) {
    bool opaque = true;
    for (uint32_t n = 0; n < 16; ++n) {
      const uint8_t c = image[n];
      const bool transparent = c == KRN_TRANSPARENT_COLOR;
      opaque = opaque && !transparent;
      KRN_faceShades[n] = transparent ? KRN_SHOWS_SKY : palette_minusValue(c, minusEven);
      KRN_faceShades[16 + n] = transparent ? KRN_SHOWS_SKY : palette_minusValue(c, minusOdd);
    }
    KRN_faceShadesOpaque = opaque;
    KRN_faceShadesImage = image;
    KRN_faceShadesMinus = key;
  }
  KRN_faceShadesTexels = texels;
  for (uint32_t v = 0; v < 32; ++v) {
    // Even rows sit in the high nibble of their byte.
    const uint32_t nibble = (texels[v >> 1] >> ((~v & 1) << 2)) & 0x0F;
    KRN_faceColumnShades[v] = KRN_faceShades[nibble];
    KRN_faceColumnShades[32 + v] = KRN_faceShades[16 + nibble];
  }
}

struct KRN_WorldShader {
  // What a run of pixels shows, chosen once per run by span().
  enum : int {
    SKY,           // the sky all along (open ceiling, transparent texture or colour)
    FLAT,          // floor or ceiling colour in fog
    FLAT_HORIZON,  // the same beyond the column's last hit: the sky from depth 16384 on
    FACE,          // a texture column in fog, with transparent texels
    FACE_OPAQUE,   // a texture column in fog without them
    FACE_PLAIN,    // FACE, where no vertical coordinate of the run is negative
    FACE_OPAQUE_PLAIN,
    ANY,           // a door's face: pixel by pixel as KRN_pixelFunc does it
    VARIANTS
  };
  uint8_t blur = KRN_backgroundBlurIndex;  // held here for the column, stored back after it
  uint8_t *out = nullptr;          // the column in KRN_viewBand
  int32_t skyX = -1;               // its screen column, once the first run has started
  const uint8_t *flat = nullptr;   // FLAT: KRN_flatShades row of the colour, at the column's x & 3
  GLK_Unit vAdd = 0;               // FACE: squeezers count v from their moving top

  // The column is done: the band goes to the screen when this was its last column.
  inline __attribute__((always_inline)) ~KRN_WorldShader() {
    KRN_backgroundBlurIndex = blur;
    if (skyX < 0) return;
    // KRN_renderWorld keeps the view inside the screen.
    const uint32_t x = uint32_t(skyX) % KRN_SCREEN_RESOLUTION_X;
    const uint32_t columns = uint32_t(_GLK_camera.resolution.x);
    if (x % KRN_BAND_COLUMNS == KRN_BAND_COLUMNS - 1 || x + 1 == columns) {
      const uint32_t x0 = x - x % KRN_BAND_COLUMNS;
      const uint32_t width = x - x0 + 1;
      const uint32_t rows = uint32_t(_GLK_camera.resolution.y) % (KRN_SCREEN_RESOLUTION_Y + 1);
      if (width == KRN_BAND_COLUMNS) {
        // A whole band: its rows read eight colours at a time.
        for (uint32_t y = 0; y < rows; ++y)
          for (uint32_t i = 0; i < KRN_BAND_COLUMNS; i += 8) {
            uint64_t eight;
            memcpy(&eight, &KRN_viewBand[y][i], 8);
            for (uint32_t k = 0; k < 8; ++k)
              KRN_setPixel(uint16_t(x0 + i + k), uint16_t(y), uint8_t(eight >> (8 * k)));
          }
      } else {
        for (uint32_t y = 0; y < rows; ++y)
          for (uint32_t i = 0; i < width; ++i) KRN_setPixel(uint16_t(x0 + i), uint16_t(y), KRN_viewBand[y][i]);
      }
    }
  }

  inline __attribute__((always_inline)) int span(const GLK_PixelInfo *p, const GLK_SpanInfo &run) {
    const uint32_t x = uint32_t(p->position.x);
    out = &KRN_viewBand[0][x % KRN_BAND_COLUMNS];
    skyX = int32_t(x);
    if (!p->isWall) {
      uint8_t color;
      uint32_t which;
      if (p->isFloor) {
        color = KRN_currentLevel.floorColor;
        which = 0;
      } else {
        if (p->height >= KRN_OPEN_CEILING_HEIGHT) return SKY;
        color = KRN_currentLevel.ceilingColor;
        which = 1;
      }
      if (color == KRN_TRANSPARENT_COLOR) return SKY;
      flat = &KRN_flatShades[which][x & 3];
      return p->isHorizon ? FLAT_HORIZON : FLAT;
    }
    const GLK_Unit type = p->hit.type;
    const GLK_Unit property = type & KRN_TILE_PROPERTY_MASK;
    // Door texture above, floor texture below: rare, shaded pixel by pixel.
    if (p->isFloor && property == KRN_TILE_PROPERTY_DOOR) return ANY;
    const uint8_t texture = p->isFloor ? (type & 7) : ((type >> 3) & 7);
    if (texture == KRN_TRANSPARENT_TEXTURE) return SKY;
    vAdd = property == KRN_TILE_PROPERTY_SQUEEZER ? p->wallHeight : 0;
    const uint8_t *image = KRN_currentLevel.textures[texture];
    const uint8_t *texels = image + 16 + 16 * (uint32_t(p->texCoords.x >> 5) & 31);
    // Depth is the same down the whole face: two fog steps, by row parity.
    const uint32_t fog = fogShadowOf(p->depth) * 8 + (x & 3);
    const uint8_t shadow = uint8_t(p->hit.direction / 2);
    fillFaceShades(image, texels, uint8_t(KRN_fogTable.minus[fog] + shadow),
                   uint8_t(KRN_fogTable.minus[fog + 4] + shadow));
    // The coordinate moves one way down the face: with both ends not
    // negative, the division by 32 is a shift.
    const bool plain = vAdd >= 0 && p->texCoords.y >= 0 && run.lastTexCoordY >= 0 &&
                       p->texCoords.y <= INT32_MAX - vAdd && run.lastTexCoordY <= INT32_MAX - vAdd;
    if (plain) return KRN_faceShadesOpaque ? FACE_OPAQUE_PLAIN : FACE_PLAIN;
    return KRN_faceShadesOpaque ? FACE_OPAQUE : FACE;
  }

  inline __attribute__((always_inline)) void skyPixel(uint32_t y) {
    const uint32_t texel = KRN_skyFrameColumns[skyX][blur] + KRN_skyFrameRows[y][blur];
    blur = blur + 1 == KRN_BLUR_CYCLE ? 0 : uint8_t(blur + 1);
    out[y * KRN_BAND_COLUMNS] = KRN_skyFrameImage[texel];
  }

  template <int Variant>
  inline __attribute__((always_inline)) void pixel(const GLK_PixelInfo *p) {
    const uint32_t y = uint32_t(p->position.y);
    if constexpr (Variant == FACE || Variant == FACE_OPAQUE || Variant == FACE_PLAIN ||
                  Variant == FACE_OPAQUE_PLAIN) {
      constexpr bool plain = Variant == FACE_PLAIN || Variant == FACE_OPAQUE_PLAIN;
      const uint32_t v = (plain ? uint32_t(p->texCoords.y + vAdd) >> 5 : uint32_t((p->texCoords.y + vAdd) / 32)) & 31;
      const uint16_t color = KRN_faceColumnShades[((y & 1) << 5) | v];
      if ((Variant == FACE || Variant == FACE_PLAIN) && color == KRN_SHOWS_SKY) return skyPixel(y);
      out[y * KRN_BAND_COLUMNS] = uint8_t(color);
    } else if constexpr (Variant == FLAT || Variant == FLAT_HORIZON) {
      if (Variant == FLAT_HORIZON && p->depth > KRN_SKY_DEPTH) return skyPixel(y);
      // The renderer's depths are never negative.
      const uint32_t fog = uint32_t(p->depth) >> 8;
      out[y * KRN_BAND_COLUMNS] = flat[(fog < 255 ? fog : 255) * 8 + (y & 1) * 4];
    } else if constexpr (Variant == SKY) {
      skyPixel(y);
    } else {
      const uint16_t color = worldColor(p);
      if (color == KRN_SHOWS_SKY) return skyPixel(y);
      out[y * KRN_BAND_COLUMNS] = uint8_t(color);
    }
  }
};

// KRN_pixelFunc's colours for the whole view, shaded span by span.
void KRN_renderWorld() {
  const GLK_Camera &camera = KRN_player.camera;
  if (camera.resolution.x > KRN_SCREEN_RESOLUTION_X || camera.resolution.y > KRN_SCREEN_RESOLUTION_Y) {
    // Larger than the screen tables: shade pixel by pixel without them.
    GLK_renderComplex<shadePixel>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                         KRN_game.rayConstraints);
    return;
  }
  fillSkyFrameTables();
  fillFlatShades();
  KRN_faceShadesImage = nullptr;
  KRN_faceShadesTexels = nullptr;
  GLK_renderComplexBound<KRN_WorldShader, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt>(
      camera, KRN_game.rayConstraints);
}
