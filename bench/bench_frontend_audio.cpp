// One second of sound: 8000 bytes handed out by the SDL front end's fill
// callback with music on, in requests of 128 bytes as the device makes them,
// after a shot has been mixed into the ring. No audio device is opened.
#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "content/palette.h"
#include "main_sdl/present.h"
#include "main_sdl/audio.h"
#include "main_sdl/sdl_frontend.h"

namespace {

// Nothing in this program reads the screen; without this the floor's stores
// could be left out altogether. And no window is made, which is what fills
// the palette KRN_setPixel writes through: left at zero, the floor is folded
// into a memset of zeros, another yardstick under the same name. So the
// palette is the game's, as a 32-bit window would get it, written at run time.
bool paletteFilled() {
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = paletteRGB565[i];
    screenPalette[i] = ((c >> 11) & 31) << 19 | ((c >> 5) & 63) << 10 | (c & 31) << 3;
  }
  benchmark::DoNotOptimize(screenPalette);
  benchmark::ClobberMemory();
  return true;
}
const bool screenEscapes = (benchmark::DoNotOptimize(screen), paletteFilled());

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
