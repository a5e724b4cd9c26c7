// The X connection looked at without reading it.
#include "main_sdl/x11_connection.h"

#include <SDL2/SDL_syswm.h>
#include <poll.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

// Asks the cheapest source first: a display looked up again only when the window pointer changes,
// then Xlib's own queue, then a poll with zero timeout, so the call neither waits nor takes any
// event from SDL.
bool x11EventsWaiting(SDL_Window *window) {
#ifdef SDL_VIDEO_DRIVER_X11
  static SDL_Window *known = nullptr;
  static Display *display = nullptr;
  if (window != known) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version first and fails if it is not filled in.
    SDL_VERSION(&info.version);
    display = window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
                  ? info.info.x11.display
                  : nullptr;
    known = window;
  }
  if (!display) return true;
  // Events Xlib has already read have left the socket, so the poll below would miss them;
  // QueuedAlready counts them without reading more.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, 0) != 0;  // data, or an error SDL should see
#else
  (void)window;
  return true;
#endif
}
