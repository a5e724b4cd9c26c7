// The window's picture: which of SDL's renderers draws it, the screen kept in
// a 32-bit format that renderer takes as it is, and the present of a new
// picture.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "content/constants.h"

// The picture, index y * 800 + x, each pixel in the texture's format.
extern uint32_t screen[KRN_SCREEN_PIXELS];
// Every palette entry as a pixel of the texture's format: its paletteRGB565
// value converted by SDL as SDL converted the RGB565 texture it used to show,
// so the window shows the very pixels it showed then.
extern uint32_t screenPalette[256];

// Creates the renderer of the window: SDL's own choice, except that OpenGL
// (or OpenGL ES) drawn by a software rasteriser (llvmpipe, softpipe, swrast)
// gives way to SDL's software renderer, which costs a fraction of the CPU;
// SDL_RENDER_DRIVER, when set, is followed as it is. Writes one line naming
// the renderer into description. Returns null when no renderer can be made.
SDL_Renderer *createWindowRenderer(SDL_Window *window, char *description, size_t size);

// The texture the screen goes to: streaming, in the window's format if the
// renderer takes it natively, else the renderer's first native 32-bit RGB
// format; fills screenPalette for it. Null on failure.
SDL_Texture *createScreenTexture(SDL_Renderer *renderer, SDL_Window *window);

// Shows the screen: written into the texture (lock, write, unlock), the
// output cleared only where the picture leaves bars, copied and presented.
void presentScreen(SDL_Renderer *renderer, SDL_Texture *texture);
// presentScreen up to the present: the output holds the picture.
void drawScreen(SDL_Renderer *renderer, SDL_Texture *texture);
