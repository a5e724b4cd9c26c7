// The floor every figure of the benchmarks is compared with: writing all
// 480 000 pixels of the screen once, row by row, with KRN_setPixel of the
// front end the program is linked with. Each benchmark timed with
// benchTimed reports, beside its time per item, the counter "x_floor": its
// time as a multiple of the floor measured in the same run.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdint>

#include "content/constants.h"
#include "game/frontend.h"

// Kept out of line, so that the floor is the same code wherever it is timed.
__attribute__((noinline)) inline void benchWriteAllPixels(uint8_t shift) {
  for (uint16_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, uint8_t(x + y + shift));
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
// counted). A pass of the floor is timed right before it, or, for a body
// much shorter than the floor, once the bodies since the last pass have
// taken as long as that pass: the machine is shared, so the ratio of the two
// taken side by side is the steady figure. Reports "x_floor", the median
// ratio, and "floor_us", the median floor; returns the median time of
// body() in nanoseconds.
template <typename Setup, typename Body>
double benchTimed(benchmark::State &state, Setup setup, Body body) {
  std::vector<double> ratios, floors, times;
  uint8_t shift = 0;
  double floorNs = 0, sinceFloorNs = 0;
  for (auto _ : state) {
    setup();
    if (floorNs == 0 || sinceFloorNs >= floorNs) {
      // The fastest of three passes in a row, as a loop of them would run.
      floorNs = 0;
      for (int pass = 0; pass < 3; ++pass) {
        const auto f0 = std::chrono::steady_clock::now();
        benchWriteAllPixels(shift++);
        benchmark::ClobberMemory();
        const double passNs =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - f0).count();
        if (floorNs == 0 || passNs < floorNs) floorNs = passNs;
      }
      floors.push_back(floorNs);
      sinceFloorNs = 0;
    }
    const auto t0 = std::chrono::steady_clock::now();
    body();
    benchmark::ClobberMemory();
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(ns * 1e-9);
    sinceFloorNs += ns;
    ratios.push_back(ns / floorNs);
    times.push_back(ns);
  }
  auto median = [](std::vector<double> &v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  state.counters["x_floor"] = median(ratios);
  state.counters["floor_us"] = median(floors) / 1000.0;
  return median(times);
}
