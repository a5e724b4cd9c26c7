// The window's picture as the game shows it: under a virtual X server
// (OpenGL there is Mesa's software rasteriser) the game draws into the
// window's own surface unless SDL_RENDER_DRIVER asks for a renderer, and the
// pixels it shows from its 32-bit screen, read back from the window's surface
// or through the renderer, are the pixels an RGB565 texture of the same
// picture showed through SDL's renderers.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/palette.h"
#include "game/frontend.h"
#include "main_sdl/scale_picture.h"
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
  // nullptr); the name of the renderer it got, "window surface" when it
  // draws into the window's own surface, empty if it got no window.
  static std::string open(const char *driver) {
    if (driver) setenv("SDL_RENDER_DRIVER", driver, 1);
    else unsetenv("SDL_RENDER_DRIVER");
    testing::internal::CaptureStdout();
    const bool made = createWindow(false);
    line = testing::internal::GetCapturedStdout();
    if (!made) return "";
    if (presentWay() != PRESENT_RENDERER) return "window surface";
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
  }
  static std::string line;  // what createWindow printed
};
std::string Present::line;

// Every palette index in blocks and stripes, so that each entry is shown
// beside many others.
uint8_t pictureIndex(uint32_t x, uint32_t y) {
  return uint8_t((x / 25) * 7 + (y / 20) * 13 + ((x ^ y) & 3));
}

void drawPicture() {
  for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      KRN_setPixel(uint16_t(x), uint16_t(y), pictureIndex(x, y));
}

// What a renderer shows, read back as 32-bit RGB.
std::vector<uint32_t> readBack(SDL_Renderer *from) {
  std::vector<uint32_t> pixels(KRN_SCREEN_PIXELS);
  SDL_RenderReadPixels(from, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                       KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t)));
  return pixels;
}

// What the window's surface holds, as 32-bit RGB.
std::vector<uint32_t> readWindowSurface() {
  const SDL_Surface *surface = SDL_GetWindowSurface(window);
  std::vector<uint32_t> pixels(KRN_SCREEN_PIXELS);
  SDL_ConvertPixels(KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y, surface->format->format,
                    surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGB888, pixels.data(),
                    KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t)));
  return pixels;
}

