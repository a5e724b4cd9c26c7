// Desktop fullscreen checked against the X server's own idea of the window.
#include "main_sdl/fullscreen.h"

#include <SDL2/SDL_syswm.h>

#include <cstdio>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace {

// How long a window manager may take to make the window full-screen.
constexpr uint32_t WINDOW_MANAGER_WAIT_MS = 1500;

#ifdef SDL_VIDEO_DRIVER_X11
bool x11WindowOf(SDL_Window *window, Display **display, Window *xWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *xWindow = info.info.x11.window;
  return true;
}

#endif

// Whether the window has the whole screen, waiting for up to waitMs.
bool fillsScreen(SDL_Window *window, const SDL_Rect &screen, uint32_t waitMs) {
  const uint32_t start = SDL_GetTicks();
  for (;;) {
    int width = 0, height = 0;
    if (!windowSizeOnX(window, &width, &height)) return true;  // nothing to check against
    if (width >= screen.w && height >= screen.h) return true;
    if (SDL_GetTicks() - start >= waitMs) return false;
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

}  // namespace

#ifdef SDL_VIDEO_DRIVER_X11
bool hasWindowManager(Display *display) {
  char name[32];
  snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  return XGetSelectionOwner(display, XInternAtom(display, name, False)) != None;
}
#endif

bool windowSizeOnX(SDL_Window *window, int *width, int *height) {
#ifdef SDL_VIDEO_DRIVER_X11
  Display *display = nullptr;
  Window xWindow = 0;
  if (!x11WindowOf(window, &display, &xWindow)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xWindow, &attributes)) return false;
  *width = attributes.width;
  *height = attributes.height;
  return true;
#else
  (void)window;
  (void)width;
  (void)height;
  return false;
#endif
}

void makeWindowFullscreen(SDL_Window *window) {
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
#ifdef SDL_VIDEO_DRIVER_X11
  Display *display = nullptr;
  Window xWindow = 0;
  if (x11WindowOf(window, &display, &xWindow) && !hasWindowManager(display)) {
    // Nobody to ask: the window covers the screen by itself.
    XMoveResizeWindow(display, xWindow, screen.x, screen.y, unsigned(screen.w),
                      unsigned(screen.h));
    XRaiseWindow(display, xWindow);
    XSync(display, False);
  }
#endif
  if (fillsScreen(window, screen, WINDOW_MANAGER_WAIT_MS)) return;
  int width = 0, height = 0;
  windowSizeOnX(window, &width, &height);
  printf("SDL: could not make the window full-screen (%d x %d of %d x %d), the game runs in a "
         "window\n",
         width, height, screen.w, screen.h);
  // SDL's idea of the window is the X window again, and the picture is
  // shown whole in it.
  SDL_SetWindowFullscreen(window, 0);
}
