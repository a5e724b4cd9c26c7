// Mouse look: the pointer's offset from the window centre, as a plain
// function of what SDL reports, so that its rules are tested without a
// display. The front end warps the pointer back when told to.
#pragma once
#include <cstdint>

struct MouseLook {
  uint8_t taken;  // this iteration's offset has been read
  uint8_t stale;  // the window just got focus: the reported position is from before
};

// A new main-loop iteration: SDL has pumped its events, the position is fresh.
inline void mouseLookNewIteration(MouseLook *m) { m->taken = 0; }

// The window got the input focus back; the front end puts the pointer in the
// centre, and the position SDL reports until then (where the pointer was left
// while another window had the focus) is not a movement of the player's.
inline void mouseLookFocusGained(MouseLook *m) { m->stale = 1; }

// The offset of the pointer at (x, y) from the centre (centreX, centreY) of a
// focused window, taken once per iteration: a warp is seen by SDL only after
// the next event pump, so a second reading in the same iteration would count
// the same movement again; it gives (0, 0). Without focus, (0, 0). Returns
// whether the pointer must be warped back to the centre: only when it is away
// from it (each warp is a round trip to the display server).
bool mouseLookOffset(MouseLook *m, bool focused, int x, int y, int centreX, int centreY,
                     int16_t *dx, int16_t *dy);
