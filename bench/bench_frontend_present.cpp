// The SDL front end's present, in the window the game makes as the game
// picks (SDL_RENDER_DRIVER chooses a renderer): the window's own surface
// handed to the X server, or the screen written into the streaming texture in
// the renderer's own format; and for comparison the way it was shown before,
// an RGB565 texture that SDL converts at every present (through SDL's
// software renderer in a window of its own, where the game has no renderer).
// Run it under a display, e.g. xvfb-run. The renderer and the formats are
// printed in the context before the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

#include "bench_floor.h"
#include "main_sdl/scale_picture.h"
#include "main_sdl/sdl_frontend.h"

namespace {

bool windowReady = false;

// The previous path: the picture in RGB565, uploaded into a static texture.
SDL_Window *rgb565Window = nullptr;
SDL_Renderer *rgb565Renderer = nullptr;
SDL_Texture *rgb565Texture = nullptr;
uint16_t screen565[KRN_SCREEN_PIXELS];

// A frame's present: a new picture drawn, then shown as the main loop shows it.
void BM_PresentNewFrame(benchmark::State &state) {
  if (!windowReady) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  uint8_t shift = 0;
  benchTimed(
      state, [&] { benchWriteAllPixels(shift++); }, [] { presenterPresent(); });
}

// The same before: the RGB565 screen uploaded, the output cleared, copied, presented.
void BM_PresentNewFrameRGB565(benchmark::State &state) {
  if (!windowReady || !rgb565Texture)
    return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  uint8_t shift = 0;
  benchTimed(
      state,
      [&] {
        benchWriteAllPixels(shift++);
        // A new picture of the same size; its colours do not matter here.
        for (uint32_t i = 0; i < KRN_SCREEN_PIXELS; ++i) screen565[i] = uint16_t(screen[i]);
      },
      [] {
        SDL_UpdateTexture(rgb565Texture, nullptr, screen565,
                          KRN_SCREEN_RESOLUTION_X * int(sizeof(uint16_t)));
        SDL_RenderClear(rgb565Renderer);
        SDL_RenderCopy(rgb565Renderer, rgb565Texture, nullptr, nullptr);
        SDL_RenderPresent(rgb565Renderer);
      });
}

// The full screen's picture at 1920 x 1080: the screen scaled into a
// surface of that size as the game does it (each row widened once, streamed
// into its repeats, the bars left alone), and as SDL did it before (the
// surface cleared, then SDL_BlitScaled).
constexpr int FULL_WIDTH = 1920, FULL_HEIGHT = 1080;
uint32_t fullScreen[FULL_WIDTH * FULL_HEIGHT];

// Beside the scaler, in the same iterations, the memory's pace for its
// output (the shown part, 1440 x 1080 pixels of 4 bytes, 6.2 MB): a memset
// of that many bytes, and a streaming copy (the non-temporal stores the
// scaler ends with) of one row in the cache into each of its rows. The
// faster of the two is the "memory floor"; x_memory is the scaler's time
// as a multiple of it (goal: at most 1.2).
constexpr double SCALER_GOAL = 1.2;

void BM_ScaleToFullScreen(benchmark::State &state) {
  static uint16_t columnOf[SCALED_WIDTH_MAX];
  static uint8_t repeatOf[KRN_SCREEN_RESOLUTION_X];
  static uint32_t row[SCALED_WIDTH_MAX + SCALED_REPEAT_MAX];
  const SDL_Rect shown = shownPart(FULL_WIDTH, FULL_HEIGHT);
  scaledColumns(shown.w, columnOf);
  scaledRepeats(shown.w, columnOf, repeatOf);
  uint8_t *const shownFirst = reinterpret_cast<uint8_t *>(
      &fullScreen[size_t(shown.y) * FULL_WIDTH + size_t(shown.x)]);
  const size_t rowBytes = size_t(shown.w) * 4, outputBytes = rowBytes * size_t(shown.h);
  std::vector<double> memsetNs, streamNs;
  const auto timeNs = [](auto &&work) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return benchNsSince(t0);
  };
  uint8_t shift = 0;
  const double scalerNs = benchTimed(
      state,
      [&] {
        // The memory floor, then a new picture for the scaler.
        memsetNs.push_back(timeNs([&] { memset(fullScreen, shift, outputBytes); }));
        streamNs.push_back(timeNs([&] {
          for (int y = 0; y < shown.h; ++y)
            streamRow(shownFirst + size_t(y) * FULL_WIDTH * 4,
                      reinterpret_cast<const uint8_t *>(row), rowBytes);
#if defined(__SSE2__)
          _mm_sfence();
#endif
        }));
        benchWriteAllPixels(shift++);
      },
      [&] {
        scalePicture<uint32_t>(screen, fullScreen, FULL_WIDTH * 4, shown, columnOf, repeatOf, row);
      });
  const double memsetMedian = benchMedian(memsetNs), streamMedian = benchMedian(streamNs);
  const double floorNs = memsetMedian < streamMedian ? memsetMedian : streamMedian;
  state.counters["output_MB"] = double(outputBytes) / 1e6;
  state.counters["memset_us"] = memsetMedian / 1000.0;
  state.counters["stream_us"] = streamMedian / 1000.0;
  state.counters["x_memory"] = scalerNs / floorNs;
  state.counters["goal"] = SCALER_GOAL;
}

