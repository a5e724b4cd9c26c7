// Shading of the 3D view: wall textures, flat floor and ceiling colours, the
// side shadow, distance fog with an ordered dither, and the sky. The game's
// view is drawn by KRN_renderWorld, which binds the complex renderer to
// KRN_WorldShader and its floor, ceiling and type functions at compile time
// and shades whole runs of pixels; KRN_pixelFunc shades one pixel at a time,
// the same colours, for the tests and the rare runs the shader has no loop
// for. The rules of what a pixel shows are the per-texel helpers below, which
// both use.
#include <cstdio>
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
#include "glintkit/glintkit_render.h"

uint8_t KRN_backgroundBlurIndex = 0;

// Column offset is entry i, row offset entry i + 1; only 0 ... 7 are read.
constexpr int8_t KRN_backgroundBlurOffsets[9] = {0, 16, 7, 17, 1, 4, 15, 9, 7};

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
  return uint8_t(KRN_game.backgroundScaleMap[(x + uint32_t(KRN_backgroundBlurOffsets[i]) +
                                              KRN_game.backgroundScroll) %
                                             KRN_SKY_PERIOD]);
}
static inline uint8_t skyRow(uint32_t y, uint8_t i) {
  return uint8_t(KRN_game.backgroundScaleMap[(y + uint32_t(KRN_backgroundBlurOffsets[i + 1])) %
                                             KRN_SKY_PERIOD]);
}

// The largest row offset of the jitter cycle.
static constexpr uint32_t skyRowOffsetMax() {
  uint32_t most = 0;
  for (uint8_t i = 0; i < KRN_BLUR_CYCLE; ++i)
    most = uint32_t(KRN_backgroundBlurOffsets[i + 1]) > most
               ? uint32_t(KRN_backgroundBlurOffsets[i + 1])
               : most;
  return most;
}
// Rows of a sky colour column: every screen row plus the largest row offset.
constexpr uint32_t KRN_SKY_COLUMN_ROWS = KRN_SCREEN_RESOLUTION_Y + skyRowOffsetMax();

// Tables of KRN_renderWorld, so that a sky pixel costs one lookup. The sky's
// colour columns: for each texel column u of the level's sky image the
// colour of rows r = 0 ... KRN_SKY_COLUMN_ROWS - 1 of the sky laid over the
// screen (row r mod 600 through the scale map), so that screen row y at
// jitter step i is row y + its row offset of one column. Made when the sky
// image or the scale map changes (the level's set-up makes them first).
// And for every screen column at each of the seven jitter steps, where its
// rows start in KRN_skyColours: the column of its texel (which follows the
// scroll) plus the step's row offset. Kept while the scroll and the scale
// map stay the same.
static uint8_t KRN_skyColours[KRN_TEXTURE_SIZE * KRN_SKY_COLUMN_ROWS];
static uint16_t KRN_skyFrameColumns[KRN_SCREEN_RESOLUTION_X][8];
static_assert(KRN_TEXTURE_SIZE * KRN_SKY_COLUMN_ROWS <= 65536, "column starts are 16-bit");
static struct {
  bool made;
  uint16_t scroll;
  int8_t scaleMap[KRN_SKY_PERIOD];
  const uint8_t *image;
} KRN_skyFrameTablesOf;

