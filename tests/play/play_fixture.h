// Small hand-built levels for the playing tests, and exact step control of
// the core: every square starts as open ground, tests paint what they need.
#pragma once
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "content/level_format.h"
#include "content/sounds.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "headless/headless.h"
#include "shared/level_builder.h"

// Tile 0: floor 0, ceiling 2048 above it. Tile 1: a wall. Tile 2: a door
// block 1024 high that sinks to the ground when open.
enum : uint8_t { TILE_GROUND = 0, TILE_WALL = 1, TILE_DOOR = 2 };

inline void playClear(KRN_Level *level, uint8_t startX = 3, uint8_t startY = 3,
                      uint8_t startDirection = 0) {
  buildLevel(level, KRN_makeTileDefinition(0, 1, 8, 2), 0, startX, startY, startDirection);
  level->tileDictionary[TILE_WALL] = KRN_makeTileDefinition(31, 3, 31, 3);
  level->tileDictionary[TILE_DOOR] = KRN_makeTileDefinition(4, 4, 4, 4);
}

// A fresh core playing the level from its first step (frame 0, time 0).
inline void playStart(const KRN_Level *level) {
  HL_reset();
  KRN_game = {};
  KRN_game.settings = 0xFF;
  testing::internal::CaptureStdout();
  KRN_setAndInitLevel(level);
  testing::internal::GetCapturedStdout();
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
}

// Game steps as the main loop runs them, without drawing.
inline void playStep(int count = 1) {
  for (int i = 0; i < count; ++i) HL_step(false);
}

// Steps while capturing what the game prints.
inline std::string playStepCaptured(int count = 1) {
  testing::internal::CaptureStdout();
  playStep(count);
  return testing::internal::GetCapturedStdout();
}

inline void releaseKeys() { memset(HL_keys, 0, sizeof(HL_keys)); }

// Sound calls with this index since the last HL_reset.
inline int soundCount(uint8_t index, int volume = -1) {
  int n = 0;
  for (uint32_t i = 0; i < HL_soundCallCount && i < HL_MAX_SOUND_CALLS; ++i)
    if (HL_soundCalls[i].soundIndex == index && (volume < 0 || HL_soundCalls[i].volume == volume))
      ++n;
  return n;
}

inline uint8_t monsterState(uint8_t index) {
  return KRN_currentLevel.monsterRecords[index].stateType & KRN_MONSTER_STATE_MASK;
}

inline int countProjectiles(uint8_t type) {
  int n = 0;
  for (uint8_t i = 0; i < KRN_currentLevel.projectileRecordCount; ++i)
    if (KRN_currentLevel.projectileRecords[i].type == type) ++n;
  return n;
}
