// The window's picture: the way of showing it chosen once, renderer, texture
// format, palette and present.
#include "main_sdl/present.h"

#include <cstdio>
#include <cstring>

#include "content/palette.h"
#include "main_sdl/renderer_probe.h"
#include "main_sdl/scale_picture.h"
#include "main_sdl/x11_image.h"

uint32_t screen[KRN_SCREEN_PIXELS];
uint32_t *screenPixels = screen;
uint32_t screenPalette[256];
SDL_Renderer *renderer = nullptr;
SDL_Texture *texture = nullptr;

namespace {

// The way chosen by presenterOpen.
PresentWay way = PRESENT_NONE;

// The window whose own surface the game draws into (or whose X image it
// puts), and `screen` as a surface, for a window surface of another size.
SDL_Window *surfaceWindow = nullptr;
SDL_Surface *screenSurface = nullptr;

// The names by which Mesa's software rasterisers call themselves in the GL
// renderer string: OpenGL through them emulates a GPU on the CPU, with a
// dozen threads, for a picture SDL's software renderer copies in one.
constexpr const char *SOFTWARE_RASTERISERS[] = {"llvmpipe", "softpipe", "swrast"};

constexpr uint32_t GL_RENDERER_STRING = 0x1F01;  // GL_RENDERER

// The GL renderer string of an OpenGL or OpenGL ES renderer just made (its
// context is current), else null.
const char *glRendererOf(SDL_Renderer *renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || strncmp(info.name, "opengl", 6) != 0)
    return nullptr;
  using GetString = const unsigned char *(*)(uint32_t);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  return getString ? reinterpret_cast<const char *>(getString(GL_RENDERER_STRING)) : nullptr;
}

bool isSoftwareRasteriser(const char *glRenderer) {
  if (!glRenderer) return false;
  for (const char *name : SOFTWARE_RASTERISERS)
    if (strstr(glRenderer, name)) return true;
  return false;
}

const char *nameOf(SDL_Renderer *renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
}

// A packed 32-bit RGB format without colour indices or YUV planes.
bool isPacked32(uint32_t format) {
  return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_PACKED(format) &&
         SDL_BYTESPERPIXEL(format) == 4;
}

uint32_t textureFormatFor(SDL_Renderer *renderer, SDL_Window *window) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
  const uint32_t windowFormat = SDL_GetWindowPixelFormat(window);
  for (uint32_t i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == windowFormat && isPacked32(windowFormat)) return windowFormat;
  for (uint32_t i = 0; i < info.num_texture_formats; ++i)
    if (isPacked32(info.texture_formats[i])) return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;  // SDL converts it if it must
}

// Whether an output of this size shows the 4 : 3 picture without bars.
bool hasScreenShape(int width, int height) {
  return int64_t(width) * KRN_SCREEN_RESOLUTION_Y == int64_t(height) * KRN_SCREEN_RESOLUTION_X;
}

// A window surface the game's rows can be written into as they are.
bool fitsScreen(const SDL_Surface *surface) {
  return surface && surface->w == KRN_SCREEN_RESOLUTION_X &&
         surface->h == KRN_SCREEN_RESOLUTION_Y &&
         surface->pitch == KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t)) &&
         isPacked32(surface->format->format);
}

// The palette for pixels of the given format: the 256 RGB565 entries
// converted by SDL itself, each exactly as SDL showed it from an RGB565
// texture.
bool makeScreenPalette(uint32_t format) {
  return SDL_ConvertPixels(256, 1, SDL_PIXELFORMAT_RGB565, paletteRGB565,
                           int(sizeof(paletteRGB565)), format, screenPalette,
                           int(sizeof(screenPalette))) == 0;
}

// Draws the game straight into the window's own surface, which SDL hands to
// the X server (shared memory) at each present: no texture, no copy. For a
// window of the picture's size in a 32-bit format; one made larger later (a
// full screen) gets the picture scaled into it from `screen`. A surface of
// another depth (8, 16 bits) gets `screen`, in 32 bits, converted into it by
// SDL, as SDL's software renderer would.
bool openWindowSurface(SDL_Window *window) {
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  if (!surface) {
    // A visual SDL has no pixel format for: the picture goes as an X image.
    if (!openX11Image(window)) return false;
    surfaceWindow = window;
    screenPixels = screen;
    way = PRESENT_X_IMAGE;
    return true;
  }
  const uint32_t surfaceFormat = surface->format->format;
  const uint32_t format = isPacked32(surfaceFormat) ? surfaceFormat : uint32_t(SDL_PIXELFORMAT_RGB888);
  if (!makeScreenPalette(format)) return false;
  screenSurface = SDL_CreateRGBSurfaceWithFormatFrom(
      screen, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y, 32,
      KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t)), format);
  if (!screenSurface) return false;
  surfaceWindow = window;
  screenPixels = fitsScreen(surface) ? static_cast<uint32_t *>(surface->pixels) : screen;
  way = PRESENT_WINDOW_SURFACE;
  return true;
}

