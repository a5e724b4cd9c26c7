// Game controllers through SDL's GameController API, read into the shared
// layout (frontend_common/gamepad_layout.h) that turns their buttons, sticks
// and trigger into the game's abstract keys and the right stick's look.
#include "main_sdl/gamepad.h"

#include <cstdio>

#include "frontend_common/gamepad_layout.h"
#include "game/frontend_loop.h"

namespace {

// The shared layout numbers buttons as SDL does.
constexpr bool sameButton(int shared, SDL_GameControllerButton sdl) { return shared == int(sdl); }
static_assert(sameButton(PAD_BUTTON_A, SDL_CONTROLLER_BUTTON_A) &&
              sameButton(PAD_BUTTON_BACK, SDL_CONTROLLER_BUTTON_BACK) &&
              sameButton(PAD_BUTTON_START, SDL_CONTROLLER_BUTTON_START) &&
              sameButton(PAD_BUTTON_LEFT_SHOULDER, SDL_CONTROLLER_BUTTON_LEFTSHOULDER) &&
              sameButton(PAD_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_UP) &&
              sameButton(PAD_BUTTON_COUNT - 1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));

struct PadSlot {
  SDL_GameController *pad;  // null: slot free
  SDL_JoystickID id;
  uint32_t axisHeld;  // controls after the buttons that are down (hysteresis)
};

PadSlot slots[GAMEPAD_MAX];
int openCount = 0;
bool subsystemUp = false;

// Snapshot of the last gamepadUpdate.
PadKeys padKeys{};

// Opens the controller at deviceIndex in a free slot, unless it is open
// already. With every slot taken it says so when quiet is false.
void openController(int deviceIndex, bool quiet = false) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return;
  PadSlot *free = nullptr;
  for (PadSlot &s : slots) {
    if (s.pad && s.id == id) return;  // opened at start and announced again
    if (!s.pad && !free) free = &s;
  }
  if (!free) {
    if (!quiet) puts("SDL: too many game controllers, one is not used");
    return;
  }
  SDL_GameController *pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    printf("SDL: could not open game controller: %s\n", SDL_GetError());
    return;
  }
  *free = PadSlot{pad, id, 0};
  openCount++;
  const char *name = SDL_GameControllerName(pad);
  printf("SDL: game controller connected: %s\n", name ? name : "unnamed");
}

void closeSlot(PadSlot &s) {
  SDL_GameControllerClose(s.pad);
  s = PadSlot{nullptr, -1, 0};
  openCount--;
}

void closeController(SDL_JoystickID id) {
  bool closed = false;
  for (PadSlot &s : slots) {
    if (!s.pad || s.id != id) continue;
    closeSlot(s);
    puts("SDL: game controller disconnected");
    closed = true;
  }
  // A controller plugged in while every slot was taken had only its own add
  // event: it takes the freed slot now.
  if (closed)
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_IsGameController(i)) openController(i, true);
}

// The slot's controller's controls as the shared layout reads them.
PadReading readController(SDL_GameController *pad) {
  PadReading r{};
  for (uint8_t b = 0; b < PAD_BUTTON_COUNT; ++b)
    if (SDL_GameControllerGetButton(pad, SDL_GameControllerButton(b))) r.buttons |= uint16_t(1u << b);
  r.leftX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  r.leftY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  r.rightX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
  r.rightY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY);
  r.rightTrigger = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  return r;
}

}  // namespace

void gamepadLookSpeed(int16_t stickX, int16_t stickY, int32_t *speedX, int32_t *speedY) {
  padLookSpeed(stickX, stickY, speedX, speedY);
}

void gamepadInit() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    printf("SDL: could not initialize game controllers: %s\n", SDL_GetError());
    return;
  }
  subsystemUp = true;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) openController(i);
}

void gamepadHandleEvent(const SDL_Event &event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED)
    openController(event.cdevice.which);  // a device index
  else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
    closeController(event.cdevice.which);  // an instance id
}

void gamepadUpdate(SDL_Window *window) {
  // Nothing to read, and nothing left held from a controller unplugged.
  if (openCount == 0 && padKeys.heldControls == 0 && padKeys.lookSpeedX == 0 &&
      padKeys.lookSpeedY == 0)
    return;

  const bool ignored = window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
  uint32_t held = 0;
  int32_t lookX = 0, lookY = 0;
  for (PadSlot &s : slots) {
    if (!s.pad) continue;
    if (ignored) {
      s.axisHeld = 0;
      continue;
    }
    const PadReading r = readController(s.pad);
    held |= padHeldControls(r, &s.axisHeld);
    int32_t sx, sy;
    padLookSpeed(r.rightX, r.rightY, &sx, &sy);
    lookX += sx;
    lookY += sy;
  }
  padKeysUpdate(&padKeys, held, lookX, lookY, KRN_inputGoesToPlay());
}

int8_t gamepadKeyPressed(uint8_t key) { return padKeyPressed(padKeys, key, KRN_inputGoesToPlay()); }

void gamepadAddLookOffset(int16_t *x, int16_t *y) { padAddLookOffset(&padKeys, x, y); }

int gamepadCount() { return openCount; }

void gamepadQuit() {
  for (PadSlot &s : slots)
    if (s.pad) closeSlot(s);
  padKeys = PadKeys{};
  if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  subsystemUp = false;
}

void gamepadPrintHelp() {
  puts("");
  puts("controller:");
  for (const char *line : padHelp) puts(line);
}
