// Draws every built-in level as a map picture for review:
//   level_maps [output directory]   (default: docs/levels)
// writes level0.png ... level9.png, 12 pixels per square, drawn the way the
// game's own map draws them: column 63 at the left, column 0 at the right,
// row 0 at the top (so the picture and the map in the game agree). Floors are shades of grey
// (brighter is higher), tinted blue under open sky; solid squares are dark brown; squares the
// player cannot reach from the start are dimmed to a dull red. Door squares have an
// orange frame (red, green or blue when locked), elevators a cyan frame,
// squeezers a magenta cross. Elements are small marks (see docs/levels/README.md),
// the start square a white ring.
//   level_maps <directory> route
// also writes level5_route.png, the first level's map at half size with the way
// from the start to the exit drawn on it (cards picked up on the way, a
// teleport dotted) and an
// arrow from the start the way the player faces;
//   level_maps <directory> views
// also renders views of the game along the way from the start to the exit of
// levels 0 and 5 (levelN_view_K.png), to judge how the places look.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"
#include "shared/level_reach.h"

namespace {

constexpr int CELL = 12;
constexpr int SIZE = KRN_MAP_SIZE * CELL;

uint8_t image[SIZE * SIZE * 3];

struct Colour {
  uint8_t r, g, b;
};

void pixel(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) return;
  uint8_t *p = image + (y * SIZE + x) * 3;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void fill(int x0, int y0, int w, int h, Colour c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) pixel(x, y, c);
}

void frame(int x0, int y0, int w, int h, Colour c) {
  for (int i = 0; i < w; ++i) {
    pixel(x0 + i, y0, c);
    pixel(x0 + i, y0 + h - 1, c);
  }
  for (int i = 0; i < h; ++i) {
    pixel(x0, y0 + i, c);
    pixel(x0 + w - 1, y0 + i, c);
  }
}

// The mark of one element type: colour and shape (0 box, 1 diamond, 2 ring, 3 cross).
struct Mark {
  Colour colour;
  uint8_t shape;
  uint8_t size;
};

Mark markOf(uint8_t type) {
  switch (type) {
    case KRN_LEVEL_ELEMENT_BARREL: return {{230, 120, 20}, 0, 6};
    case KRN_LEVEL_ELEMENT_HEALTH_PACK: return {{255, 255, 255}, 3, 7};
    case KRN_LEVEL_ELEMENT_BULLET_BOX: return {{240, 220, 60}, 0, 4};
    case KRN_LEVEL_ELEMENT_ROCKET_PACK: return {{250, 150, 90}, 0, 4};
    case KRN_LEVEL_ELEMENT_PLASMA_CELL: return {{80, 255, 80}, 0, 4};
    case KRN_LEVEL_ELEMENT_PLANT: return {{20, 140, 30}, 2, 8};
    case KRN_LEVEL_ELEMENT_EXIT: return {{255, 255, 255}, 0, 10};
    case KRN_LEVEL_ELEMENT_TELEPORT: return {{0, 255, 255}, 2, 10};
    case KRN_LEVEL_ELEMENT_COMPUTER: return {{0, 160, 160}, 0, 8};
    case KRN_LEVEL_ELEMENT_PILLAR: return {{200, 200, 200}, 2, 8};
    case KRN_LEVEL_ELEMENT_RUBBLE: return {{130, 90, 50}, 0, 7};
    case KRN_LEVEL_ELEMENT_STREET_LAMP: return {{255, 255, 120}, 2, 6};
    case KRN_LEVEL_ELEMENT_CARD_RED: return {{255, 40, 40}, 0, 8};
    case KRN_LEVEL_ELEMENT_CARD_GREEN: return {{40, 255, 40}, 0, 8};
    case KRN_LEVEL_ELEMENT_CARD_BLUE: return {{60, 90, 255}, 0, 8};
    case KRN_LEVEL_ELEMENT_INVISIBLE_WALL: return {{190, 60, 255}, 3, 10};
    case KRN_LEVEL_ELEMENT_MONSTER_BOSS: return {{255, 0, 160}, 1, 12};
    default:
      if (KRN_isMonsterElement(type)) return {{255, 30, 30}, 1, 9};
      return {{0, 0, 0}, 4, 0};
  }
}

void drawMark(int cx, int cy, Mark m) {
  const int h = m.size / 2;
  for (int dy = -h; dy < m.size - h; ++dy)
    for (int dx = -h; dx < m.size - h; ++dx) {
      const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
      bool on = false;
      switch (m.shape) {
        case 0: on = true; break;
        case 1: on = ax + ay <= h; break;
        case 2: on = ax + ay <= h && ax + ay >= h - 1; break;
        case 3: on = ax == ay || dx == 0 || dy == 0; break;
      }
      if (on) pixel(cx + dx, cy + dy, m.colour);
    }
}

