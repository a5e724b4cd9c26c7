// Mouse look: the offset from the window centre, once per main-loop
// iteration, a warp only when the pointer is away from the centre, and no
// turn from where the pointer was left while the window had no focus.
#include <gtest/gtest.h>

#include "main_sdl/mouse_look.h"

namespace {

struct Reading {
  bool focused;
  int x, y;  // where SDL reports the pointer
  int16_t dx, dy;
  bool warp;
};

// Readings in one iteration each, from a fresh state.
void expectIterations(const char *name, const Reading *readings, int count,
                      bool focusGainedFirst = false) {
  MouseLook m{};
  if (focusGainedFirst) mouseLookFocusGained(&m);
  for (int i = 0; i < count; ++i) {
    const Reading &r = readings[i];
    mouseLookNewIteration(&m);
    int16_t dx = 99, dy = 99;
    EXPECT_EQ(mouseLookOffset(&m, r.focused, r.x, r.y, 400, 300, &dx, &dy), r.warp)
        << name << " reading " << i;
    EXPECT_EQ(dx, r.dx) << name << " reading " << i;
    EXPECT_EQ(dy, r.dy) << name << " reading " << i;
  }
}

TEST(MouseLook, OffsetFromTheCentreAndAWarpOnlyWhenAway) {
  const Reading moves[] = {
      {true, 410, 296, 10, -4, true},  // moved: the offset, and back to the centre
      {true, 400, 300, 0, 0, false},   // at the centre: nothing to warp
      {true, 0, 0, -400, -300, true},  // a corner
      {true, 799, 599, 399, 299, true},
      {false, 700, 100, 0, 0, false},      // another window has the focus: hands off
      {true, 16000, 300, 15600, 0, true},  // a very wide fullscreen window
      {true, 100000, -100000, 32767, -32768, true},
  };
  expectIterations("moves", moves, int(sizeof moves / sizeof *moves));
}

TEST(MouseLook, OneReadingPerIteration) {
  // Several steps run in one iteration (a slow frame): SDL still reports the
  // position from before the warp, which is no new movement.
  MouseLook m{};
  mouseLookNewIteration(&m);
  int16_t dx = 0, dy = 0;
  EXPECT_TRUE(mouseLookOffset(&m, true, 430, 280, 400, 300, &dx, &dy));
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(dy, -20);
  for (int step = 1; step < 16; ++step) {
    EXPECT_FALSE(mouseLookOffset(&m, true, 430, 280, 400, 300, &dx, &dy)) << "step " << step;
    EXPECT_EQ(dx, 0) << "step " << step;
    EXPECT_EQ(dy, 0) << "step " << step;
  }
  mouseLookNewIteration(&m);
  EXPECT_TRUE(mouseLookOffset(&m, true, 401, 300, 400, 300, &dx, &dy));
  EXPECT_EQ(dx, 1);
}

TEST(MouseLook, TheFirstReadingAfterTheFocusCameBackIsDiscarded) {
  // The pointer was left in a corner while another window had the focus; the
  // front end warps it to the centre on the focus event, SDL still reports
  // the corner in that iteration, then the centre.
  const Reading back[] = {
      {true, 0, 0, 0, 0, false},
      {true, 400, 300, 0, 0, false},
      {true, 405, 300, 5, 0, true},  // the player's own movement counts again
  };
  expectIterations("focus back", back, 3, true);
}

}  // namespace
