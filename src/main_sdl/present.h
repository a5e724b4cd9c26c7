// The window's picture: one way of showing it, chosen once when the window
// is made, behind four calls (open, present, exposed, close). The main loop
// and the window's creation know no way from another.
//
// The ways: through one of SDL's renderers and a streaming texture; drawn
// straight into the window's own surface, which SDL hands to the X server
// (the picture scaled into it when the window is of another size); or put
// into the window as an X image, for visuals SDL has no pixel format for.
#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>

#include "content/constants.h"

// The picture, index y * 800 + x, each pixel in the output's 32-bit format.
// KRN_setPixel writes it at screenPixels: the window's own surface when the
// game draws straight into it, else `screen`, which each present copies.
extern uint32_t screen[KRN_SCREEN_PIXELS];
extern uint32_t *screenPixels;
// Every palette entry as a pixel of the output's format: its paletteRGB565
// value converted by SDL as SDL converted the RGB565 texture it used to show,
// so the window shows the very pixels it showed then.
extern uint32_t screenPalette[256];

// The renderer of the window and the texture the screen goes to, while the
// picture goes through a renderer; null for the other ways.
extern SDL_Renderer *renderer;
extern SDL_Texture *texture;

// Chooses the way for the window and opens it: SDL's own renderer, except
// that OpenGL (or OpenGL ES) drawn by a software rasteriser (llvmpipe,
// softpipe, swrast) gives way to drawing straight into the window's surface,
// which costs a fraction of the CPU, and so does SDL's software renderer,
// which would only copy the picture there; SDL_RENDER_DRIVER, when set, is
// followed as it is. Writes one line naming the choice into description.
// On failure prints "SDL: could not create renderer: <reason>" (or texture),
// releases what it made and returns false.
bool presenterOpen(SDL_Window *window, char *description, size_t size);

// Shows the screen: the picture written into the texture, copied (the
// output cleared only where the picture leaves bars) and presented; or the
// window's surface handed to the X server (scaled into it first when it is
// of another size); or the X image put into the window.
void presenterPresent();

// The window was resized or the X server lost part of its picture (another
// window was over it): the picture follows the window's new surface, and the
// next present hands over the whole output, bars included. Called for the
// window's size-changed and exposed events.
void presenterExposed();

// Lets the way go (texture, renderer, surface or X image), before the window
// is destroyed.
void presenterClose();

// For tests and benchmarks: the way chosen, and a renderer's output drawn
// up to its present (so that it can be read back first).
enum PresentWay : uint8_t {
  PRESENT_NONE,            // not open
  PRESENT_RENDERER,        // renderer and streaming texture
  PRESENT_WINDOW_SURFACE,  // the window's own surface
  PRESENT_X_IMAGE,         // an X image of the game's own
};
PresentWay presentWay();
void presenterDrawOutput();
