// The floor every figure of the benchmarks is compared with: writing all
// 480 000 pixels of the screen once, row by row, with KRN_setPixel of the
// front end the program is linked with. Each benchmark that includes this
// reports, beside its time per item, the counter "x_floor": its time as a
// multiple of the floor measured in the same run.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "content/constants.h"
#include "game/frontend.h"

inline void benchWriteAllPixels(uint8_t shift) {
  for (uint16_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, uint8_t(x + y + shift));
}

// Nanoseconds of one pass, the median of five half-second measurements
// (the machine is shared: the median is the steadier figure).
inline double benchFloorNs() {
  static double floorNs = 0;
  if (floorNs > 0) return floorNs;
  double runs[5];
  uint8_t shift = 0;
  for (double &run : runs) {
    const auto t0 = std::chrono::steady_clock::now();
    uint32_t passes = 0;
    double elapsed = 0;
    while (elapsed < 5e8) {
      benchWriteAllPixels(shift++);
      benchmark::ClobberMemory();
      ++passes;
      elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    run = elapsed / passes;
  }
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (runs[j] < runs[i]) {
        const double t = runs[i];
        runs[i] = runs[j];
        runs[j] = t;
      }
  floorNs = runs[2];
  return floorNs;
}

inline void BM_Floor(benchmark::State &state) {
  uint8_t shift = 0;
  for (auto _ : state) {
    benchWriteAllPixels(shift++);
    benchmark::ClobberMemory();
  }
  state.counters["x_floor"] = 1.0;
}

// Times body() once per iteration by hand (set-up between iterations is not
// counted) and reports the mean as a multiple of the floor.
template <typename Setup, typename Body>
void benchTimed(benchmark::State &state, Setup setup, Body body) {
  double totalNs = 0;
  for (auto _ : state) {
    setup();
    const auto t0 = std::chrono::steady_clock::now();
    body();
    benchmark::ClobberMemory();
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    totalNs += ns;
    state.SetIterationTime(ns * 1e-9);
  }
  state.counters["x_floor"] = totalNs / double(state.iterations()) / benchFloorNs();
}
