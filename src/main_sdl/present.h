// The window's picture: which of SDL's renderers draws it, the screen kept in
// a 32-bit format that renderer takes as it is, and the present of a new
// picture.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "content/constants.h"

// The picture, index y * 800 + x, each pixel in the window's 32-bit format.
// KRN_setPixel writes it at screenPixels: the window's own surface when the
// game draws straight into it, else `screen`, which each present copies.
extern uint32_t screen[KRN_SCREEN_PIXELS];
extern uint32_t *screenPixels;
// Every palette entry as a pixel of the texture's format: its paletteRGB565
// value converted by SDL as SDL converted the RGB565 texture it used to show,
// so the window shows the very pixels it showed then.
extern uint32_t screenPalette[256];

// Creates the renderer of the window: SDL's own choice, except that OpenGL
// (or OpenGL ES) drawn by a software rasteriser (llvmpipe, softpipe, swrast)
// gives way to drawing straight into the window's surface, which costs a
// fraction of the CPU, and so does SDL's software renderer, which would only
// copy the picture there. SDL_RENDER_DRIVER, when set, is followed as it is.
// Writes one line naming the choice into description. Returns null when the
// game draws into the window's surface (drawsIntoWindowSurface()) or no
// renderer can be made.
SDL_Renderer *createWindowRenderer(SDL_Window *window, char *description, size_t size);

// Whether the game draws into the window's own surface, without a renderer.
bool drawsIntoWindowSurface();
// Before each iteration's drawing: follows the window's surface, which a
// resize replaces.
void prepareScreen();
// The window's surface let go of, before the window is destroyed.
void closeWindowSurface();

// The texture the screen goes to: streaming, in the window's format if the
// renderer takes it natively, else the renderer's first native 32-bit RGB
// format; fills screenPalette for it. Null on failure.
SDL_Texture *createScreenTexture(SDL_Renderer *renderer, SDL_Window *window);

// Shows the screen: the window's surface handed to the X server (the
// picture scaled into it first when the surface is of another size), or
// the screen written into the texture (lock, write, unlock), the output
// cleared only where the picture leaves bars, copied and presented.
void presentScreen(SDL_Renderer *renderer, SDL_Texture *texture);
// The X server lost part of the window's picture (another window was over
// it): the next present hands over the whole surface, bars included.
void screenExposed();
// presentScreen up to the present: the output holds the picture.
void drawScreen(SDL_Renderer *renderer, SDL_Texture *texture);