void BM_ScaleToFullScreenSDL(benchmark::State &state) {
  SDL_Surface *from = SDL_CreateRGBSurfaceWithFormatFrom(
      screen, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y, 32, KRN_SCREEN_RESOLUTION_X * 4,
      SDL_PIXELFORMAT_RGB888);
  SDL_Surface *to = SDL_CreateRGBSurfaceWithFormatFrom(fullScreen, FULL_WIDTH, FULL_HEIGHT, 32,
                                                       FULL_WIDTH * 4, SDL_PIXELFORMAT_RGB888);
  if (!from || !to) return state.SkipWithError(SDL_GetError());
  SDL_Rect shown = shownPart(FULL_WIDTH, FULL_HEIGHT);
  uint8_t shift = 0;
  benchTimed(
      state, [&] { benchWriteAllPixels(shift++); },
      [&] {
        SDL_FillRect(to, nullptr, 0);
        SDL_BlitScaled(from, nullptr, to, &shown);
      });
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}

std::string formatNames(const SDL_RendererInfo &info) {
  std::string names;
  for (uint32_t i = 0; i < info.num_texture_formats; ++i) {
    if (i) names += ", ";
    names += SDL_GetPixelFormatName(info.texture_formats[i]);
  }
  return names;
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentNewFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_PresentNewFrameRGB565)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_ScaleToFullScreen)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_ScaleToFullScreenSDL)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char **argv) {
  windowReady = getenv("DISPLAY") != nullptr && createWindow(false);
  if (windowReady) {
    benchmark::AddCustomContext("window format",
                                SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window)));
    if (presentWay() != PRESENT_RENDERER) {
      benchmark::AddCustomContext("renderer", "none: the game draws into the window's surface");
      rgb565Window = SDL_CreateWindow("rgb565", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                      KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y,
                                      SDL_WINDOW_SHOWN);
      rgb565Renderer =
          rgb565Window ? SDL_CreateRenderer(rgb565Window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    } else {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(renderer, &info);
      uint32_t textureFormat = 0;
      SDL_QueryTexture(texture, &textureFormat, nullptr, nullptr, nullptr);
      benchmark::AddCustomContext("renderer", info.name);
      benchmark::AddCustomContext("native texture formats", formatNames(info));
      benchmark::AddCustomContext("screen texture format", SDL_GetPixelFormatName(textureFormat));
      rgb565Renderer = renderer;
    }
    if (rgb565Renderer)
      rgb565Texture =
          SDL_CreateTexture(rgb565Renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC,
                            KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (rgb565Texture) SDL_DestroyTexture(rgb565Texture);
  if (rgb565Window) {
    SDL_DestroyRenderer(rgb565Renderer);
    SDL_DestroyWindow(rgb565Window);
  }
  if (windowReady) destroyWindow();
  SDL_Quit();
  return 0;
}