static void keepSkyFrameTables() {
  auto &of = KRN_skyFrameTablesOf;
  const bool sameMap =
      of.made && memcmp(of.scaleMap, KRN_game.backgroundScaleMap, sizeof(of.scaleMap)) == 0;
  if (!sameMap || of.scroll != KRN_game.backgroundScroll) {
    for (uint8_t i = 0; i < KRN_BLUR_CYCLE; ++i)
      for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
        KRN_skyFrameColumns[x][i] =
            uint16_t((skyColumn(x, i) & 31) * KRN_SKY_COLUMN_ROWS +
                     uint32_t(KRN_backgroundBlurOffsets[i + 1]));
    of.scroll = KRN_game.backgroundScroll;
  }
  const uint8_t *sky = KRN_backgroundImages[KRN_currentLevel.backgroundImage % 3];
  if (!sameMap || of.image != sky) {
    for (uint8_t u = 0; u < KRN_TEXTURE_SIZE; ++u)
      for (uint32_t r = 0; r < KRN_SKY_COLUMN_ROWS; ++r)
        KRN_skyColours[u * KRN_SKY_COLUMN_ROWS + r] = KRN_getTexel(
            sky, u, uint8_t(KRN_game.backgroundScaleMap[r % KRN_SKY_PERIOD] & 31));
    of.image = sky;
  }
  memcpy(of.scaleMap, KRN_game.backgroundScaleMap, sizeof(of.scaleMap));
  of.made = true;
}

