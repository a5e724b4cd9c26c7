// The SDL display on DISPLAY's own screen, found by asking X where a hidden
// window centred on each display was made.
#include "main_sdl/x11_screen.h"

#include <SDL2/SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace {

// Whether a window SDL made is on the connection's default screen; true
// when that can't be asked.
bool onDefaultScreen(SDL_Window *window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return true;
  return XScreenNumberOfScreen(attributes.screen) == DefaultScreen(info.info.x11.display);
#else
  (void)window;
  return true;
#endif
}

bool inside(const SDL_Point &p, const SDL_Rect &r) {
  return p.x >= r.x && p.y >= r.y && p.x - r.x < r.w && p.y - r.y < r.h;
}

// A point in display d's bounds outside those of every display before it:
// tried at d's corners and just past the edges of the others.
bool pointOnlyIn(int d, SDL_Point *point) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(d, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return false;
  constexpr int MAX_DISPLAYS = 16;
  SDL_Rect before[MAX_DISPLAYS];
  int count = 0;
  for (int i = 0; i < d && count < MAX_DISPLAYS; ++i)
    if (SDL_GetDisplayBounds(i, &before[count]) == 0) ++count;
  int xs[2 + 2 * MAX_DISPLAYS], ys[2 + 2 * MAX_DISPLAYS], n = 0;
  xs[n] = bounds.x, ys[n++] = bounds.y;
  xs[n] = bounds.x + bounds.w - 1, ys[n++] = bounds.y + bounds.h - 1;
  for (int i = 0; i < count; ++i) {
    xs[n] = before[i].x + before[i].w, ys[n++] = before[i].y + before[i].h;
    xs[n] = before[i].x - 1, ys[n++] = before[i].y - 1;
  }
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      const SDL_Point p = {xs[a], ys[b]};
      if (!inside(p, bounds)) continue;
      bool elsewhere = false;
      for (int i = 0; i < count && !elsewhere; ++i) elsewhere = inside(p, before[i]);
      if (elsewhere) continue;
      *point = p;
      return true;
    }
  return false;
}

}  // namespace

int displayOfDefaultScreen(SDL_Point *centre) {
  const int displays = SDL_GetNumVideoDisplays();
  for (int d = 0; d < displays && displays > 1; ++d) {
    SDL_Point p = {0, 0};
    if (d > 0 && !pointOnlyIn(d, &p)) continue;
    // A title of its own: nothing that looks for the game's window finds it.
    SDL_Window *probe =
        d == 0 ? SDL_CreateWindow("krondal screen probe", SDL_WINDOWPOS_UNDEFINED_DISPLAY(0),
                                  SDL_WINDOWPOS_UNDEFINED_DISPLAY(0), 1, 1, SDL_WINDOW_HIDDEN)
               : SDL_CreateWindow("krondal screen probe", p.x, p.y, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe) continue;
    const bool found = onDefaultScreen(probe);
    SDL_DestroyWindow(probe);
    if (!found) continue;
    if (d > 0) *centre = p;
    return d;
  }
  return 0;
}
