// Small hand-built levels for the world tests: every square starts as tile 0,
// no elements; tests paint the few squares and elements they need.
#pragma once
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "headless/headless.h"

// Tile 0 of every fixture: floor field 2 (512), ceiling field 8, textures 1 and 2.
constexpr KRN_TileDefinition FIXTURE_GROUND = KRN_makeTileDefinition(2, 1, 8, 2);

inline void fixtureClear(KRN_Level *level) {
  memset(level, 0, sizeof(*level));
  level->tileDictionary[0] = FIXTURE_GROUND;
  for (uint8_t i = 0; i < 7; ++i) level->textureIndices[i] = uint8_t(i + 3);
  level->doorTextureIndex = 13;
  level->floorColor = 10;
  level->ceilingColor = 32;
  level->playerStart[0] = 1;
  level->playerStart[1] = 1;
}

inline void fixtureSquare(KRN_Level *level, uint8_t x, uint8_t y, uint8_t tileIndex,
                          uint8_t property = KRN_TILE_PROPERTY_NORMAL) {
  level->mapArray[y * KRN_MAP_SIZE + x] = uint8_t(tileIndex | property);
}

inline void fixtureElement(KRN_Level *level, uint8_t slot, uint8_t type, uint8_t x, uint8_t y) {
  level->elements[slot] = KRN_LevelElement{type, {x, y}};
}

// Loads the level on a fresh headless platform and returns what it printed.
inline std::string fixtureLoad(const KRN_Level *level, uint32_t timeMs = 0) {
  HL_reset();
  HL_timeMs = timeMs;
  testing::internal::CaptureStdout();
  KRN_setAndInitLevel(level);
  return testing::internal::GetCapturedStdout();
}

// Number of lines of the output that are exactly `line`.
inline int countLines(const std::string &output, const std::string &line) {
  int count = 0;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (output.compare(start, end - start, line) == 0) ++count;
    start = end + 1;
  }
  return count;
}