// The sky at (x, y): the level's background image through the scale map,
// jittered by the blur cycle; no fog, no shadow, no transparency.
static inline GLK_ALWAYS_INLINE void drawSky(uint16_t x, uint16_t y) {
  const uint8_t i = KRN_backgroundBlurIndex;
  const uint8_t color = KRN_getTexel(KRN_backgroundImages[KRN_currentLevel.backgroundImage % 3],
                                     skyColumn(x, i), skyRow(y, i));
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
      table.minus[fog * 8 + cell] =
          uint8_t((fog >> 3) + KRN_ditheringPatterns[(fog & 7) * 8 + cell]);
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

// ---- What a pixel shows ------------------------------------------------------
// The rules both KRN_pixelFunc and KRN_WorldShader follow, one helper each.

// The level's door picture.
static const uint8_t *doorTexture() {
  return KRN_wallTextures[KRN_currentLevel.levelPointer->doorTextureIndex & 15];
}

// Faces hit with direction code 2 or 3 are one shade darker.
static inline uint8_t faceSideShadow(const GLK_PixelInfo *p) {
  return uint8_t(p->hit.direction / 2);
}

// The level texture (0 ... 7, KRN_TRANSPARENT_TEXTURE shows the sky) of a
// face: floor-step faces take the type's low three bits, ceiling-step faces
// the next three. On a door's face it is the texture below the door's square.
static inline uint32_t faceTexture(const GLK_PixelInfo *p) {
  const GLK_Unit type = p->hit.type;
  return uint32_t(p->isFloor ? (type & 7) : ((type >> 3) & 7));
}

// A door's floor-step face shows the door picture on its upper square.
static inline bool isDoorFace(const GLK_PixelInfo *p) {
  return p->isFloor && (p->hit.type & KRN_TILE_PROPERTY_MASK) == KRN_TILE_PROPERTY_DOOR;
}
// Whether the vertical coordinate v of a door's face, measured down from its
// upper edge, lies on the door picture.
static inline bool onDoorPicture(GLK_Unit v) { return v <= KRN_DOOR_TEXTURE_HEIGHT; }

// Added to a face's vertical coordinate before the texel row is taken:
// squeezers count it from their moving top, every other face from its upper
// edge.
static inline GLK_Unit faceCoordOffset(const GLK_PixelInfo *p) {
  return (p->hit.type & KRN_TILE_PROPERTY_MASK) == KRN_TILE_PROPERTY_SQUEEZER ? p->wallHeight : 0;
}

// A ceiling this high is open sky.
static inline bool isOpenCeiling(const GLK_PixelInfo *p) {
  return p->height >= KRN_OPEN_CEILING_HEIGHT;
}

// Colour index of a pixel of the view, or KRN_SHOWS_SKY: everything the
// shading does but the sky itself.
static inline GLK_ALWAYS_INLINE uint16_t worldColor(const GLK_PixelInfo *pixel) {
  const uint16_t x = uint16_t(pixel->position.x);
  const uint16_t y = uint16_t(pixel->position.y);
  if (pixel->isHorizon && pixel->depth > KRN_SKY_DEPTH) return KRN_SHOWS_SKY;

  uint8_t color;
  uint8_t shadow = 0;
  if (pixel->isWall) {
    shadow = faceSideShadow(pixel);
    // texCoords.x runs 0 ... 1023 along a face, so the shift is its division.
    const uint8_t u = uint8_t(pixel->texCoords.x >> 5);
    const GLK_Unit v = pixel->texCoords.y;
    if (isDoorFace(pixel) && onDoorPicture(v)) {
      color = KRN_getTexel(doorTexture(), u, uint8_t(v / 32));
    } else {
      const uint32_t texture = faceTexture(pixel);
      if (texture == KRN_TRANSPARENT_TEXTURE) return KRN_SHOWS_SKY;
      color = KRN_getTexel(KRN_currentLevel.textures[texture], u,
                           uint8_t((v + faceCoordOffset(pixel)) / 32));
    }
  } else if (pixel->isFloor) {
    color = KRN_currentLevel.floorColor;
  } else {
    if (isOpenCeiling(pixel)) return KRN_SHOWS_SKY;
    color = KRN_currentLevel.ceilingColor;
  }
  if (color == KRN_TRANSPARENT_COLOR) return KRN_SHOWS_SKY;

  const uint8_t minus =
      uint8_t(KRN_fogTable.minus[fogShadowOf(pixel->depth) * 8 + (y & 1) * 4 + (x & 3)] + shadow);
  return palette_minusValue(color, minus);
}

// The shading of one pixel, straight to the screen.
static inline GLK_ALWAYS_INLINE void shadePixel(GLK_PixelInfo *pixel) {
  const uint16_t color = worldColor(pixel);
  if (color == KRN_SHOWS_SKY)
    return drawSky(uint16_t(pixel->position.x), uint16_t(pixel->position.y));
  KRN_setPixel(uint16_t(pixel->position.x), uint16_t(pixel->position.y), uint8_t(color));
}

// Colours exactly one pixel of the view; reads the record and leaves it unchanged.
void KRN_pixelFunc(GLK_PixelInfo *pixel) { shadePixel(pixel); }

// ---- The view of a frame ------------------------------------------------------
// KRN_renderWorld shades the view through KRN_WorldShader: the same colours
// as KRN_pixelFunc, with everything that is the same for a whole floor span
// or face worked out once for it, and each kind of run drawn by its own loop
// (below), two rows per iteration where the row parity picks the dither. The
// colours of a band of 16 columns go column by column into KRN_viewBand, in
// the order the renderer makes them, and once the band is complete, to the
// screen row by row: a column written straight to the screen would touch a
// new cache line with every pixel. 16 columns keep the band in the first-level
// cache while its rows go out (32 bytes of each screen row); a band of 32
// columns and its 34 KB of screen rows did not fit and cost a tenth of a frame.
constexpr uint32_t KRN_BAND_COLUMNS = 16;
constexpr int32_t KRN_BAND_ROW = int32_t(KRN_BAND_COLUMNS);  // one row down in the band

// Per-frame scratch of KRN_renderWorld, valid until its next call.
static uint8_t KRN_viewBand[KRN_SCREEN_RESOLUTION_Y][KRN_BAND_COLUMNS];
// Floor (0) and ceiling (1) colour of the level shaded by fog and dither,
// for each place (y & 1) * 4 + (x & 3) in the dither cell a row of the 256
// fog steps, so that a depth's entry is depth >> 8. Kept while the colours stay.
static uint8_t KRN_flatShades[2][8][256];

// Kept while the level's pictures stay the same: every texel column of the
// level's seven wall textures and of its door texture (number 7 here),
// darkened by 0 ... 7 shades or black (8), texel rows top to bottom;
// KRN_TRANSPARENT_COLOR where the texel is transparent (no darkened opaque
// colour is that index: it is the brightest shade of its group). And for each
// texel column whether it has no transparent texel.
constexpr uint32_t KRN_FACE_TEXTURES = 8;
constexpr uint32_t KRN_DOOR_FACE_TEXTURE = 7;
constexpr uint8_t KRN_FACE_SHADES = 9;
static uint8_t KRN_faceColumns[KRN_FACE_TEXTURES][KRN_FACE_SHADES][KRN_TEXTURE_SIZE]
                              [KRN_TEXTURE_SIZE];
static bool KRN_faceColumnOpaque[KRN_FACE_TEXTURES][KRN_TEXTURE_SIZE];
static const uint8_t *KRN_faceColumnsImage[KRN_FACE_TEXTURES];  // what they were made from

// Made anew when the level's floor or ceiling colour is another one.
static void keepFlatShades() {
  static uint16_t colorsOf = 0xFFFF;  // none yet
  const uint8_t colors[2] = {KRN_currentLevel.floorColor, KRN_currentLevel.ceilingColor};
  const uint16_t key = uint16_t(colors[0] | (colors[1] << 8));
  if (key == colorsOf) return;
  colorsOf = key;
  for (uint32_t k = 0; k < 2; ++k)
    for (uint32_t cell = 0; cell < 8; ++cell)
      for (uint32_t fog = 0; fog < 256; ++fog)
        KRN_flatShades[k][cell][fog] =
            palette_minusValue(colors[k], KRN_fogTable.minus[fog * 8 + cell]);
}

// Makes the face columns of every picture of the level that changed.
static void keepFaceColumns() {
  for (uint32_t t = 0; t < KRN_FACE_TEXTURES; ++t) {
    const uint8_t *image =
        t == KRN_DOOR_FACE_TEXTURE ? doorTexture() : KRN_currentLevel.textures[t];
    if (image == KRN_faceColumnsImage[t]) continue;
    KRN_faceColumnsImage[t] = image;
    for (uint8_t u = 0; u < KRN_TEXTURE_SIZE; ++u) {
      bool opaque = true;
      for (uint8_t v = 0; v < KRN_TEXTURE_SIZE; ++v) {
        const uint8_t c = KRN_getTexel(image, u, v);
        opaque = opaque && c != KRN_TRANSPARENT_COLOR;
        for (uint8_t m = 0; m < KRN_FACE_SHADES; ++m)
          KRN_faceColumns[t][m][u][v] = c == KRN_TRANSPARENT_COLOR ? c : palette_minusValue(c, m);
      }
      KRN_faceColumnOpaque[t][u] = opaque;
    }
  }
}

// Shades a face loses to fog, dither and its side as an index of
// KRN_faceColumns: from 8 on every colour is black.
static inline uint8_t faceShade(uint32_t fogEntry, uint8_t shadow) {
  const uint32_t minus = uint32_t(KRN_fogTable.minus[fogEntry]) + shadow;
  return uint8_t(minus < KRN_FACE_SHADES - 1 ? minus : KRN_FACE_SHADES - 1);
}

// Texel row of a face's vertical coordinate v, as KRN_getTexelFull takes it.
static inline uint32_t faceTexelRow(GLK_Unit v) { return uint32_t(uint8_t(v / 32)) & 31; }

// ---- The loops of the runs ------------------------------------------------------
// Each writes one run of a column of KRN_viewBand (out: the column's row 0)
// and gets everything it reads as arguments, so nothing is read again after
// each byte stored.

// A floor or ceiling run in fog: pixel k at depth depthBefore + (k + 1) *
// step (never negative), its colour from the fog row of its place in the
// dither cell (even rows: shades[0], odd rows: shades[1]). FogClamp: a depth
// may reach 65536, which stays black.
template <int Increment, bool FogClamp>
static inline GLK_ALWAYS_INLINE void KRN_flatRun(uint8_t *out, const uint8_t *const shades[2],
                                                 int32_t y, int32_t rows, int32_t depthBefore,
                                                 int32_t step) {
  const uint8_t *first = shades[y & 1];
  const uint8_t *second = shades[~y & 1];
  const auto entry = [](int32_t depth) GLK_ALWAYS_INLINE {
    const uint32_t fog = uint32_t(depth) >> 8;
    return FogClamp ? (fog < 255 ? fog : 255) : fog;
  };
  constexpr int32_t ROW = Increment * KRN_BAND_ROW;
  int32_t at = y * KRN_BAND_ROW;
  int32_t depth = depthBefore;
  int32_t k = 0;
  for (; k + 1 < rows; k += 2) {
    out[at] = first[entry(depth + step)];
    out[at + ROW] = second[entry(depth + 2 * step)];
    depth += 2 * step;
    at += 2 * ROW;
  }
  if (k < rows) out[at] = first[entry(depth + step)];
}

// A face run from one texel column, shaded for even and for odd rows: pixel
// k shows texel row (coord_k >> 15) & 31. Opaque: no texel of the column is
// transparent; otherwise sky(y) draws the sky where one is.
template <int Increment, bool Opaque, typename Sky>
static inline GLK_ALWAYS_INLINE void KRN_faceRun(uint8_t *out, const uint8_t *even,
                                                 const uint8_t *odd, int32_t y, int32_t rows,
                                                 uint64_t coord, uint64_t coordStep, Sky &&sky) {
  const uint8_t *first = (y & 1) ? odd : even;
  const uint8_t *second = (y & 1) ? even : odd;
  // Only bits 15 ... 19 of the coordinate pick the texel row: kept at the
  // top of 32 bits, where the sums wrap without changing them.
  uint32_t high = uint32_t(coord << 12);
  const uint32_t step = uint32_t((Increment < 0 ? 0 - coordStep : coordStep) << 12);
  const auto put = [&](int32_t row, uint8_t color) GLK_ALWAYS_INLINE {
    if (!Opaque && color == KRN_TRANSPARENT_COLOR) return sky(row);
    out[row * KRN_BAND_ROW] = color;
  };
  int32_t k = 0;
  for (; k + 1 < rows; k += 2) {
    const uint8_t c0 = first[high >> 27];
    const uint8_t c1 = second[(high + step) >> 27];
    high += 2 * step;
    put(y, c0);
    put(y + Increment, c1);
    y += 2 * Increment;
  }
  if (k < rows) put(y, first[high >> 27]);
}

// A run of sky: where the column's rows start in KRN_skyColours at the
// seven jitter steps, the jitter advancing by one per pixel. The pixels of
// one jitter step, every seventh, are drawn together from one colour column,
// four at a time, so that none waits for the jitter step of the one before.
// Returns the jitter step after the run.
template <int Increment>
static inline GLK_ALWAYS_INLINE uint8_t KRN_skyRun(uint8_t *out, const uint16_t *columns, int32_t y,
                                                   int32_t rows, uint8_t blur) {
  constexpr int32_t CYCLE = KRN_BLUR_CYCLE;
  constexpr int32_t STEP = CYCLE * Increment;
  constexpr int32_t OUT_STEP = STEP * KRN_BAND_ROW;
  for (int32_t j = 0; j < CYCLE && j < rows; ++j) {
    uint32_t jitter = uint32_t(blur) + uint32_t(j);
    jitter = jitter >= uint32_t(CYCLE) ? jitter - uint32_t(CYCLE) : jitter;
    const uint8_t *colours = KRN_skyColours + columns[jitter];
    int32_t row = y + j * Increment;
    int32_t n = (rows - j + CYCLE - 1) / CYCLE;  // pixels of this jitter step
    for (; n >= 4; n -= 4, row += 4 * STEP) {
      const uint8_t c0 = colours[row], c1 = colours[row + STEP];
      const uint8_t c2 = colours[row + 2 * STEP], c3 = colours[row + 3 * STEP];
      uint8_t *to = out + row * KRN_BAND_ROW;
      to[0] = c0;
      to[OUT_STEP] = c1;
      to[2 * OUT_STEP] = c2;
      to[3 * OUT_STEP] = c3;
    }
    for (; n > 0; --n, row += STEP) out[row * KRN_BAND_ROW] = colours[row];
  }
  return uint8_t((blur + rows) % CYCLE);
}

// Size of the view being drawn: set by KRN_renderWorld, inside the screen.
static uint32_t KRN_viewColumns = 0;
static uint32_t KRN_viewRows = 0;

struct KRN_WorldShader {
  uint8_t blur = 0;        // held here for the column, stored back after it
  uint8_t *out = nullptr;  // the column in KRN_viewBand
  int32_t x = 0;           // its screen column

  inline GLK_ALWAYS_INLINE void beginColumn(uint16_t column) {
    blur = KRN_backgroundBlurIndex;
    x = column;
    out = &KRN_viewBand[0][uint32_t(x) % KRN_BAND_COLUMNS];
  }

  // The column is done: the band goes to the screen when this was its last column.
  inline GLK_ALWAYS_INLINE void endColumn() {
    KRN_backgroundBlurIndex = blur;
    const uint32_t column = uint32_t(x) % KRN_SCREEN_RESOLUTION_X;
    if (column % KRN_BAND_COLUMNS == KRN_BAND_COLUMNS - 1 || column + 1 == KRN_viewColumns) {
      const uint32_t x0 = column - column % KRN_BAND_COLUMNS;
      const uint32_t width = column - x0 + 1;
      // The modulo (a no-op: KRN_renderWorld keeps the view inside the screen)
      // tells the compiler every row is on the screen, so KRN_setPixel's bounds
      // check and its per-pixel address sums fold away.
      const uint32_t rows = KRN_viewRows % (KRN_SCREEN_RESOLUTION_Y + 1);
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
          for (uint32_t i = 0; i < width; ++i)
            KRN_setPixel(uint16_t(x0 + i), uint16_t(y), KRN_viewBand[y][i]);
      }
    }
  }

  inline GLK_ALWAYS_INLINE void skyPixel(int32_t y) {
    const uint8_t color = KRN_skyColours[KRN_skyFrameColumns[x][blur] + uint32_t(y)];
    blur = blur + 1 == KRN_BLUR_CYCLE ? 0 : uint8_t(blur + 1);
    out[y * KRN_BAND_ROW] = color;
  }
  template <int Increment>
  inline GLK_ALWAYS_INLINE void sky(int32_t y, int32_t rows) {
    blur = KRN_skyRun<Increment>(out, KRN_skyFrameColumns[x], y, rows, blur);
  }

  // Any pixel as KRN_pixelFunc shades it, for the rare runs without a loop of their own.
  inline GLK_ALWAYS_INLINE void anyPixel(const GLK_PixelInfo *p) {
    const uint16_t color = worldColor(p);
    if (color == KRN_SHOWS_SKY) return skyPixel(p->position.y);
    out[p->position.y * KRN_BAND_ROW] = uint8_t(color);
  }
  template <int Increment>
  inline void anyFlat(GLK_PixelInfo *p, const GLK_FlatRun &run) {
    GLK_eachFlatPixel<Increment, true>(p, run, [this](const GLK_PixelInfo *q) { anyPixel(q); });
  }
  template <int Increment>
  inline void anyFace(GLK_PixelInfo *p, const GLK_FaceRun &run) {
    if (run.plain)
      GLK_eachFacePixel<Increment, true>(p, run, [this](const GLK_PixelInfo *q) { anyPixel(q); });
    else
      GLK_eachFacePixel<Increment, false>(p, run, [this](const GLK_PixelInfo *q) { anyPixel(q); });
  }

  template <int Increment>
  inline GLK_ALWAYS_INLINE void flat(GLK_PixelInfo *p, const GLK_FlatRun &run) {
    uint8_t color;
    uint32_t which;
    if (p->isFloor) {
      color = KRN_currentLevel.floorColor;
      which = 0;
    } else {
      if (isOpenCeiling(p)) return sky<Increment>(run.y, run.rows);
      color = KRN_currentLevel.ceilingColor;
      which = 1;
    }
    if (color == KRN_TRANSPARENT_COLOR) return sky<Increment>(run.y, run.rows);
    // The complex renderer's depths grow toward the horizon and are not negative.
    if (run.clamp || run.step < 0) return anyFlat<Increment>(p, run);
    int32_t rows = run.rows;
    if (p->isHorizon) {
      // Beyond the last hit the sky takes over once the depth passes KRN_SKY_DEPTH.
      const int64_t room = int64_t(KRN_SKY_DEPTH) - run.depthBefore;
      const int64_t fogged = room < 0 ? 0 : (run.step == 0 ? rows : room / run.step);
      rows = fogged < rows ? int32_t(fogged) : rows;
    }
    if (rows > 0) {
      const uint8_t *const shades[2] = {KRN_flatShades[which][uint32_t(x) & 3],
                                        KRN_flatShades[which][4 + (uint32_t(x) & 3)]};
      if (int64_t(run.depthBefore) + int64_t(rows) * run.step < 65536)
        KRN_flatRun<Increment, false>(out, shades, run.y, rows, run.depthBefore, run.step);
      else KRN_flatRun<Increment, true>(out, shades, run.y, rows, run.depthBefore, run.step);
    }
    if (rows < run.rows) sky<Increment>(run.y + rows * Increment, run.rows - rows);
  }

  template <int Increment>
  inline GLK_ALWAYS_INLINE void face(GLK_PixelInfo *p, const GLK_FaceRun &run) {
    const uint32_t texture = faceTexture(p);
    const bool door = isDoorFace(p);
    if (texture == KRN_TRANSPARENT_TEXTURE && !door) return sky<Increment>(run.y, run.rows);
    // The squeezer's offset folded into the coordinate (0 on a door's face).
    const GLK_Unit vAdd = faceCoordOffset(p);
    // The shifts below are exact while every v + vAdd lies in 0 ... INT32_MAX.
    const uint64_t last = GLK_faceRunLastCoord<Increment>(run);
    const uint64_t most = (Increment < 0 ? run.coord : last) >> 10;
    const bool plain = run.plain && vAdd >= 0 && most <= uint64_t(INT32_MAX - vAdd);
    if (!plain) return anyFace<Increment>(p, run);
    const uint32_t u = uint32_t(p->texCoords.x >> 5) & 31;
    // Depth is the same down the whole face: two shades, by row parity.
    const uint32_t fog = fogShadowOf(p->depth) * 8 + (uint32_t(x) & 3);
    const uint8_t shadow = faceSideShadow(p);
    const uint8_t evenShade = faceShade(fog, shadow);
    const uint8_t oddShade = faceShade(fog + 4, shadow);
    if (door) return doorFace<Increment>(run, texture, u, evenShade, oddShade);
    const uint64_t coord = run.coord + (uint64_t(vAdd) << 10);
    const uint8_t *even = KRN_faceColumns[texture][evenShade][u];
    const uint8_t *odd = KRN_faceColumns[texture][oddShade][u];
    const auto skyAt = [this](int32_t y) GLK_ALWAYS_INLINE { skyPixel(y); };
    if (KRN_faceColumnOpaque[texture][u])
      KRN_faceRun<Increment, true>(out, even, odd, run.y, run.rows, coord, run.coordStep, skyAt);
    else
      KRN_faceRun<Increment, false>(out, even, odd, run.y, run.rows, coord, run.coordStep, skyAt);
  }

  // A door's face: the door texture from its upper edge down to v = 1024,
  // the square's floor texture below; both may show the sky.
  template <int Increment>
  inline void doorFace(const GLK_FaceRun &run, uint32_t lowerTexture, uint32_t u, uint8_t evenShade,
                       uint8_t oddShade) {
    const bool lowerSky = lowerTexture == KRN_TRANSPARENT_TEXTURE;
    const uint32_t lower = lowerSky ? 0 : lowerTexture;
    uint64_t coord = run.coord;
    int32_t y = run.y;
    for (int32_t k = 0; k < run.rows; ++k, y += Increment) {
      const GLK_Unit v = GLK_Unit(coord >> 10);
      coord = Increment < 0 ? coord - run.coordStep : coord + run.coordStep;
      const bool upper = onDoorPicture(v);
      if (!upper && lowerSky) {
        skyPixel(y);
        continue;
      }
      const uint8_t shade = (y & 1) ? oddShade : evenShade;
      const uint8_t color =
          KRN_faceColumns[upper ? KRN_DOOR_FACE_TEXTURE : lower][shade][u][faceTexelRow(v)];
      if (color == KRN_TRANSPARENT_COLOR) skyPixel(y);
      else out[y * KRN_BAND_ROW] = color;
    }
  }
};

