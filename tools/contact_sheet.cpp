// Writes a contact sheet of every built-in image as a PNG, so the whole art
// set can be reviewed at once: each image four times enlarged and labelled,
// once as the game shows it close up and once darkened by three shades as
// the fog shows it a few squares away. Transparent pixels are drawn as a
// grey chequer. Below the grid, the wall textures tiled 2 x 2 and the skies
// tiled sideways show whether their edges meet.
//
// Usage: contact_sheet [output.png]   (default docs/images.png)
#include <cstdint>
#include <cstdio>

#include "content/image.h"
#include "content/palette.h"
#include "headless/headless.h"

namespace {

constexpr int SCALE = 4;
constexpr int IMAGE_PIXELS = KRN_TEXTURE_SIZE * SCALE;  // 128
constexpr int LABEL_SCALE = 2;
constexpr int LABEL_HEIGHT = 5 * LABEL_SCALE + 6;
constexpr int CELL_WIDTH = IMAGE_PIXELS + 8;
constexpr int CELL_HEIGHT = LABEL_HEIGHT + 2 * IMAGE_PIXELS + 10;
constexpr int COLUMNS = 8;
constexpr int MARGIN = 8;
constexpr int FOG_SHADES = 3;

struct Table {
  const char *name;
  const uint8_t *images;
  int count;
};

constexpr Table TABLES[] = {
    {"WALL", &KRN_wallTextures[0][0], 16},
    {"ITEM", &KRN_itemSprites[0][0], 13},
    {"SKY", &KRN_backgroundImages[0][0], 3},
    {"WEAPON", &KRN_weaponImages[0][0], 6},
    {"EFFECT", &KRN_effectSprites[0][0], 4},
    {"MONSTER", &KRN_monsterSprites[0][0], KRN_MONSTER_SPRITE_COUNT},
    {"LOGO", &KRN_logoImage[0], 1},
};

// A 3 x 5 font for the labels: five rows of three pixels per glyph.
struct Glyph {
  char symbol;
  const char *rows;  // five rows of three, split by spaces; '#' is a set pixel
};

const Glyph FONT[] = {
    {'0', ".#. #.# #.# #.# .#."}, {'1', ".#. ##. .#. .#. ###"}, {'2', "##. ..# .#. #.. ###"},
    {'3', "##. ..# .#. ..# ##."}, {'4', "#.# #.# ### ..# ..#"}, {'5', "### #.. ##. ..# ##."},
    {'6', ".## #.. ### #.# ###"}, {'7', "### ..# .#. .#. .#."}, {'8', "### #.# ### #.# ###"},
    {'9', "### #.# ### ..# ##."}, {'A', ".#. #.# ### #.# #.#"}, {'B', "##. #.# ##. #.# ##."},
    {'C', ".## #.. #.. #.. .##"}, {'D', "##. #.# #.# #.# ##."}, {'E', "### #.. ##. #.. ###"},
    {'F', "### #.. ##. #.. #.."}, {'G', ".## #.. #.# #.# .##"}, {'H', "#.# #.# ### #.# #.#"},
    {'I', "### .#. .#. .#. ###"}, {'K', "#.# #.# ##. #.# #.#"}, {'L', "#.. #.. #.. #.. ###"},
    {'M', "#.# ### ### #.# #.#"}, {'N', "##. #.# #.# #.# #.#"}, {'O', ".#. #.# #.# #.# .#."},
    {'P', "##. #.# ##. #.. #.."}, {'R', "##. #.# ##. #.# #.#"}, {'S', ".## #.. .#. ..# ##."},
    {'T', "### .#. .#. .#. .#."}, {'W', "#.# #.# ### ### #.#"}, {'X', "#.# #.# .#. #.# #.#"},
    {'Y', "#.# #.# .#. .#. .#."},
};

constexpr int SHEET_WIDTH = 2 * MARGIN + COLUMNS * CELL_WIDTH;
// Rows of cells: every table starts a new row.
constexpr int gridRows() {
  int rows = 0;
  for (const Table &t : TABLES) rows += (t.count + COLUMNS - 1) / COLUMNS;
  return rows;
}
constexpr int TILE_SECTION_HEIGHT = 2 * ((16 + 3) / 4) * (2 * IMAGE_PIXELS + LABEL_HEIGHT + 8) / 2 +
                                    3 * (LABEL_HEIGHT + IMAGE_PIXELS + 8);
constexpr int SHEET_HEIGHT = 2 * MARGIN + gridRows() * CELL_HEIGHT + TILE_SECTION_HEIGHT;

uint8_t sheet[SHEET_HEIGHT][SHEET_WIDTH][3];

void putRGB(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= SHEET_WIDTH || y >= SHEET_HEIGHT) return;
  sheet[y][x][0] = r;
  sheet[y][x][1] = g;
  sheet[y][x][2] = b;
}

