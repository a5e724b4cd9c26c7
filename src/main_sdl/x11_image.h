// The picture on an X visual SDL has no pixel format for (8-bit colour
// maps, 30-bit colour): none of SDL's renderers and no window surface take
// it, so the game puts its picture into the window as an X image itself.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

// Fills screenPalette with the X pixel values of the window's visual for
// the palette as SDL converts it to 24-bit colour, and makes an image of the
// window's size. False when the window is not on X or its visual has a
// pixel size other than 8, 16 or 32 bits.
bool openX11Image(SDL_Window *window);

// Whether the picture goes into the window as an X image.
bool drawsX11Image();

// The screen (X pixel values, 800 x 600) into the window: scaled at 4 : 3
// when the window is of another size, the bars cleared when the size
// changes or the window was exposed.
void presentX11Image(const uint32_t *screen);

// The X server lost part of the window's picture: the next present puts the
// whole image, bars included.
void x11ImageExposed();

// Lets the image go, before the window is destroyed.
void closeX11Image();
