// Globals and the main-loop iteration of the SDL2 front end.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "content/constants.h"
#include "main_sdl/present.h"  // screen, the picture, the renderer

extern SDL_Window *window;
extern int running;  // the main loop runs while nonzero
extern const uint8_t *sdlKeyboardState;
extern uint8_t sdlMouseButtonState;  // low 8 bits of SDL's button mask, per iteration
extern int8_t sdlMouseWheelState;    // wheel notches not yet consumed

// Pumps events, snapshots the buttons, runs the core and presents the screen.
void mainLoopIteration();

// Signal handler: the main loop ends after its current iteration, and the
// program shuts down normally.
void requestQuit(int signalNumber);

// Creates the window and opens the way its picture is shown (fullscreen on
// request), and prints the line naming the renderer. On failure prints
// "SDL: could not create <what>: <reason>", releases what it made and
// returns false. SDL's video drivers without a screen (offscreen, dummy) count
// as no display unless SDL_VIDEODRIVER asks for them: a game nobody sees could
// not be ended with Escape.
bool createWindow(bool fullscreen);

// Whether the comma-separated driver list (SDL_VIDEODRIVER, may be null)
// names driver, in any case.
bool videoDriverRequested(const char *list, const char *driver);

// Releases the way the picture was shown (texture, renderer) and the window,
// in that order.
void destroyWindow();
