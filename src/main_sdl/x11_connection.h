// Whether the X server has sent anything since SDL last read its connection:
// pumping SDL's events costs half a dozen reads of the connection, most of
// which find nothing, in each of the five or so iterations of a frame.
#pragma once
#include <SDL2/SDL.h>

// True when the window's X connection has data to read or Xlib holds
// events already read; also true when the window is not on X (nothing is
// known, so everything is pumped).
bool x11EventsWaiting(SDL_Window *window);
