// One second of sound: 8000 bytes handed out by the SDL front end's fill
// callback with music on, in requests of 128 bytes as the device makes them,
// after a shot has been mixed into the ring. No audio device is opened.
#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "main_sdl/audio.h"
#include "main_sdl/sdl_frontend.h"

namespace {

// Nothing in this program reads the screen; without this the floor's stores
// could be left out altogether.
const bool screenEscapes = (benchmark::DoNotOptimize(screen), true);

void BM_AudioOneSecondWithMusic(benchmark::State &state) {
  musicOn = 1;
  uint8_t stream[128];
  uint32_t sum = 0;
  benchTimed(
      state, [] { KRN_playSound(0, 255); },
      [&] {
        for (int request = 0; request < 8000 / 128 + 1; ++request) {
          audioFillCallback(nullptr, stream, request == 8000 / 128 ? 8000 % 128 : 128);
          sum += stream[request & 127];
        }
      });
  benchmark::DoNotOptimize(sum);
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AudioOneSecondWithMusic)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
