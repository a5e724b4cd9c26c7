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

// How often a window that covers the screen by itself looks at the screen's
// size (one round trip to the X server each time).
constexpr uint32_t SCREEN_SIZE_CHECK_MS = 250;

// The game made its window cover the screen itself (no window manager) and
// keeps it covering it; when it last looked at the screen's size.
bool coversScreenItself = false;
uint32_t lastScreenSizeCheckMs = 0;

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
    coversScreenItself = true;
    lastScreenSizeCheckMs = SDL_GetTicks();
  }
#endif
  if (fillsScreen(window, screen, WINDOW_MANAGER_WAIT_MS)) return;
  coversScreenItself = false;
  int width = 0, height = 0;
  windowSizeOnX(window, &width, &height);
  printf("SDL: could not make the window full-screen (%d x %d of %d x %d), the game runs in a "
         "window\n",
         width, height, screen.w, screen.h);
  // SDL's idea of the window is the X window again, and the picture is
  // shown whole in it. Leaving full screen SDL still takes the window for
  // the size it asked for, as long as the X window doesn't change size: it
  // is told the size the window has.
  SDL_SetWindowFullscreen(window, 0);
  if (windowSizeOnX(window, &width, &height)) SDL_SetWindowSize(window, width, height);
}

void followScreenSize(SDL_Window *window) {
  if (!coversScreenItself) return;
  const uint32_t now = SDL_GetTicks();
  if (now - lastScreenSizeCheckMs < SCREEN_SIZE_CHECK_MS) return;
  lastScreenSizeCheckMs = now;
#ifdef SDL_VIDEO_DRIVER_X11
  Display *display = nullptr;
  Window xWindow = 0;
  if (!x11WindowOf(window, &display, &xWindow)) return;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xWindow, &attributes)) return;
  // The root's geometry as the server has it now (Xlib's Screen record keeps
  // the size it had when the connection was opened).
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, attributes.root, &root, &x, &y, &width, &height, &border, &depth))
    return;
  if (attributes.x == 0 && attributes.y == 0 && unsigned(attributes.width) == width &&
      unsigned(attributes.height) == height)
    return;
  // SDL follows through the window's configure event: the surface, the
  // renderer's output and the X image take the new size.
  XMoveResizeWindow(display, xWindow, 0, 0, width, height);
  XRaiseWindow(display, xWindow);
  XFlush(display);
#else
  (void)window;
#endif
}
