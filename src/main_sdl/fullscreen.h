// Desktop fullscreen that fills the screen as X shows it. SDL asks the
// window manager for it and from then on takes the window for the size of
// the desktop, whether or not the window became that size: without a window
// manager nobody answers and the X window stays 800 x 600.
#pragma once
#include <SDL2/SDL.h>

// Switches the window to desktop fullscreen and checks the size X gives it.
// Without a window manager the game moves and sizes its window over the
// whole screen itself. Where the window still doesn't fill the screen, it
// goes back to a window, with a line saying so: the picture is then shown
// whole in the window it has.
void makeWindowFullscreen(SDL_Window *window);

// Keeps a window that covers the screen by itself (no window manager) the
// screen's size when the screen changes size (xrandr): looks at most every
// quarter of a second. Does nothing for a window a window manager keeps, or
// one that is not full-screen. Called once per main-loop iteration.
void followScreenSize(SDL_Window *window);

// The size of the window as the X server has it (not as SDL believes it);
// false when that can't be asked (not on X).
bool windowSizeOnX(SDL_Window *window, int *width, int *height);

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
// Whether a window manager runs on the display's default screen: it owns
// the selection WM_S<screen> (ICCCM).
bool hasWindowManager(Display *display);
#endif
