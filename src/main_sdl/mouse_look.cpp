// Mouse look from the pointer position.
#include "main_sdl/mouse_look.h"

namespace {
// Offsets are 16-bit; a window of 16000 pixels still fits, clamp beyond.
int16_t clampOffset(int v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
}  // namespace

bool mouseLookOffset(MouseLook *m, bool focused, int x, int y, int centreX, int centreY,
                     int16_t *dx, int16_t *dy) {
  *dx = 0;
  *dy = 0;
  if (!focused || m->taken) return false;
  m->taken = 1;
  if (m->stale) {
    m->stale = 0;
    return false;
  }
  if (x == centreX && y == centreY) return false;
  *dx = clampOffset(x - centreX);
  *dy = clampOffset(y - centreY);
  return true;
}
