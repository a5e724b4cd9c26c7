// A small square world and pixel recorders for the engine's tests. The world
// is a 16 x 16 grid of floor and ceiling heights; every square outside it
// answers the outside values.
#pragma once
#include <vector>

#include "glintkit/glintkit.h"

namespace glkt {

constexpr int WORLD_SIZE = 16;

struct World {
  GLK_Unit floor[WORLD_SIZE][WORLD_SIZE];  // [y][x]
  GLK_Unit ceiling[WORLD_SIZE][WORLD_SIZE];
  GLK_Unit roll[WORLD_SIZE][WORLD_SIZE];
  GLK_Unit outsideFloor;
  GLK_Unit outsideCeiling;
  uint32_t calls;  // array function calls, all kinds
};

inline World world;

inline void resetWorld(GLK_Unit floor = 0, GLK_Unit ceiling = 4096) {
  for (int y = 0; y < WORLD_SIZE; ++y)
    for (int x = 0; x < WORLD_SIZE; ++x) {
      world.floor[y][x] = floor;
      world.ceiling[y][x] = ceiling;
      world.roll[y][x] = 0;
    }
  world.outsideFloor = floor;
  world.outsideCeiling = ceiling;
  world.calls = 0;
}

inline bool inside(int16_t x, int16_t y) {
  return x >= 0 && y >= 0 && x < WORLD_SIZE && y < WORLD_SIZE;
}

// Sets the floor (or ceiling) of every square of column x (all y).
inline void setFloorColumn(int x, GLK_Unit h) {
  for (int y = 0; y < WORLD_SIZE; ++y) world.floor[y][x] = h;
}
inline void setCeilingColumn(int x, GLK_Unit h) {
  for (int y = 0; y < WORLD_SIZE; ++y) world.ceiling[y][x] = h;
}

inline GLK_Unit floorAt(int16_t x, int16_t y) {
  ++world.calls;
  return inside(x, y) ? world.floor[y][x] : world.outsideFloor;
}
inline GLK_Unit ceilingAt(int16_t x, int16_t y) {
  ++world.calls;
  return inside(x, y) ? world.ceiling[y][x] : world.outsideCeiling;
}
inline GLK_Unit rollAt(int16_t x, int16_t y) {
  ++world.calls;
  return inside(x, y) ? world.roll[y][x] : 0;
}
// A type code that names the square, to check which square a hit reports.
inline GLK_Unit squareCode(int16_t x, int16_t y) { return x * 1000 + y; }

// Every pixel handed to the recording procedure, in order.
inline std::vector<GLK_PixelInfo> pixels;

inline void recordPixel(GLK_PixelInfo *p) { pixels.push_back(*p); }

inline GLK_Camera camera(GLK_Unit x, GLK_Unit y, GLK_Unit direction, GLK_Unit height,
                         GLK_Unit resX = 800, GLK_Unit resY = 600, int16_t shear = 0) {
  GLK_Camera c;
  GLK_initCamera(&c);
  c.position = GLK_Vector2D{x, y};
  c.direction = direction;
  c.height = height;
  c.resolution = GLK_Vector2D{resX, resY};
  c.shear = shear;
  return c;
}

}  // namespace glkt