// The window surface the scaled picture last went into, with its bars
// cleared, and the screen column of each shown column. barsShown: the X
// server has the bars too; until then a present hands over the whole
// surface, afterwards only the picture.
struct ScaledOutput {
  const void *pixels;
  int width, height, pitch;
  SDL_Rect shown;
  bool barsShown;
  uint16_t columnOf[SCALED_WIDTH_MAX];
  uint8_t repeatOf[KRN_SCREEN_RESOLUTION_X];
  uint32_t row[SCALED_WIDTH_MAX + SCALED_REPEAT_MAX];  // one scaled row, streamed into its repeats
};
ScaledOutput scaled = {};

// The picture in a window surface of another size (a full screen, a window
// resized): `screen` scaled into it at 4 : 3, nearest pixel. Each screen row
// is scaled once; the rows that repeat it are copies of the first. The bars
// are cleared only for a new surface. Returns the part to hand to the X
// server.
SDL_Rect scaleScreenInto(SDL_Surface *surface) {
  if (surface->pixels != scaled.pixels || surface->w != scaled.width ||
      surface->h != scaled.height || surface->pitch != scaled.pitch) {
    scaled.pixels = surface->pixels;
    scaled.width = surface->w;
    scaled.height = surface->h;
    scaled.pitch = surface->pitch;
    scaled.shown = shownPart(surface->w, surface->h);
    scaled.barsShown = false;
    SDL_FillRect(surface, nullptr, 0);
    if (scaled.shown.w <= SCALED_WIDTH_MAX) {
      scaledColumns(scaled.shown.w, scaled.columnOf);
      scaledRepeats(scaled.shown.w, scaled.columnOf, scaled.repeatOf);
    }
  }
  const SDL_Rect shown = scaled.shown;
  const SDL_Rect whole = {0, 0, surface->w, surface->h};
  const SDL_Rect handed = scaled.barsShown ? shown : whole;
  scaled.barsShown = true;
  if (shown.w <= 0 || shown.h <= 0) return handed;
  if (shown.w > SCALED_WIDTH_MAX || !isPacked32(surface->format->format)) {
    SDL_Rect to = shown;
    SDL_BlitScaled(screenSurface, nullptr, surface, &to);
    return handed;
  }
  scalePicture<uint32_t>(screen, surface->pixels, surface->pitch, shown, scaled.columnOf,
                         scaled.repeatOf, scaled.row);
  return handed;
}

// The picture goes into the window's current surface, which a resize
// replaces (the old one is freed at the next SDL_GetWindowSurface), or into
// `screen` when that surface no longer fits it.
void followWindowSurface() {
  SDL_Surface *surface = SDL_GetWindowSurface(surfaceWindow);
  screenPixels = fitsScreen(surface) ? static_cast<uint32_t *>(surface->pixels) : screen;
}

// SDL's renderer for the window, or null when the game draws into the
// window's surface (way set by openWindowSurface) or no renderer can be
// made. Writes the line naming the choice into description.
SDL_Renderer *createWindowRenderer(SDL_Window *window, char *description, size_t size) {
  // The window's surface, which the game or SDL's software renderer draws
  // into: without this SDL would keep it as a texture of an OpenGL renderer,
  // on the software rasteriser too. An SDL_FRAMEBUFFER_ACCELERATION set by
  // the user wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char *asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool userChoice = asked && *asked;
  const RendererProbe &probe = userChoice ? RendererProbe{} : probeRenderer();
  char replaced[256] = "";
  if (probe.answered) {
    // Decided from the child's answer: this process loads OpenGL only for a
    // renderer it keeps.
    const bool software = probe.made && (strcmp(probe.name, "software") == 0 ||
                                          isSoftwareRasteriser(probe.glRenderer));
    if (probe.made && !software) {
      SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, 0);
      if (renderer) {
        const char *gl = glRendererOf(renderer);
        snprintf(description, size, "SDL: renderer %s%s%s", nameOf(renderer), gl ? " on " : "",
                 gl ? gl : "");
        return renderer;
      }
    }
    if (probe.made)
      snprintf(replaced, sizeof replaced, ", in place of %.31s%s%.127s", probe.name,
               *probe.glRenderer ? " on " : "", probe.glRenderer);
    else
      snprintf(replaced, sizeof replaced, ": no renderer of SDL's takes this display");
  } else {
    SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer) {
      const char *gl = glRendererOf(renderer);
      const bool software = strcmp(nameOf(renderer), "software") == 0;
      // SDL's software renderer would only copy the picture into the
      // window's surface: the game draws into that surface itself instead.
      const bool replace = !userChoice && (isSoftwareRasteriser(gl) || software);
      if (!replace) {
        snprintf(description, size, "SDL: renderer %s%s%s%s", nameOf(renderer), gl ? " on " : "",
                 gl ? gl : "", userChoice ? ", as SDL_RENDER_DRIVER asks" : "");
        return renderer;
      }
      snprintf(replaced, sizeof replaced, ", in place of %s%s%s", nameOf(renderer),
               gl ? " on " : "", gl ? gl : "");
      SDL_DestroyRenderer(renderer);
    } else {
      // An X visual none of SDL's renderers takes (8 or 30 bits).
      snprintf(replaced, sizeof replaced, ": no renderer of SDL's takes this display (%s)",
               SDL_GetError());
    }
  }
  if (openWindowSurface(window)) {
    snprintf(description, size, "SDL: renderer none, the game draws into the window's surface%s",
             replaced);
    return nullptr;
  }
  SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return nullptr;
  snprintf(description, size, "SDL: renderer %s%s", nameOf(renderer), replaced);
  return renderer;
}

