// The picture as an X image, for visuals SDL has no pixel format for.
#include "main_sdl/x11_image.h"

#include <SDL2/SDL_syswm.h>

#include <cstdlib>

#include "content/palette.h"
#include "main_sdl/fullscreen.h"
#include "main_sdl/present.h"
#include "main_sdl/scale_picture.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

struct X11Output {
  SDL_Window *window;
  Display *display;
  Window xWindow;
  Visual *visual;
  int depth;
  GC gc;
  XImage *image;       // of the window's size
  uint32_t black;      // the visual's pixel value for black
  SDL_Rect shown;      // where the picture sits in the image
  bool wholeShown;     // the X server has the whole image, bars included
  uint16_t columnOf[SCALED_WIDTH_MAX];
  uint8_t repeatOf[KRN_SCREEN_RESOLUTION_X];
  uint32_t row[SCALED_WIDTH_MAX + SCALED_REPEAT_MAX];  // one scaled row, in the image's pixel size
};
X11Output x11 = {};

// The nearest colour of the colour map, for a map that has no free cell.
unsigned long nearestCell(Colormap map, int cells, const XColor &wanted) {
  unsigned long best = 0;
  int64_t bestDistance = INT64_MAX;
  for (int i = 0; i < cells && i < 4096; ++i) {
    XColor cell = {};
    cell.pixel = unsigned(i);
    XQueryColor(x11.display, map, &cell);
    const int64_t dr = int64_t(cell.red) - wanted.red, dg = int64_t(cell.green) - wanted.green,
                  db = int64_t(cell.blue) - wanted.blue;
    const int64_t distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell.pixel;
    }
  }
  return best;
}

// One 8-bit channel in the bits of mask.
uint32_t channelIn(uint32_t value, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0, bits = 0;
  while (!((mask >> shift) & 1)) ++shift;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const uint32_t scaled = bits >= 8 ? value << (bits - 8) | value >> (16 - bits) : value >> (8 - bits);
  return (scaled << shift) & uint32_t(mask);
}

// A direct-colour map (SDL makes it all writable) as straight ramps, each
// channel from black to full: the channel values of pixelFor then show as
// they are.
void storeRamps(Colormap map) {
  const unsigned long masks[3] = {x11.visual->red_mask, x11.visual->green_mask,
                                  x11.visual->blue_mask};
  const char flags[3] = {DoRed, DoGreen, DoBlue};
  for (int c = 0; c < 3; ++c) {
    if (!masks[c]) continue;
    int shift = 0, bits = 0;
    while (!((masks[c] >> shift) & 1)) ++shift;
    while ((masks[c] >> (shift + bits)) & 1) ++bits;
    const uint32_t levels = 1u << bits;
    for (uint32_t k = 0; k < levels && k < 4096; ++k) {
      XColor cell = {};
      cell.pixel = k << shift;
      const uint16_t value = uint16_t(k * 65535u / (levels - 1 ? levels - 1 : 1));
      cell.red = cell.green = cell.blue = value;
      cell.flags = flags[c];
      XStoreColor(x11.display, map, &cell);
    }
  }
}

// The visual's pixel value for an 8-bit-per-channel colour: made of the
// channels' bits for a true-colour visual (and a direct-colour one, whose
// colour map SDL fills with a straight ramp), a shared cell of the colour
// map else.
uint32_t pixelFor(Colormap map, int cells, uint32_t rgb888) {
  const Visual *visual = x11.visual;
  if (visual->c_class == TrueColor || visual->c_class == DirectColor)
    return channelIn((rgb888 >> 16) & 0xFF, visual->red_mask) |
           channelIn((rgb888 >> 8) & 0xFF, visual->green_mask) |
           channelIn(rgb888 & 0xFF, visual->blue_mask);
  XColor colour = {};
  colour.red = uint16_t(((rgb888 >> 16) & 0xFF) * 257);
  colour.green = uint16_t(((rgb888 >> 8) & 0xFF) * 257);
  colour.blue = uint16_t((rgb888 & 0xFF) * 257);
  colour.flags = DoRed | DoGreen | DoBlue;
  if (XAllocColor(x11.display, map, &colour)) return uint32_t(colour.pixel);
  return uint32_t(nearestCell(map, cells, colour));
}