void KRN_keepViewTables() {
  keepSkyFrameTables();
  keepFlatShades();
  keepFaceColumns();
}

// The value the view's casts compare from square to square, floor height
// << 16 | the ceiling's low 16 bits, asked once per frame for each square
// inside the map that a ray crosses: many rays cross the same squares.
// Per-frame scratch of KRN_renderWorld: a square's value holds while its
// stamp is the frame's.
struct KRN_FrameFloorCeil {
  uint32_t stamp;
  GLK_Unit value;
};
static KRN_FrameFloorCeil KRN_frameFloorCeil[KRN_MAP_SQUARES];
static uint32_t KRN_frameStamp = 0;

static void newFrameFloorCeil() {
  if (++KRN_frameStamp != 0) return;
  // After 2^32 frames: no square may look asked already.
  memset(KRN_frameFloorCeil, 0, sizeof(KRN_frameFloorCeil));
  KRN_frameStamp = 1;
}

static inline GLK_Unit floorCeilOf(int16_t x, int16_t y) {
  return GLK_packFloorCeil(KRN_floorHeightAt(x, y), KRN_ceilingHeightAt(x, y));
}

static GLK_Unit KRN_frameFloorCeilAt(int16_t x, int16_t y) {
  if (uint16_t(x) >= KRN_MAP_SIZE || uint16_t(y) >= KRN_MAP_SIZE) return floorCeilOf(x, y);
  KRN_FrameFloorCeil &square = KRN_frameFloorCeil[uint32_t(y) * KRN_MAP_SIZE + uint32_t(x)];
  if (square.stamp != KRN_frameStamp) {
    square.stamp = KRN_frameStamp;
    square.value = floorCeilOf(x, y);
  }
  return square.value;
}

// KRN_pixelFunc's colours for the whole view, shaded run by run.
void KRN_renderWorld() {
  const GLK_Camera &camera = KRN_player.camera;
  // The band and the sky tables are sized for the screen; the game's view is
  // 800 x 535 (KRN_initPlayer).
  if (camera.resolution.x < 0 || camera.resolution.x > KRN_SCREEN_RESOLUTION_X ||
      camera.resolution.y < 0 || camera.resolution.y > KRN_SCREEN_RESOLUTION_Y) {
    static bool warned = false;
    if (!warned)
      printf("warning: view of %d x %d does not fit the screen, not drawn\n",
             int(camera.resolution.x), int(camera.resolution.y));
    warned = true;
    return;
  }
  KRN_viewColumns = uint32_t(camera.resolution.x);
  KRN_viewRows = uint32_t(camera.resolution.y);
  KRN_keepViewTables();
  newFrameFloorCeil();
  GLK_renderComplexBound<KRN_WorldShader, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                         KRN_frameFloorCeilAt>(camera, KRN_game.rayConstraints);
}
