// The mouse and the wheel through the real front end: a window on a virtual X
// server of its own, the game started as the program starts it, and every
// reading made by the main-loop iteration the program runs.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "main_sdl/sdl_frontend.h"
#include "virtual_display.h"

// D-Bus, which SDL starts with its video, keeps a buffer to the end of the
// process; the game itself allocates nothing.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

class MouseAndWheel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    xvfb = startVirtualDisplay();
    if (xvfb <= 0) return;
    setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver on the virtual server
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !createWindow(false)) return;
    sdlKeyboardState = SDL_GetKeyboardState(nullptr);
    testing::internal::CaptureStdout();
    KRN_init();
    testing::internal::GetCapturedStdout();
    running = 1;
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    ready = pumpUntil([] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; });
    // Let the focus events pass through the loop, and the pointer settle.
    for (int i = 0; i < 5; ++i) {
      iterate(false);
      int16_t x, y;
      KRN_getMouseOffset(&x, &y);
    }
  }
  static void TearDownTestSuite() {
    destroyWindow();
    // No SDL_Quit: it unloads the X libraries, and what they keep to the end
    // would then show as leaks of unknown origin.
    if (xvfb > 0) kill(xvfb, SIGTERM);
  }
  void SetUp() override {
    if (!ready) GTEST_SKIP() << "needs Xvfb and a focused window on it";
  }

  // Pumps SDL's events until the condition holds (at most 3 s).
  template <typename Condition>
  static bool pumpUntil(Condition condition) {
    for (int i = 0; i < 300; ++i) {
      SDL_PumpEvents();
      if (condition()) return true;
      SDL_Delay(10);
    }
    return false;
  }
  static bool pointerAt(int x, int y) {
    int px = -1, py = -1;
    SDL_GetMouseState(&px, &py);
    return px == x && py == y;
  }
  // One main-loop iteration, with exactly one game step due or none.
  static void iterate(bool step) {
    KRN_game.lastFrameTimeMs = KRN_gameClockMs() - (step ? KRN_MS_PER_FRAME : 0);
    const uint32_t frame = KRN_game.frame;
    mainLoopIteration();
    EXPECT_EQ(KRN_game.frame, frame + (step ? 1 : 0));
  }
  static void pushWheel(int32_t y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(window);
    e.wheel.y = y;
    SDL_PushEvent(&e);
  }

  static inline int xvfb = 0;
  static inline bool ready = false;
};

TEST_F(MouseAndWheel, TheOffsetFromTheCentreOncePerIterationAndThePointerBack) {
  SDL_WarpMouseInWindow(window, 410, 296);
  ASSERT_TRUE(pumpUntil([] { return pointerAt(410, 296); }));
  iterate(false);
  int16_t x = 0, y = 0;
  KRN_getMouseOffset(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -4);
  KRN_getMouseOffset(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(pumpUntil([] { return pointerAt(400, 300); }))
      << "the pointer goes back to the centre";
  iterate(false);
  KRN_getMouseOffset(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(MouseAndWheel, AGameStepTurnsByTheOffsetTheIterationRead) {
  // (10, -4): a quarter of 10 to the right, and with shear on half of 4 up.
  const GLK_Unit direction = KRN_player.camera.direction;
  const int16_t shear = KRN_player.camera.shear;
  SDL_WarpMouseInWindow(window, 410, 296);
  ASSERT_TRUE(pumpUntil([] { return pointerAt(410, 296); }));
  iterate(true);
  EXPECT_EQ(KRN_player.camera.direction, (direction + 2) % 1024);
  EXPECT_EQ(KRN_player.camera.shear, shear + 2);
  EXPECT_TRUE(pumpUntil([] { return pointerAt(400, 300); }));
  iterate(true);
  EXPECT_EQ(KRN_player.camera.direction, (direction + 2) % 1024);
}

TEST_F(MouseAndWheel, WheelNotchesReachTheStepsOneAtATime) {
  // Two notches up in one iteration: the next two steps see the key held.
  pushWheel(1);
  pushWheel(1);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], 1);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], 2);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], 0);
  EXPECT_EQ(sdlMouseWheelState, 0);
  // Up and down in one iteration cancel out.
  pushWheel(1);
  pushWheel(-1);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], 0);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_PREVIOUS_WEAPON], 0);
  // A notch down, whatever the amount of its event.
  pushWheel(-3);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_PREVIOUS_WEAPON], 1);
  iterate(true);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_PREVIOUS_WEAPON], 0);
}

}  // namespace
