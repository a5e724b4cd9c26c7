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
#include "shared/level_builder.h"

// Tile 0 of every fixture: floor field 2 (512), ceiling field 8, textures 1 and 2.
constexpr KRN_TileDefinition FIXTURE_GROUND = KRN_makeTileDefinition(2, 1, 8, 2);

inline void fixtureClear(KRN_Level *level) {
  buildLevel(level, FIXTURE_GROUND, 3, 1, 1);
  level->floorColor = 10;
  level->ceilingColor = 32;
}

// Loads the level on a fresh headless platform and returns what it printed.
inline std::string fixtureLoad(const KRN_Level *level, uint32_t timeMs = 0) {
  HL_reset();
  HL_timeMs = timeMs;
  testing::internal::CaptureStdout();
  KRN_setAndInitLevel(level);
  return testing::internal::GetCapturedStdout();
}