// The picture as an RGB565 texture, shown through `through`.
std::vector<uint32_t> shownAsRGB565(SDL_Renderer *through) {
  static uint16_t picture565[KRN_SCREEN_PIXELS];
  for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      picture565[y * KRN_SCREEN_RESOLUTION_X + x] = paletteRGB565[pictureIndex(x, y)];
  SDL_Texture *old = SDL_CreateTexture(through, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC,
                                       KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
  if (!old) return {};
  SDL_UpdateTexture(old, nullptr, picture565, KRN_SCREEN_RESOLUTION_X * int(sizeof(uint16_t)));
  SDL_RenderClear(through);
  SDL_RenderCopy(through, old, nullptr, nullptr);
  std::vector<uint32_t> pixels = readBack(through);
  SDL_DestroyTexture(old);
  return pixels;
}

// The game's path and the RGB565 texture's show the same pixels: through
// the game's renderer, or, where the game draws into the window's surface,
// through SDL's software renderer on a surface of the window's format (what
// the window showed before).
void expectSamePixelsAsRGB565() {
  drawPicture();
  std::vector<uint32_t> shown, before;
  if (presentWay() != PRESENT_RENDERER) {
    presenterPresent();
    shown = readWindowSurface();
    SDL_Surface *target = SDL_CreateRGBSurfaceWithFormat(
        0, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y, 32, SDL_GetWindowPixelFormat(window));
    ASSERT_NE(target, nullptr);
    SDL_Renderer *software = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(software, nullptr);
    before = shownAsRGB565(software);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
  } else {
    presenterDrawOutput();
    shown = readBack(renderer);
    before = shownAsRGB565(renderer);
    SDL_RenderPresent(renderer);
  }
  ASSERT_EQ(before.size(), shown.size());

  uint32_t differing = 0, first = 0;
  for (uint32_t i = 0; i < KRN_SCREEN_PIXELS; ++i)
    if ((shown[i] & 0xFFFFFF) != (before[i] & 0xFFFFFF) && differing++ == 0) first = i;
  EXPECT_EQ(differing, 0u) << "first at (" << first % KRN_SCREEN_RESOLUTION_X << ", "
                           << first / KRN_SCREEN_RESOLUTION_X << "): " << std::hex
                           << (shown[first] & 0xFFFFFF) << " instead of "
                           << (before[first] & 0xFFFFFF);
}

TEST_F(Present, OpenGLOnTheSoftwareRasteriserGivesWayToTheWindowsOwnSurface) {
  ASSERT_EQ(open(nullptr), "window surface") << line;
  EXPECT_EQ(line.rfind("SDL: renderer none, the game draws into the window's surface", 0), 0u)
      << line;
  // Where SDL's first choice was OpenGL, the line says what was replaced.
  if (line.find("in place of opengl") == std::string::npos) {
    EXPECT_NE(line.find("in place of software"), std::string::npos) << line;
  }
  // The game writes straight into the window's surface.
  EXPECT_EQ(static_cast<void *>(screenPixels), SDL_GetWindowSurface(window)->pixels);
  expectSamePixelsAsRGB565();
}

// Resizes the window and waits until its surface has the new size; the
// presenter is told, as the main loop tells it on the size-changed event.
bool resizeWindow(int width, int height) {
  SDL_SetWindowSize(window, width, height);
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    presenterExposed();
    const SDL_Surface *surface = SDL_GetWindowSurface(window);
    if (surface && surface->w == width && surface->h == height) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST_F(Present, AResizedWindowGetsThePictureWholeBetweenBlackBars) {
  ASSERT_EQ(open(nullptr), "window surface") << line;
  constexpr int BAR = 100;
  if (!resizeWindow(KRN_SCREEN_RESOLUTION_X + 2 * BAR, KRN_SCREEN_RESOLUTION_Y))
    GTEST_SKIP() << "the X server did not resize the window";
  // The surface no longer fits a row of the picture: the game draws into
  // its own screen, and the present scales that into the window's surface.
  EXPECT_EQ(screenPixels, screen);
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, 0xFFFFFFFF);  // whatever the surface held before
  drawPicture();
  presenterPresent();
  uint32_t wrong = 0;
  for (int y = 0; y < surface->h; ++y) {
    const uint32_t *row = reinterpret_cast<const uint32_t *>(
        static_cast<const uint8_t *>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const bool bar = x < BAR || x >= BAR + KRN_SCREEN_RESOLUTION_X;
      const uint32_t expected = bar ? 0 : screenPalette[pictureIndex(uint32_t(x - BAR), uint32_t(y))];
      wrong += (row[x] & 0xFFFFFF) != (expected & 0xFFFFFF);
    }
  }
  EXPECT_EQ(wrong, 0u);
  // Back at the picture's size, the game writes into the new surface again.
  ASSERT_TRUE(resizeWindow(KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y));
  EXPECT_EQ(static_cast<void *>(screenPixels), SDL_GetWindowSurface(window)->pixels);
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

// The scaled picture is the nearest screen pixel of every shown pixel, on
// screens of every shape and scale (widened rows, fetched rows, rows copied),
// and nothing outside the shown part is written.
TEST(ScalePicture, EveryShownPixelIsItsNearestScreenPixel) {
  static uint32_t picture[KRN_SCREEN_PIXELS];
  for (uint32_t i = 0; i < KRN_SCREEN_PIXELS; ++i) picture[i] = i * 2654435761u;
  static uint16_t columnOf[SCALED_WIDTH_MAX];
  static uint8_t repeatOf[KRN_SCREEN_RESOLUTION_X];
  static uint32_t row[SCALED_WIDTH_MAX + SCALED_REPEAT_MAX];
  const struct {
    int width, height;
    int padding = 3;  // pixels after each row; 0 keeps 1920 x 1080's rows 16-byte aligned
  } outputs[] = {{800, 600},  {1024, 768},  {1920, 1080}, {3840, 2160}, {1000, 600},
                 {801, 601},  {2400, 1800}, {7680, 4320}, {640, 480},  {8, 8},
                 {1920, 1080, 0}, {1600, 1200, 0}, {1440, 1080, 0}, {2560, 1440, 0}};
  for (const auto &o : outputs) {
    const SDL_Rect shown = shownPart(o.width, o.height);
    const int pitch = o.width + o.padding;  // in pixels
    std::vector<uint32_t> out(size_t(pitch) * size_t(o.height), 0xDEADBEEF);
    scaledColumns(shown.w, columnOf);
    scaledRepeats(shown.w, columnOf, repeatOf);
    scalePicture<uint32_t>(picture, out.data(), pitch * 4, shown, columnOf, repeatOf, row);
    uint32_t wrong = 0, outside = 0;
    for (int y = 0; y < o.height; ++y)
      for (int x = 0; x < pitch; ++x) {
        const uint32_t got = out[size_t(y) * size_t(pitch) + size_t(x)];
        if (x < shown.x || x >= shown.x + shown.w || y < shown.y || y >= shown.y + shown.h) {
          outside += got != 0xDEADBEEF;
          continue;
        }
        const int sx = int(int64_t(x - shown.x) * KRN_SCREEN_RESOLUTION_X / shown.w);
        const int sy = int(int64_t(y - shown.y) * KRN_SCREEN_RESOLUTION_Y / shown.h);
        wrong += got != picture[sy * KRN_SCREEN_RESOLUTION_X + sx];
      }
    EXPECT_EQ(wrong, 0u) << o.width << " x " << o.height << " + " << o.padding;
    EXPECT_EQ(outside, 0u) << o.width << " x " << o.height << " + " << o.padding;
  }
}