void drawLevel(const KRN_Level &level, const LR_Search &reach) {
  for (int y = 0; y < KRN_MAP_SIZE; ++y)
    for (int x = 0; x < KRN_MAP_SIZE; ++x) {
      uint8_t property = 0;
      const KRN_TileDefinition tile = KRN_getMapTile(&level, int16_t(x), int16_t(y), &property);
      const int32_t floor = int32_t(tile & 0x1F) * 256;
      const int32_t field = (tile >> 8) & 0x1F;
      const LR_Square open = LR_square(level, int16_t(x), int16_t(y), 7, false);
      const int px = x * CELL, py = y * CELL;
      if (open.solid || floor >= 31 * 256) {
        fill(px, py, CELL, CELL, {60, 40, 30});
      } else {
        const bool sky = property == KRN_TILE_PROPERTY_ELEVATOR || field == 31;
        int shade = 60 + floor * 190 / (31 * 256);
        Colour c = {uint8_t(shade), uint8_t(shade), uint8_t(shade)};
        if (sky) c = {uint8_t(shade * 3 / 4), uint8_t(shade * 7 / 8), uint8_t(shade)};
        // Out of the player's reach: dimmed and reddened.
        if (!LR_reached(reach, uint8_t(x), uint8_t(y)))
          c = {uint8_t(c.r * 5 / 8), uint8_t(c.g * 3 / 8), uint8_t(c.b * 3 / 8)};
        fill(px, py, CELL, CELL, c);
      }
      // Grid lines every 8 squares help to read coordinates off the picture.
      if (x % 8 == 0)
        for (int i = 0; i < CELL; i += 2) pixel(px, py + i, {100, 100, 40});
      if (y % 8 == 0)
        for (int i = 0; i < CELL; i += 2) pixel(px + i, py, {100, 100, 40});
      if (property == KRN_TILE_PROPERTY_DOOR) {
        const uint8_t lock = LR_doorLock(level, uint8_t(x), uint8_t(y));
        const Colour lockColour[4] = {{255, 160, 0}, {255, 0, 0}, {0, 255, 0}, {60, 90, 255}};
        frame(px, py, CELL, CELL, lockColour[lock & 3]);
        frame(px + 1, py + 1, CELL - 2, CELL - 2, lockColour[lock & 3]);
      } else if (property == KRN_TILE_PROPERTY_ELEVATOR) {
        frame(px + 1, py + 1, CELL - 2, CELL - 2, {0, 220, 255});
      } else if (property == KRN_TILE_PROPERTY_SQUEEZER) {
        for (int i = 1; i < CELL - 1; ++i) {
          pixel(px + i, py + i, {255, 0, 255});
          pixel(px + CELL - 1 - i, py + i, {255, 0, 255});
        }
      }
    }
  for (const KRN_LevelElement &e : level.elements) {
    if (e.type == KRN_LEVEL_ELEMENT_NONE || KRN_isLockElement(e.type)) continue;
    drawMark(e.coords[0] * CELL + CELL / 2, e.coords[1] * CELL + CELL / 2, markOf(e.type));
  }
  const int sx = level.playerStart[0] * CELL + CELL / 2,
            sy = level.playerStart[1] * CELL + CELL / 2;
  drawMark(sx, sy, {{255, 255, 255}, 2, 12});
  drawMark(sx, sy, {{255, 255, 255}, 2, 10});
}

// Turns the picture, drawn with column 0 at the left, round its vertical
// axis: the game's map has column 63 at the left.
void mirrorAsTheGameMap() {
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE / 2; ++x)
      for (int c = 0; c < 3; ++c) {
        uint8_t &a = image[(y * SIZE + x) * 3 + c];
        uint8_t &b = image[(y * SIZE + SIZE - 1 - x) * 3 + c];
        const uint8_t t = a;
        a = b;
        b = t;
      }
}

LR_Search search;
LR_Route route;

// A line of dots from (x0, y0) to (x1, y1), `width` pixels thick.
void line(int x0, int y0, int x1, int y1, Colour c, int width) {
  const int steps = std::abs(x1 - x0) > std::abs(y1 - y0) ? std::abs(x1 - x0) : std::abs(y1 - y0);
  for (int i = 0; i <= steps; ++i) {
    const int x = steps ? x0 + (x1 - x0) * i / steps : x0, y = steps ? y0 + (y1 - y0) * i / steps : y0;
    fill(x - width / 2, y - width / 2, width, width, c);
  }
}

