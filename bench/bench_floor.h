// The floor every figure of the benchmarks is compared with: writing all
// 480 000 pixels of the screen once, row by row, with KRN_setPixel of the
// front end the program is linked with. Each benchmark timed with
// benchTimed reports, beside its time per item, the counter "x_floor": its
// time as a multiple of the floor measured in the same run.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "content/constants.h"
#include "game/frontend.h"
#include "glintkit/glintkit_portable.h"

// Kept out of line and on a 64-byte boundary, so that the floor is the same
// code at the same cache-line offsets wherever it is timed: its inner loop
// alone moved by a third between two placements.
GLK_NOINLINE GLK_CODE_ALIGNED(64) inline void benchWriteAllPixels(uint8_t shift) {
  for (uint16_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      KRN_setPixel(x, y, uint8_t(x + y + shift));
}

inline void BM_Floor(benchmark::State &state) {
  uint8_t shift = 0;
  for (auto _ : state) {
    benchWriteAllPixels(shift++);
    benchmark::ClobberMemory();
  }
  state.counters["x_floor"] = 1.0;
}

inline double benchNsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

// The median of a list of timings (reordered), 0 for none.
inline double benchMedian(std::vector<double> &v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// How the floor beside a body is taken.
enum class BenchFloor {
  HOT,          // the fastest of three passes in a row, as a loop of them would run
  AFTER_SETUP,  // one pass right after its own setup(), in the body's conditions
};

// Times body() once per iteration by hand, right after setup() (which is not
// counted), so a set-up that sleeps times the body as the main loop meets it.
// A floor is timed before the iteration's set-up (HOT), or after a set-up of
// its own (AFTER_SETUP: a frame after a sleep beside the floor after a
// sleep); for a body much shorter than the floor only once the bodies since
// the last floor have taken as long as it. The machine is shared, so the
// ratio of the two taken side by side is the steady figure. Reports
// "x_floor", the median ratio, and "floor_us", the median floor; returns the
// median time of body() in nanoseconds.
template <typename Setup, typename Body>
double benchTimed(benchmark::State &state, Setup setup, Body body,
                  BenchFloor floorKind = BenchFloor::HOT) {
  std::vector<double> ratios, floors, times;
  uint8_t shift = 0;
  double floorNs = 0, sinceFloorNs = 0;
  for (auto _ : state) {
    if (floorNs == 0 || sinceFloorNs >= floorNs) {
      floorNs = 0;
      const int passes = floorKind == BenchFloor::HOT ? 3 : 1;
      if (floorKind == BenchFloor::AFTER_SETUP) setup();
      for (int pass = 0; pass < passes; ++pass) {
        const auto f0 = std::chrono::steady_clock::now();
        benchWriteAllPixels(shift++);
        benchmark::ClobberMemory();
        const double passNs = benchNsSince(f0);
        if (floorNs == 0 || passNs < floorNs) floorNs = passNs;
      }
      floors.push_back(floorNs);
      sinceFloorNs = 0;
    }
    setup();
    const auto t0 = std::chrono::steady_clock::now();
    body();
    benchmark::ClobberMemory();
    const double ns = benchNsSince(t0);
    state.SetIterationTime(ns * 1e-9);
    sinceFloorNs += ns;
    ratios.push_back(ns / floorNs);
    times.push_back(ns);
  }
  state.counters["x_floor"] = benchMedian(ratios);
  state.counters["floor_us"] = benchMedian(floors) / 1000.0;
  return benchMedian(times);
}