// An image of width x height, all black; the old one goes.
bool makeImage(int width, int height) {
  if (x11.image) XDestroyImage(x11.image);  // frees its pixels too
  x11.image = XCreateImage(x11.display, x11.visual, unsigned(x11.depth), ZPixmap, 0, nullptr,
                           unsigned(width), unsigned(height), 32, 0);
  if (!x11.image) return false;
  x11.image->data = static_cast<char *>(malloc(size_t(x11.image->bytes_per_line) * size_t(height)));
  if (!x11.image->data) {
    XDestroyImage(x11.image);
    x11.image = nullptr;
    return false;
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) XPutPixel(x11.image, x, y, x11.black);
  x11.shown = shownPart(width, height);
  if (x11.shown.w > SCALED_WIDTH_MAX) x11.shown.w = SCALED_WIDTH_MAX;
  scaledColumns(x11.shown.w, x11.columnOf);
  scaledRepeats(x11.shown.w, x11.columnOf, x11.repeatOf);
  x11.wholeShown = false;
  return true;
}

}  // namespace

bool openX11Image(SDL_Window *window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  x11.display = info.info.x11.display;
  x11.xWindow = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x11.display, x11.xWindow, &attributes)) return false;
  x11.visual = attributes.visual;
  x11.depth = attributes.depth;
  // The screen's own colour map, which is installed without a window
  // manager too, for a window of the screen's visual; cells in it are
  // shared with other programs.
  Colormap map = attributes.colormap;
  const int screenNumber = XScreenNumberOfScreen(attributes.screen);
  if (attributes.visual == DefaultVisual(x11.display, screenNumber)) {
    map = DefaultColormap(x11.display, screenNumber);
    XSetWindowColormap(x11.display, x11.xWindow, map);
  } else if (!hasWindowManager(x11.display)) {
    // A visual of its own (SDL prefers true colour): its colour map is
    // shown only while installed, which is otherwise a window manager's job.
    XInstallColormap(x11.display, map);
  }
  // The palette as SDL converts it to 24-bit colour, then as the visual has it.
  uint32_t rgb[256];
  if (SDL_ConvertPixels(256, 1, SDL_PIXELFORMAT_RGB565, paletteRGB565, int(sizeof(paletteRGB565)),
                        SDL_PIXELFORMAT_RGB888, rgb, int(sizeof(rgb))) != 0)
    return false;
  if (x11.visual->c_class == DirectColor) storeRamps(map);
  const int cells = attributes.visual->map_entries;
  for (int i = 0; i < 256; ++i) screenPalette[i] = pixelFor(map, cells, rgb[i]);
  x11.black = pixelFor(map, cells, 0);
  if (!makeImage(attributes.width, attributes.height)) return false;
  const int bits = x11.image->bits_per_pixel;
  if (bits != 8 && bits != 16 && bits != 32) {
    closeX11Image();
    return false;
  }
  x11.gc = XCreateGC(x11.display, x11.xWindow, 0, nullptr);
  x11.window = window;
  return true;
}

bool drawsX11Image() { return x11.window != nullptr; }

void presentX11Image(const uint32_t *picture) {
  // SDL's size of the window is the X window's: a full screen SDL only
  // asked for is made real or undone at start.
  int width = 0, height = 0;
  SDL_GetWindowSize(x11.window, &width, &height);
  if (width <= 0 || height <= 0) return;
  if ((width != x11.image->width || height != x11.image->height) && !makeImage(width, height))
    return;
  const SDL_Rect &shown = x11.shown;
  switch (x11.image->bits_per_pixel) {
    case 8:
      scalePicture<uint8_t>(picture, x11.image->data, x11.image->bytes_per_line, shown, x11.columnOf,
                            x11.repeatOf, reinterpret_cast<uint8_t *>(x11.row));
      break;
    case 16:
      scalePicture<uint16_t>(picture, x11.image->data, x11.image->bytes_per_line, shown,
                             x11.columnOf, x11.repeatOf, reinterpret_cast<uint16_t *>(x11.row));
      break;
    default:
      scalePicture<uint32_t>(picture, x11.image->data, x11.image->bytes_per_line, shown,
                             x11.columnOf, x11.repeatOf, x11.row);
  }
  if (x11.wholeShown)
    XPutImage(x11.display, x11.xWindow, x11.gc, x11.image, shown.x, shown.y, shown.x, shown.y,
              unsigned(shown.w), unsigned(shown.h));
  else
    XPutImage(x11.display, x11.xWindow, x11.gc, x11.image, 0, 0, 0, 0, unsigned(width),
              unsigned(height));
  x11.wholeShown = true;
  XFlush(x11.display);
}

void x11ImageExposed() { x11.wholeShown = false; }

void closeX11Image() {
  if (x11.image) XDestroyImage(x11.image);
  if (x11.gc) XFreeGC(x11.display, x11.gc);
  x11 = {};
}

#else  // no X11 in this SDL

bool openX11Image(SDL_Window *) { return false; }
bool drawsX11Image() { return false; }
void presentX11Image(const uint32_t *) {}
void x11ImageExposed() {}
void closeX11Image() {}

#endif
