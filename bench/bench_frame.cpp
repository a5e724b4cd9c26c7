// Cost of whole frames beside the floor no renderer can beat: writing all
// 480 000 pixels once with KRN_setPixel. Each frame benchmark reports its
// time per frame and, as the counter "x_setPixel", its ratio to that floor.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/constants.h"
#include "content/level_format.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"

namespace {

void writeAllPixels(uint8_t shift) {
  for (uint16_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, uint8_t(x + y + shift));
}

// Nanoseconds of one pass of writeAllPixels, averaged over half a second as
// BM_SetPixelFloor measures it.
double floorNs() {
  static double average = 0;
  if (average > 0) return average;
  const auto t0 = std::chrono::steady_clock::now();
  uint32_t passes = 0;
  double elapsed = 0;
  while (elapsed < 5e8) {
    writeAllPixels(uint8_t(passes++));
    benchmark::ClobberMemory();
    elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  average = elapsed / passes;
  return average;
}

// Starts the game, optionally in another level at a square and angle, and
// lets steps pass so that nearby monsters and items wake up.
void startGame(int level, int squareX, int squareY, int angle) {
  HL_startGame(level, squareX, squareY, angle);
  for (int i = 0; i < 40; ++i) HL_step();
}

void drawFrames(benchmark::State &state) {
  double totalNs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    KRN_draw();
    benchmark::ClobberMemory();
    totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["x_setPixel"] = totalNs / double(state.iterations()) / floorNs();
  if (HL_outOfBoundsWrites != 0) state.SkipWithError("pixels written outside the screen");
}

void BM_SetPixelFloor(benchmark::State &state) {
  uint8_t shift = 0;
  for (auto _ : state) {
    writeAllPixels(shift++);
    benchmark::ClobberMemory();
  }
}

// The same pixels in the order the renderer draws the view: column by
// column, each column from the bottom up. The gap to the floor is the cost
// of that order alone.
void BM_SetPixelColumnOrder(benchmark::State &state) {
  uint8_t shift = 0;
  for (auto _ : state) {
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      for (int32_t y = KRN_SCREEN_RESOLUTION_Y - 1; y >= 0; --y) KRN_setPixel(x, uint16_t(y), uint8_t(x + y + shift));
    ++shift;
    benchmark::ClobberMemory();
  }
}

// The level 5 view through a pixel procedure that only writes a flat colour:
// what the ray casting and the renderer's loops cost without any shading.
void flatPixel(GLK_PixelInfo *pixel) {
  KRN_setPixel(uint16_t(pixel->position.x), uint16_t(pixel->position.y), uint8_t(pixel->depth >> 8));
}

void BM_WorldFlatPixelsLevel5(benchmark::State &state) {
  startGame(-1, -1, -1, 0);
  for (auto _ : state) {
    GLK_renderComplex<flatPixel>(KRN_player.camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                 KRN_game.rayConstraints);
    benchmark::ClobberMemory();
  }
}

// The same view shaded by the game, without sprites, weapon or bar.
void BM_WorldShadedLevel5(benchmark::State &state) {
  startGame(-1, -1, -1, 0);
  for (auto _ : state) {
    KRN_backgroundBlurIndex = 0;
    KRN_renderWorld();
    benchmark::ClobberMemory();
  }
}

void BM_FrameLevel5Start(benchmark::State &state) {
  startGame(-1, -1, -1, 0);
  drawFrames(state);
}

// Level 0 on the boss plaza: the boss, a fireball bursting close by, barrels, the sky.
void BM_FrameLevel0Sprites(benchmark::State &state) {
  startGame(0, 50, 36, 480);
  drawFrames(state);
}

void BM_Menu(benchmark::State &state) {
  startGame(-1, -1, -1, 0);
  KRN_setGameState(KRN_GAME_STATE_MENU);
  drawFrames(state);
}

void BM_Map(benchmark::State &state) {
  startGame(-1, -1, -1, 0);
  KRN_setGameState(KRN_GAME_STATE_MAP);
  drawFrames(state);
}

}  // namespace

BENCHMARK(BM_SetPixelFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPixelColumnOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFlatPixelsLevel5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldShadedLevel5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevel5Start)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevel0Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Menu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Map)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
