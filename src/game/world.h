// What the world looks like at one square right now: floor and ceiling
// heights with doors, elevators and squeezers folded in, the collision floor
// and the texture code. All read the level loaded in KRN_currentLevel.
#pragma once
#include <cstdint>

#include "content/level_format.h"
#include "game/level_records.h"
#include "glintkit/glintkit.h"

// Ceiling reported for squares without a ceiling.
constexpr GLK_Unit KRN_CEILING_MAX_HEIGHT = 62 * 256;
// Units one step of a door's position lowers its floor (1024 / 31).
constexpr GLK_Unit KRN_DOOR_HEIGHT_STEP = 33;
// Time factor of elevators and squeezers: about two squares per second.
constexpr uint32_t KRN_MOVING_WALL_SPEED = 1048;

// Each takes square column x and row y (positions / 1024, so -1 and 64 occur)
// and fits GLK_ArrayFunction. Outside the map: floor 7936, ceiling 7936,
// texture code 63.
GLK_Unit KRN_floorHeightAt(int16_t x, int16_t y);
GLK_Unit KRN_ceilingHeightAt(int16_t x, int16_t y);
// The floor as an obstacle: one square higher where a colliding item stands.
GLK_Unit KRN_floorCollisionHeightAt(int16_t x, int16_t y);
// Bits 0-2 floor texture, 3-5 ceiling texture, 6-7 the square property.
GLK_Unit KRN_texturesAt(int16_t x, int16_t y);

// Height of a surface moving between low and high on time (ms): half-way
// and rising at time 0, one cycle every 1024 * (high - low) / 1048 ms.
GLK_Unit KRN_movingWallHeight(GLK_Unit low, GLK_Unit high, uint32_t time);

// ---- Where elements and monsters stand ------------------------------------
// Centre of square s (a column or a row) along that axis, in units.
constexpr GLK_Unit KRN_squareCenter(int32_t s) {
  return s * GLK_SQUARE_UNITS + GLK_SQUARE_UNITS / 2;
}

// Monster coordinates count quarter squares; a monster stands in the middle
// of its quarter square.
constexpr GLK_Unit KRN_MONSTER_COORD_UNITS = GLK_SQUARE_UNITS / KRN_MONSTER_COORDS_PER_SQUARE;
constexpr GLK_Unit KRN_monsterCoordCenter(int32_t c) {
  return c * KRN_MONSTER_COORD_UNITS + KRN_MONSTER_COORD_UNITS / 2;
}

inline GLK_Vector2D KRN_elementCenter(const KRN_LevelElement &e) {
  return {KRN_squareCenter(e.coords[0]), KRN_squareCenter(e.coords[1])};
}
inline GLK_Vector2D KRN_monsterCenter(const KRN_MonsterRecord &m) {
  return {KRN_monsterCoordCenter(m.coords[0]), KRN_monsterCoordCenter(m.coords[1])};
}
// Floor of the square an element or a monster stands in.
inline GLK_Unit KRN_elementFloor(const KRN_LevelElement &e) {
  return KRN_floorHeightAt(e.coords[0], e.coords[1]);
}
inline GLK_Unit KRN_monsterFloor(const KRN_MonsterRecord &m) {
  return KRN_floorHeightAt(KRN_monsterCoordSquare(m.coords[0]),
                           KRN_monsterCoordSquare(m.coords[1]));
}