void putColor(int x, int y, uint8_t color) {
  const KRN_RGB8 c = KRN_rgb565ToRGB8(paletteRGB565[color]);
  putRGB(x, y, c.r, c.g, c.b);
}

const Glyph *findGlyph(char c) {
  for (const Glyph &g : FONT)
    if (g.symbol == c) return &g;
  return nullptr;
}

void drawLabel(int x, int y, const char *text) {
  for (; *text; ++text, x += 4 * LABEL_SCALE) {
    const Glyph *g = findGlyph(*text);
    if (!g) continue;  // a space, or a letter the labels never use
    int i = 0;
    for (const char *p = g->rows; *p; ++p) {
      if (*p == ' ') continue;
      if (*p == '#')
        for (int sy = 0; sy < LABEL_SCALE; ++sy)
          for (int sx = 0; sx < LABEL_SCALE; ++sx)
            putRGB(x + (i % 3) * LABEL_SCALE + sx, y + (i / 3) * LABEL_SCALE + sy, 230, 230, 210);
      ++i;
    }
  }
}

// Draws an image tilesX x tilesY times, each texel scale x scale pixels.
void drawImage(int x0, int y0, const uint8_t *image, int scale, uint8_t fog, int tilesX,
               int tilesY) {
  for (int y = 0; y < KRN_TEXTURE_SIZE * tilesY; ++y)
    for (int x = 0; x < KRN_TEXTURE_SIZE * tilesX; ++x) {
      const uint8_t color = KRN_getTexel(image, uint8_t(x), uint8_t(y));
      for (int sy = 0; sy < scale; ++sy)
        for (int sx = 0; sx < scale; ++sx) {
          const int px = x0 + x * scale + sx, py = y0 + y * scale + sy;
          if (color == KRN_TRANSPARENT_COLOR) {
            const uint8_t v = ((px / 8 + py / 8) & 1) ? 72 : 56;
            putRGB(px, py, v, v, v);
          } else {
            putColor(px, py, palette_minusValue(color, fog));
          }
        }
    }
}

void formatLabel(char *out, const char *name, int number, bool numbered) {
  if (numbered) std::snprintf(out, 24, "%s %d", name, number);
  else std::snprintf(out, 24, "%s", name);
}

}  // namespace

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : "docs/images.png";

  for (int y = 0; y < SHEET_HEIGHT; ++y)
    for (int x = 0; x < SHEET_WIDTH; ++x) putRGB(x, y, 24, 24, 30);

  int y = MARGIN;
  char label[24];
  for (const Table &t : TABLES) {
    for (int i = 0; i < t.count; ++i) {
      const int x = MARGIN + (i % COLUMNS) * CELL_WIDTH;
      const int cy = y + (i / COLUMNS) * CELL_HEIGHT;
      const uint8_t *image = t.images + i * KRN_IMAGE_SIZE;
      formatLabel(label, t.name, i, t.count > 1);
      drawLabel(x, cy + 2, label);
      drawImage(x, cy + LABEL_HEIGHT, image, SCALE, 0, 1, 1);
      drawImage(x, cy + LABEL_HEIGHT + IMAGE_PIXELS + 2, image, SCALE, FOG_SHADES, 1, 1);
    }
    y += ((t.count + COLUMNS - 1) / COLUMNS) * CELL_HEIGHT;
  }

  // Seams: walls 2 x 2 at scale 4, four to a row; skies three times sideways.
  for (int i = 0; i < 16; ++i) {
    const int x = MARGIN + (i % 4) * (2 * IMAGE_PIXELS + 16);
    const int cy = y + (i / 4) * (2 * IMAGE_PIXELS + LABEL_HEIGHT + 8);
    formatLabel(label, "WALL", i, true);
    drawLabel(x, cy + 2, label);
    drawImage(x, cy + LABEL_HEIGHT, KRN_wallTextures[i], SCALE, 0, 2, 2);
  }
  y += 4 * (2 * IMAGE_PIXELS + LABEL_HEIGHT + 8);
  for (int i = 0; i < 3; ++i) {
    const int cy = y + i * (IMAGE_PIXELS + LABEL_HEIGHT + 8);
    formatLabel(label, "SKY", i, true);
    drawLabel(MARGIN, cy + 2, label);
    drawImage(MARGIN, cy + LABEL_HEIGHT, KRN_backgroundImages[i], SCALE, 0, 3, 1);
  }

  if (!HL_writePngRGB888(path, &sheet[0][0][0], SHEET_WIDTH, SHEET_HEIGHT)) {
    std::printf("could not write %s\n", path);
    return 1;
  }
  std::printf("wrote %s (%d x %d)\n", path, SHEET_WIDTH, SHEET_HEIGHT);
  return 0;
}
