// The X screen DISPLAY names (":0.1" is screen 1). SDL lists the displays of
// every screen of the server, screen 0's first, and puts a window on the
// first display whose bounds hold the window's centre; the screens' bounds
// all start at (0, 0), so a window at an undefined position lands on
// screen 0.
#pragma once
#include <SDL2/SDL.h>

// The SDL display on the X screen DISPLAY names, and in *centre a point that
// places a window there when the window is centred on it. 0 (and an
// undefined centre) when SDL has one display, or none is found on that
// screen (not on X), or its bounds lie inside those of displays before it.
int displayOfDefaultScreen(SDL_Point *centre);
