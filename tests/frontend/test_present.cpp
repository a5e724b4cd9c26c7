// The window's picture through the renderer the game picks: under a virtual
// X server (OpenGL there is Mesa's software rasteriser) the game takes SDL's
// software renderer unless SDL_RENDER_DRIVER asks for another, and the pixels
// it shows from its 32-bit screen, read back through the renderer, are the
// pixels an RGB565 texture of the same picture showed.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/palette.h"
#include "game/frontend.h"
#include "main_sdl/sdl_frontend.h"
#include "virtual_display.h"

// D-Bus, which SDL starts with its video, keeps a buffer to the end of the
// process; the game itself allocates nothing.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

int xvfb = 0;

class Present : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { xvfb = startVirtualDisplay(); }
  static void TearDownTestSuite() {
    // No SDL_Quit: it unloads the X libraries, and what they keep to the end
    // would then show as leaks of unknown origin.
    if (xvfb > 0) kill(xvfb, SIGTERM);
  }
  void SetUp() override {
    if (xvfb <= 0) GTEST_SKIP() << "needs Xvfb";
  }
  void TearDown() override {
    destroyWindow();
    unsetenv("SDL_RENDER_DRIVER");
  }

  // Opens the game's window with SDL_RENDER_DRIVER set to driver (none for
  // nullptr); the name of the renderer it got, empty if none.
  static std::string open(const char *driver) {
    if (driver) setenv("SDL_RENDER_DRIVER", driver, 1);
    else unsetenv("SDL_RENDER_DRIVER");
    testing::internal::CaptureStdout();
    const bool made = createWindow(false);
    line = testing::internal::GetCapturedStdout();
    SDL_RendererInfo info;
    return made && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
  }
  static std::string line;  // what createWindow printed
};
std::string Present::line;

// Every palette index in blocks and stripes, so that each entry is shown
// beside many others.
uint8_t pictureIndex(uint32_t x, uint32_t y) {
  return uint8_t((x / 25) * 7 + (y / 20) * 13 + ((x ^ y) & 3));
}

// What the renderer shows, read back as 32-bit RGB.
std::vector<uint32_t> readBack() {
  std::vector<uint32_t> pixels(KRN_SCREEN_PIXELS);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                       KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t)));
  return pixels;
}

// The game's path and the RGB565 texture's show the same pixels.
void expectSamePixelsAsRGB565() {
  for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      KRN_setPixel(uint16_t(x), uint16_t(y), pictureIndex(x, y));
  drawScreen(renderer, texture);
  const std::vector<uint32_t> shown = readBack();

  static uint16_t picture565[KRN_SCREEN_PIXELS];
  for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      picture565[y * KRN_SCREEN_RESOLUTION_X + x] = paletteRGB565[pictureIndex(x, y)];
  SDL_Texture *old = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC,
                                       KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
  ASSERT_NE(old, nullptr);
  SDL_UpdateTexture(old, nullptr, picture565, KRN_SCREEN_RESOLUTION_X * int(sizeof(uint16_t)));
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, old, nullptr, nullptr);
  const std::vector<uint32_t> before = readBack();
  SDL_DestroyTexture(old);

  uint32_t differing = 0, first = 0;
  for (uint32_t i = 0; i < KRN_SCREEN_PIXELS; ++i)
    if ((shown[i] & 0xFFFFFF) != (before[i] & 0xFFFFFF) && differing++ == 0) first = i;
  EXPECT_EQ(differing, 0u) << "first at (" << first % KRN_SCREEN_RESOLUTION_X << ", "
                           << first / KRN_SCREEN_RESOLUTION_X << "): " << std::hex
                           << (shown[first] & 0xFFFFFF) << " instead of "
                           << (before[first] & 0xFFFFFF);
  SDL_RenderPresent(renderer);
}

TEST_F(Present, OpenGLOnTheSoftwareRasteriserGivesWayToSDLsSoftwareRenderer) {
  ASSERT_EQ(open(nullptr), "software") << line;
  // Where SDL's first choice was OpenGL, the line says what was replaced.
  if (line.find("in place of") != std::string::npos) {
    EXPECT_NE(line.find("in place of opengl"), std::string::npos) << line;
  }
  EXPECT_EQ(line.rfind("SDL: renderer software", 0), 0u) << line;
  expectSamePixelsAsRGB565();
}

TEST_F(Present, SDLRenderDriverIsFollowed) {
  for (const char *driver : {"software", "opengl"}) {
    const std::string got = open(driver);
    if (got.empty()) {
      EXPECT_STRNE(driver, "software");  // SDL always has that one
      continue;
    }
    EXPECT_EQ(got, driver) << line;
    EXPECT_NE(line.find("as SDL_RENDER_DRIVER asks"), std::string::npos) << line;
    SCOPED_TRACE(driver);
    expectSamePixelsAsRGB565();
    destroyWindow();
  }
}

}  // namespace
