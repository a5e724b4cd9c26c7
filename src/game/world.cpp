// The world queries: floor, ceiling, collision floor and texture code of one
// square of the loaded level at the current level time.
#include "game/world.h"

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"

// Outside the map everything is the outside tile: a wall of floor field 31
// with its ceiling on its floor.
constexpr GLK_Unit OUTSIDE_HEIGHT = 31 * KRN_TILE_HEIGHT_STEP;
static_assert(OUTSIDE_HEIGHT == 7936);

static inline bool outsideMap(int16_t x, int16_t y) {
  return x < 0 || x >= KRN_MAP_SIZE || y < 0 || y >= KRN_MAP_SIZE;
}

static inline GLK_Unit tileFloor(KRN_TileDefinition tile) {
  return (tile & 0x1F) * KRN_TILE_HEIGHT_STEP;
}
static inline uint8_t tileCeilingField(KRN_TileDefinition tile) { return (tile >> 8) & 0x1F; }

// Milliseconds since the level was set up; all moving squares share it.
static inline uint32_t levelTime() { return KRN_game.frameTime - KRN_currentLevel.timeStart; }

GLK_Unit KRN_movingWallHeight(GLK_Unit low, GLK_Unit high, uint32_t time) {
  const GLK_Unit height = high - low;
  // A surface without travel stands still (and must not divide by zero).
  if (height == 0) return low;
  const GLK_Unit halfHeight = height / 2;
  // Unsigned on purpose: after about 68 minutes the product wraps and the
  // surfaces jump once.
  const uint32_t sinArg = (time * KRN_MOVING_WALL_SPEED) / uint32_t(height);
  return low + halfHeight + (GLK_sin(GLK_Unit(sinArg)) * halfHeight) / 1024;
}

GLK_Unit KRN_floorHeightAt(int16_t x, int16_t y) {
  if (outsideMap(x, y)) return OUTSIDE_HEIGHT;
  uint8_t properties;
  const KRN_TileDefinition tile = KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &properties);
  const GLK_Unit height = tileFloor(tile);

  if (properties == KRN_TILE_PROPERTY_DOOR) {
    for (uint8_t i = 0; i < KRN_currentLevel.doorRecordCount; ++i) {
      const KRN_DoorRecord &door = KRN_currentLevel.doorRecords[i];
      if (door.coords[0] == x && door.coords[1] == y) {
        const uint8_t p = door.state & KRN_DOOR_POSITION_MASK;
        // Fully open is exactly one square down, not 31 * 33.
        return p == KRN_DOOR_POSITION_MASK ? height - 1024 : height - p * KRN_DOOR_HEIGHT_STEP;
      }
    }
    return height;  // a door without a record stays closed
  }
  // An elevator without travel height is an ordinary square.
  if (properties == KRN_TILE_PROPERTY_ELEVATOR && tileCeilingField(tile) != 0)
    return KRN_movingWallHeight(height, height + (tile & 0x1F00), levelTime());
  return height;
}

GLK_Unit KRN_ceilingHeightAt(int16_t x, int16_t y) {
  if (outsideMap(x, y)) return OUTSIDE_HEIGHT;
  uint8_t properties;
  const KRN_TileDefinition tile = KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &properties);
  const uint8_t c = tileCeilingField(tile);
  const GLK_Unit f = tileFloor(tile);
  // Elevators and squeezers without travel height fall through to the
  // ordinary square they then are.
  if (c != 0) {
    if (properties == KRN_TILE_PROPERTY_ELEVATOR) return KRN_CEILING_MAX_HEIGHT;
    // Here field 31 is a travel height like any other.
    if (properties == KRN_TILE_PROPERTY_SQUEEZER)
      return KRN_movingWallHeight(f, f + c * KRN_TILE_HEIGHT_STEP, levelTime());
  }
  // Normal and door squares; a door's ceiling does not follow the door.
  return c == KRN_NO_CEILING_FIELD ? KRN_CEILING_MAX_HEIGHT : f + c * KRN_TILE_HEIGHT_STEP;
}

GLK_Unit KRN_floorCollisionHeightAt(int16_t x, int16_t y) {
  GLK_Unit h = KRN_floorHeightAt(x, y);
  if (!outsideMap(x, y) && KRN_getItemCollisionMapBit(uint8_t(x), uint8_t(y))) h += 1024;
  return h;
}

GLK_Unit KRN_texturesAt(int16_t x, int16_t y) {
  if (outsideMap(x, y)) return 63;
  uint8_t properties;
  const KRN_TileDefinition tile = KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &properties);
  return ((tile >> 5) & 7) | ((tile >> 13) << 3) | properties;
}
