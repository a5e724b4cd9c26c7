// What the world looks like at one square right now: floor and ceiling
// heights with doors, elevators and squeezers folded in, the collision floor
// and the texture code. All read the level loaded in KRN_currentLevel.
#pragma once
#include <cstdint>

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