// The texture the screen goes to: streaming, in the window's format if the
// renderer takes it natively, else the renderer's first native 32-bit RGB
// format; fills screenPalette for it. Null on failure.
SDL_Texture *createScreenTexture(SDL_Renderer *renderer, SDL_Window *window) {
  const uint32_t format = textureFormatFor(renderer, window);
  SDL_Texture *texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                           KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
  if (!texture) return nullptr;
  // The picture is opaque: no blending, which a format with alpha would get.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  if (!makeScreenPalette(format)) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// The screen written into the texture (lock, write, unlock), the output
// cleared only where the picture leaves bars, the texture copied.
void drawScreen() {
  void *pixels = nullptr;
  int pitch = 0;
  constexpr int ROW_BYTES = KRN_SCREEN_RESOLUTION_X * int(sizeof(uint32_t));
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    if (pitch == ROW_BYTES) {
      memcpy(pixels, screen, sizeof(screen));
    } else {
      for (int y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y)
        memcpy(static_cast<uint8_t *>(pixels) + size_t(y) * size_t(pitch),
               &screen[y * KRN_SCREEN_RESOLUTION_X], ROW_BYTES);
    }
    SDL_UnlockTexture(texture);
  }
  // The picture keeps its 4 : 3 shape: an output of another shape has bars
  // beside or above it, which the clear keeps black. One of the same shape
  // is covered whole, and the clear would only be overwritten.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  if (!hasScreenShape(width, height)) SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
}

// The window's surface handed to the X server: the part the scaled picture
// covers once the bars are shown, or the whole surface the game drew into.
void presentWindowSurface() {
  // The surface the picture was drawn for: nothing since can replace it.
  SDL_Surface *surface = SDL_GetWindowSurface(surfaceWindow);
  if (surface && screenPixels == screen) {
    const SDL_Rect handed = scaleScreenInto(surface);
    SDL_UpdateWindowSurfaceRects(surfaceWindow, &handed, 1);
  } else {
    SDL_UpdateWindowSurface(surfaceWindow);
  }
}

}  // namespace

bool presenterOpen(SDL_Window *window, char *description, size_t size) {
  renderer = createWindowRenderer(window, description, size);
  if (!renderer) {
    if (way != PRESENT_NONE) return true;  // the window's surface or an X image
    printf("SDL: could not create renderer: %s\n", SDL_GetError());
    return false;
  }
  texture = createScreenTexture(renderer, window);
  if (!texture) {
    printf("SDL: could not create texture: %s\n", SDL_GetError());
    presenterClose();
    return false;
  }
  // Keep the 4 : 3 picture undistorted (letterboxed) in a window or screen
  // of another shape.
  SDL_RenderSetLogicalSize(renderer, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
  way = PRESENT_RENDERER;
  return true;
}

void presenterPresent() {
  switch (way) {
    case PRESENT_RENDERER:
      drawScreen();
      SDL_RenderPresent(renderer);
      break;
    case PRESENT_WINDOW_SURFACE:
      presentWindowSurface();
      break;
    case PRESENT_X_IMAGE:
      presentX11Image(screen);
      break;
    case PRESENT_NONE:
      break;
  }
}

void presenterExposed() {
  switch (way) {
    case PRESENT_WINDOW_SURFACE:
      followWindowSurface();
      scaled.barsShown = false;
      break;
    case PRESENT_X_IMAGE:
      x11ImageExposed();
      break;
    case PRESENT_RENDERER:  // the renderer clears and copies the whole output each time
    case PRESENT_NONE:
      break;
  }
}

void presenterClose() {
  closeX11Image();
  if (screenSurface) SDL_FreeSurface(screenSurface);
  screenSurface = nullptr;
  surfaceWindow = nullptr;
  screenPixels = screen;
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
  scaled = {};
  way = PRESENT_NONE;
}

PresentWay presentWay() { return way; }

void presenterDrawOutput() {
  if (way == PRESENT_RENDERER) drawScreen();
}