// Level 5 with its way to the exit and the start's facing, halved.
bool writeRoute(const char *directory) {
  const KRN_Level &level = KRN_levels[5];
  std::memset(image, 0, sizeof image);
  LR_searchFromStart(level, search);
  drawLevel(level, search);
  LR_search(level, level.playerStart[0], level.playerStart[1], 0, KRN_LEVEL_ELEMENT_EXIT, true,
            search);
  LR_route(search, route);
  const Colour way = {255, 230, 0};
  for (uint16_t i = 1; i < route.length; ++i) {
    const int ax = route.squares[i - 1] % KRN_MAP_SIZE, ay = route.squares[i - 1] / KRN_MAP_SIZE;
    const int bx = route.squares[i] % KRN_MAP_SIZE, by = route.squares[i] / KRN_MAP_SIZE;
    const int x0 = ax * CELL + CELL / 2, y0 = ay * CELL + CELL / 2;
    const int x1 = bx * CELL + CELL / 2, y1 = by * CELL + CELL / 2;
    if (std::abs(ax - bx) + std::abs(ay - by) == 1) {
      line(x0, y0, x1, y1, way, 4);
      continue;
    }
    // A teleport: a dotted cyan line from pad to pad.
    const int dots = (std::abs(x1 - x0) + std::abs(y1 - y0)) / 16;
    for (int d = 0; d <= dots; ++d)
      fill(x0 + (x1 - x0) * d / (dots ? dots : 1) - 2, y0 + (y1 - y0) * d / (dots ? dots : 1) - 2, 5,
           5, {0, 255, 255});
  }
  // The start: a white ring and an arrow the way the player faces.
  const double a = level.playerStart[2] * 4 * M_PI / 512;
  const int sx = level.playerStart[0] * CELL + CELL / 2, sy = level.playerStart[1] * CELL + CELL / 2;
  const int tx = sx + int(std::lround(std::cos(a) * 4 * CELL)),
            ty = sy - int(std::lround(std::sin(a) * 4 * CELL));
  line(sx, sy, tx, ty, {255, 255, 255}, 3);
  for (double side : {-0.5, 0.5}) {
    const int hx = tx - int(std::lround(std::cos(a + side) * 1.5 * CELL)),
              hy = ty + int(std::lround(std::sin(a + side) * 1.5 * CELL));
    line(tx, ty, hx, hy, {255, 255, 255}, 3);
  }
  drawMark(sx, sy, {{255, 255, 255}, 2, 14});
  mirrorAsTheGameMap();
  // Halved: every output pixel the mean of four.
  static uint8_t half[(SIZE / 2) * (SIZE / 2) * 3];
  for (int y = 0; y < SIZE / 2; ++y)
    for (int x = 0; x < SIZE / 2; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int k = 0; k < 4; ++k) sum += image[((y * 2 + k / 2) * SIZE + x * 2 + k % 2) * 3 + c];
        half[(y * (SIZE / 2) + x) * 3 + c] = uint8_t(sum / 4);
      }
  char path[512];
  std::snprintf(path, sizeof path, "%s/level5_route.png", directory);
  const bool ok = HL_writePngRGB888(path, half, SIZE / 2, SIZE / 2);
  std::printf(ok ? "wrote %s\n" : "could not write %s\n", path);
  return ok;
}

// Views every few squares along the way to the exit, looking along it.
int renderViews(const char *directory, int n) {
  const KRN_Level &level = KRN_levels[n];
  HL_reset();
  KRN_init();
  KRN_setAndInitLevel(&level);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  LR_search(level, level.playerStart[0], level.playerStart[1], 0, KRN_LEVEL_ELEMENT_EXIT, true,
            search);
  LR_route(search, route);
  int failures = 0, view = 0;
  for (uint32_t i = 0; i + 3 < route.length; i += 24) {
    const uint16_t from = route.squares[i], to = route.squares[i + 3];
    const int16_t x = int16_t(from % KRN_MAP_SIZE), y = int16_t(from / KRN_MAP_SIZE);
    const double dx = double(to % KRN_MAP_SIZE) - x, dy = double(to / KRN_MAP_SIZE) - y;
    KRN_player.camera.position = {KRN_squareCenter(x), KRN_squareCenter(y)};
    KRN_player.camera.height = KRN_floorHeightAt(x, y) + 800;
    KRN_player.camera.direction = int32_t(std::lround(std::atan2(-dy, dx) * 512 / M_PI)) & 1023;
    KRN_player.cards = 7;  // doors open on the way
    KRN_recomputePLayerDirection();
    for (int k = 0; k < 40; ++k) HL_step();  // let nearby doors open
    char path[512];
    std::snprintf(path, sizeof path, "%s/level%d_view_%d.png", directory, n, view++);
    if (!HL_writePNG(path)) ++failures;
  }
  return failures;
}

}  // namespace

int main(int argc, char **argv) {
  const char *directory = argc > 1 ? argv[1] : "docs/levels";
  int failures = 0;
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    std::memset(image, 0, sizeof image);
    LR_searchFromStart(KRN_levels[n], search);
    drawLevel(KRN_levels[n], search);
    mirrorAsTheGameMap();
    char path[512];
    std::snprintf(path, sizeof path, "%s/level%d.png", directory, n);
    if (!HL_writePngRGB888(path, image, SIZE, SIZE)) {
      std::printf("could not write %s\n", path);
      ++failures;
    } else {
      std::printf("wrote %s\n", path);
    }
  }
  if (argc > 2 && std::strcmp(argv[2], "route") == 0 && !writeRoute(directory)) ++failures;
  if (argc > 2 && std::strcmp(argv[2], "views") == 0)
    for (int n : {5, 0}) failures += renderViews(directory, n);
  return failures ? 1 : 0;
}
