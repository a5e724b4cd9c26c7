// The SDL2 side of the front-end contract: screen, clock, keys and mouse.
#include "main_sdl/sdl_frontend.h"

#include <strings.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/frontend.h"
#include "game/frontend_loop.h"
#include "main_sdl/fullscreen.h"
#include "main_sdl/gamepad.h"
#include "main_sdl/input.h"
#include "main_sdl/mouse_look.h"
#include "main_sdl/renderer_probe.h"
#include "main_sdl/x11_connection.h"
#include "main_sdl/x11_screen.h"

SDL_Window *window = nullptr;
int running = 0;
const uint8_t *sdlKeyboardState = nullptr;
uint8_t sdlMouseButtonState = 0;
int8_t sdlMouseWheelState = 0;

namespace {
constexpr int MOUSE_CENTER_X = KRN_SCREEN_RESOLUTION_X / 2;
constexpr int MOUSE_CENTER_Y = KRN_SCREEN_RESOLUTION_Y / 2;

// The mouse belongs to the game only while its window has input focus, so a
// player can switch to another window.
bool hasFocus() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS); }

MouseLook mouseLook;

volatile sig_atomic_t quitSignalled = 0;

uint32_t lastPumpMs = 0;  // when mainLoopIteration last pumped SDL's events

// Video drivers that show nothing on any screen.
constexpr const char *HEADLESS_VIDEO_DRIVERS[] = {"offscreen", "dummy"};
}  // namespace

void requestQuit(int) { quitSignalled = 1; }

bool videoDriverRequested(const char *list, const char *driver) {
  if (!list) return false;
  const size_t length = strlen(driver);
  for (const char *p = list; *p;) {
    const char *end = strchr(p, ',');
    const size_t n = end ? size_t(end - p) : strlen(p);
    if (n == length && strncasecmp(p, driver, n) == 0) return true;
    if (!end) break;
    p = end + 1;
  }
  return false;
}

void KRN_setPixel(uint16_t x, uint16_t y, uint8_t colorIndex) {
  screenPixels[uint32_t(y) * KRN_SCREEN_RESOLUTION_X + x] = screenPalette[colorIndex];
}

uint32_t KRN_getTimeMs() { return SDL_GetTicks(); }

void KRN_sleepMs(uint16_t timeMs) { usleep(useconds_t(timeMs) * 1000); }

int8_t KRN_keyPressed(uint8_t key) {
  const int8_t held =
      mapAbstractKey(sdlKeyboardState, sdlMouseButtonState, &sdlMouseWheelState, key);
  return held ? held : gamepadKeyPressed(key);
}

void KRN_getMouseOffset(int16_t *x, int16_t *y) {
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  if (mouseLookOffset(&mouseLook, hasFocus(), mx, my, MOUSE_CENTER_X, MOUSE_CENTER_Y, x, y))
    SDL_WarpMouseInWindow(window, MOUSE_CENTER_X, MOUSE_CENTER_Y);
  gamepadAddLookOffset(x, y);
}

bool createWindow(bool fullscreen) {
  // Sharp pixels: scale the 800 x 600 picture with nearest-neighbour filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Which renderer SDL would give, asked before this process opens the
  // display (a renderer the user names needs no asking).
  const char *asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!asked || !*asked) probeRenderer();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    printf("SDL: could not create window: no display found (%s)\n", SDL_GetError());
    return false;
  }
  const char *driver = SDL_GetCurrentVideoDriver();
  for (const char *headless : HEADLESS_VIDEO_DRIVERS)
    if (driver && strcasecmp(driver, headless) == 0 &&
        !videoDriverRequested(getenv("SDL_VIDEODRIVER"), headless)) {
      printf(
          "SDL: could not create window: no display found (SDL fell back to its %s video driver)\n",
          driver);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
  // On the X screen DISPLAY names: made where SDL counts it to that screen's
  // display, then centred there unless it goes full-screen.
  SDL_Point centre = {0, 0};
  const int display = displayOfDefaultScreen(&centre);
  const int x = display ? centre.x - KRN_SCREEN_RESOLUTION_X / 2 : int(SDL_WINDOWPOS_UNDEFINED);
  const int y = display ? centre.y - KRN_SCREEN_RESOLUTION_Y / 2 : int(SDL_WINDOWPOS_UNDEFINED);
  window = SDL_CreateWindow("raycasting", x, y, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y,
                            SDL_WINDOW_SHOWN);
  if (!window) {
    printf("SDL: could not create window: %s\n", SDL_GetError());
    return false;
  }
  char rendererLine[320];
  if (!presenterOpen(window, rendererLine, sizeof rendererLine)) {
    destroyWindow();
    return false;
  }
  if (fullscreen) {
    puts("SDL: setting fullscreen");
    makeWindowFullscreen(window);
  } else if (display) {
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  puts(rendererLine);
  return true;
}

void destroyWindow() {
  presenterClose();
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

void mainLoopIteration() {
  // At most one pump per iteration (SDL_PollEvent would pump again for
  // every event it hands out), and only when the X server sent something or
  // a step's time has passed since the last one: controllers and SDL's own
  // signals are still looked at every step.
  const uint32_t now = SDL_GetTicks();
  if (now - lastPumpMs >= KRN_MS_PER_FRAME || x11EventsWaiting(window)) {
    SDL_PumpEvents();
    lastPumpMs = now;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (event.type == SDL_MOUSEWHEEL) {
      sdlMouseWheelState = addWheelEvent(sdlMouseWheelState, event.wheel.y);
    } else if (event.type == SDL_QUIT) {
      // The window manager's close button ends the game like Escape does.
      running = 0;
    } else if (event.type == SDL_WINDOWEVENT &&
               event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      // Back from another window: the pointer goes to the centre, and where
      // it was left is no turn of the view.
      mouseLookFocusGained(&mouseLook);
      SDL_WarpMouseInWindow(window, MOUSE_CENTER_X, MOUSE_CENTER_Y);
    } else if (event.type == SDL_WINDOWEVENT &&
               (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      presenterExposed();
    } else {
      gamepadHandleEvent(event);
    }
  }
  followScreenSize(window);
  mouseLookNewIteration(&mouseLook);
  gamepadUpdate(window);

  sdlMouseButtonState = uint8_t(SDL_GetMouseState(nullptr, nullptr) & 0xFF);

  if (sdlKeyboardState[SDL_SCANCODE_ESCAPE] || quitSignalled) running = 0;

  KRN_mainLoopBody();
  if (KRN_takeQuitRequest()) running = 0;

  // The picture is presented only when the core drew a new one (it draws
  // only after running steps). The window keeps showing the last one
  // meanwhile; presenting it again in every one of the four or five
  // iterations that only sleep would cost more than the game itself spends.
  if (!KRN_lastIterationDrew()) return;
  presenterPresent();
}
