// The SDL front end's present: the 800 x 600 RGB565 screen into the texture,
// clear, copy and present, in the window the game makes. Run it under a
// display, e.g. xvfb-run; it asks for SDL's software renderer unless
// SDL_RENDER_DRIVER says otherwise. The renderer and the texture formats it
// takes natively are printed in the context lines before the table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_floor.h"
#include "main_sdl/sdl_frontend.h"

namespace {

bool windowReady = false;

// A texture in the window's own pixel format and the screen converted to it,
// to see what a present costs when SDL has nothing to convert.
SDL_Texture *windowFormatTexture = nullptr;
uint32_t converted[KRN_SCREEN_PIXELS];

void makeWindowFormatTexture() {
  windowFormatTexture = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window), SDL_TEXTUREACCESS_STATIC,
                                          KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
}

void present(bool upload) {
  if (upload) SDL_UpdateTexture(texture, nullptr, screen, KRN_SCREEN_RESOLUTION_X * int(sizeof(uint16_t)));
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

// A frame's present: the new picture uploaded, then shown.
void BM_PresentNewFrame(benchmark::State &state) {
  if (!windowReady) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  uint8_t shift = 0;
  benchTimed(state, [&] { benchWriteAllPixels(shift++); }, [] { present(true); });
}

// The present of an iteration in which the core only slept: the same texture again.
void BM_PresentUnchanged(benchmark::State &state) {
  if (!windowReady) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  benchTimed(state, [] {}, [] { present(false); });
}

// What the renderer's clear adds to a present: the present without it.
void BM_PresentNewFrameWithoutClear(benchmark::State &state) {
  if (!windowReady) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  uint8_t shift = 0;
  benchTimed(state, [&] { benchWriteAllPixels(shift++); }, [] {
    SDL_UpdateTexture(texture, nullptr, screen, KRN_SCREEN_RESOLUTION_X * int(sizeof(uint16_t)));
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
}

// The upload alone.
void BM_UpdateTextureOnly(benchmark::State &state) {
  if (!windowReady) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  benchTimed(state, [] {}, [] { SDL_UpdateTexture(texture, nullptr, screen, KRN_SCREEN_RESOLUTION_X * 2); });
}

// Presenting the same picture again from a texture in the window's format.
void BM_PresentUnchangedWindowFormat(benchmark::State &state) {
  if (!windowReady || !windowFormatTexture) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  benchTimed(state, [] {}, [] {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, windowFormatTexture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
}

// What such a texture costs per new frame: the RGB565 screen converted and uploaded.
void BM_UploadConvertedToWindowFormat(benchmark::State &state) {
  if (!windowReady || !windowFormatTexture) return state.SkipWithError("no window (run under a display, e.g. xvfb-run)");
  const uint32_t format = SDL_GetWindowPixelFormat(window);
  benchTimed(state, [] {}, [&] {
    SDL_ConvertPixels(KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y, SDL_PIXELFORMAT_RGB565, screen,
                      KRN_SCREEN_RESOLUTION_X * 2, format, converted, KRN_SCREEN_RESOLUTION_X * 4);
    SDL_UpdateTexture(windowFormatTexture, nullptr, converted, KRN_SCREEN_RESOLUTION_X * 4);
  });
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
BENCHMARK(BM_PresentUnchanged)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_PresentNewFrameWithoutClear)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_UpdateTextureOnly)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_PresentUnchangedWindowFormat)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_UploadConvertedToWindowFormat)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char **argv) {
  if (!getenv("SDL_RENDER_DRIVER")) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (!getenv("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  windowReady = getenv("DISPLAY") != nullptr && createWindow(false);
  if (windowReady) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    benchmark::AddCustomContext("renderer", info.name);
    benchmark::AddCustomContext("native texture formats", formatNames(info));
    benchmark::AddCustomContext("SDL video driver", SDL_GetCurrentVideoDriver());
    benchmark::AddCustomContext("window format", SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window)));
    makeWindowFormatTexture();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (windowFormatTexture) SDL_DestroyTexture(windowFormatTexture);
  if (windowReady) destroyWindow();
  SDL_Quit();
  return 0;
}
