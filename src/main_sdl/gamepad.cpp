// Game controllers through SDL's GameController API: the layout that turns
// their buttons, sticks and triggers into the game's abstract keys, and the
// right stick's turn and look added to the mouse offset.
#include "main_sdl/gamepad.h"

#include <cstdio>
#include <iterator>

#include "content/constants.h"
#include "game/frontend_loop.h"
#include "game/play.h"
#include "glintkit/glintkit.h"

namespace {

// Controls of a controller: SDL's buttons keep their numbers; the stick
// directions and the trigger that are read as keys follow them.
constexpr uint8_t PAD_BUTTON_COUNT = SDL_CONTROLLER_BUTTON_MAX;
enum : uint8_t {
  PAD_LEFT_STICK_LEFT = PAD_BUTTON_COUNT,
  PAD_LEFT_STICK_RIGHT,
  PAD_LEFT_STICK_UP,
  PAD_LEFT_STICK_DOWN,
  PAD_RIGHT_TRIGGER,
  PAD_CONTROL_COUNT,
};
static_assert(PAD_CONTROL_COUNT <= 32, "one bit per control in a 32-bit mask");

// The axis half behind each control after the buttons, and its thresholds.
struct AxisControl {
  SDL_GameControllerAxis axis;
  int8_t sign;  // -1: the negative half (left, up)
  int16_t press, release;
};

constexpr AxisControl axisControls[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, -1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},  // left stick left
    {SDL_CONTROLLER_AXIS_LEFTX, 1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},  // left stick right
    {SDL_CONTROLLER_AXIS_LEFTY, -1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},  // left stick up
    {SDL_CONTROLLER_AXIS_LEFTY, 1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},   // left stick down
    // right trigger
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, GAMEPAD_TRIGGER_PRESS, GAMEPAD_TRIGGER_RELEASE},
};
static_assert(std::size(axisControls) == PAD_CONTROL_COUNT - PAD_BUTTON_COUNT);

constexpr uint8_t NO_KEY = 255;

// The layout: the abstract key each control holds in play and on the other
// screens (menu, map, story, level done, death). The right stick is not a
// key: it turns and looks through the mouse offset. Where the two keys of a
// control differ, a press belongs to the screen it was made on: the A press
// that confirms "continue" does not go on as a jump.
//
// The action key is not given to a controller in play: held there, it turns
// walking into looking, which would stop a player who presses it while
// walking with the stick; sticks already strafe and look. A jumps instead,
// as in console shooters, and confirms everywhere else.
struct PadBinding {
  uint8_t control;
  uint8_t inPlay;
  uint8_t elsewhere;
};

constexpr PadBinding padLayout[] = {
    {PAD_LEFT_STICK_UP, KRN_KEY_UP, KRN_KEY_UP},                       // walk; line up
    {PAD_LEFT_STICK_DOWN, KRN_KEY_DOWN, KRN_KEY_DOWN},                 // walk back; line down
    {PAD_LEFT_STICK_LEFT, KRN_KEY_STRAFE_LEFT, KRN_KEY_LEFT},          // strafe; previous level
    {PAD_LEFT_STICK_RIGHT, KRN_KEY_STRAFE_RIGHT, KRN_KEY_RIGHT},       // strafe; next level
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KRN_KEY_UP, KRN_KEY_UP},           // walk; line up
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KRN_KEY_DOWN, KRN_KEY_DOWN},     // walk back; line down
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KRN_KEY_LEFT, KRN_KEY_LEFT},     // turn; previous level
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KRN_KEY_RIGHT, KRN_KEY_RIGHT},  // turn; next level
    {PAD_RIGHT_TRIGGER, KRN_KEY_FIRE, KRN_KEY_FIRE},                   // fire; leave the map
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KRN_KEY_NEXT_WEAPON, KRN_KEY_NEXT_WEAPON},  // next weapon
    // previous weapon
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KRN_KEY_PREVIOUS_WEAPON, KRN_KEY_PREVIOUS_WEAPON},
    {SDL_CONTROLLER_BUTTON_A, KRN_KEY_JUMP, KRN_KEY_ACTION},    // jump; confirm
    {SDL_CONTROLLER_BUTTON_B, KRN_KEY_JUMP, KRN_KEY_FIRE},      // jump; leave the map
    {SDL_CONTROLLER_BUTTON_BACK, KRN_KEY_MAP, KRN_KEY_MAP},     // map while held
    {SDL_CONTROLLER_BUTTON_START, KRN_KEY_MENU, KRN_KEY_MENU},  // menu
};

// The layout as the help text lists it.
constexpr const char *padHelp[] = {
    "left stick        walk and strafe; menu line and level",
    "right stick       turn and look",
    "right trigger     fire",
    "shoulders         previous and next weapon",
    "d-pad             walk and turn; menu line and level",
    "A (bottom)        jump; confirm in the menu, story and level done; leave the map",
    "B (right)         jump; leave the map",
    "back              show the map while held",
    "start             menu",
};


struct PadSlot {
  SDL_GameController *pad;  // null: slot free
  SDL_JoystickID id;
  uint32_t axisHeld;  // controls after the buttons that are down (hysteresis)
};

PadSlot slots[GAMEPAD_MAX];
int openCount = 0;
bool subsystemUp = false;

// Snapshot of the last gamepadUpdate.
uint32_t heldControls = 0;               // any controller holds the control
uint32_t pressedInPlay = 0;              // the held control went down during play
uint16_t keysInPlay = 0;                 // abstract keys held, read while playing
uint16_t keysElsewhere = 0;              // ... and on the other screens
int32_t lookSpeedX = 0, lookSpeedY = 0;  // right sticks, in GAMEPAD_LOOK_ONE
// Turn and look not yet sent, in 1 / GAMEPAD_LOOK_ONE of a turn or shear unit,
// so that a slow stick still turns, a step at a time.
int32_t turnRest = 0, shearRest = 0;

constexpr uint16_t keyBit(uint8_t key) { return key < KRN_KEY_COUNT ? uint16_t(1u << key) : 0; }

int16_t saturate16(int32_t v) {
  return int16_t(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}

void openController(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return;
  PadSlot *free = nullptr;
  for (PadSlot &s : slots) {
    if (s.pad && s.id == id) return;  // opened at start and announced again
    if (!s.pad && !free) free = &s;
  }
  if (!free) {
    puts("SDL: too many game controllers, one is not used");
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
  for (PadSlot &s : slots) {
    if (!s.pad || s.id != id) continue;
    closeSlot(s);
    puts("SDL: game controller disconnected");
  }
}

// Whether the slot's controller holds control c; updates the hysteresis.
bool controlHeld(PadSlot &s, uint8_t c) {
  if (c < PAD_BUTTON_COUNT) return SDL_GameControllerGetButton(s.pad, SDL_GameControllerButton(c));
  const AxisControl &a = axisControls[c - PAD_BUTTON_COUNT];
  const int32_t v = a.sign * int32_t(SDL_GameControllerGetAxis(s.pad, a.axis));
  const uint32_t bit = 1u << c;
  const bool held = (s.axisHeld & bit) ? v >= a.release : v >= a.press;
  s.axisHeld = held ? s.axisHeld | bit : s.axisHeld & ~bit;
  return held;
}

}  // namespace

void gamepadLookSpeed(int16_t stickX, int16_t stickY, int32_t *speedX, int32_t *speedY) {
  *speedX = *speedY = 0;
  const int64_t x = stickX, y = stickY;
  const int64_t r = GLK_len(GLK_Vector2D{stickX, stickY});
  if (r <= GAMEPAD_LOOK_DEAD_ZONE) return;
  // t: how far the push is from the dead zone to full, 0 ... ONE; the square
  // curve leaves small pushes slow for fine aim and reaches full speed.
  const int64_t t = ((r < GAMEPAD_LOOK_FULL ? r : GAMEPAD_LOOK_FULL) - GAMEPAD_LOOK_DEAD_ZONE) *
                    GAMEPAD_LOOK_ONE / (GAMEPAD_LOOK_FULL - GAMEPAD_LOOK_DEAD_ZONE);
  const int64_t speed = t * t / GAMEPAD_LOOK_ONE;
  // Along the stick's direction.
  *speedX = int32_t(x * speed / r);
  *speedY = int32_t(y * speed / r);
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
  if (openCount == 0 && heldControls == 0 && lookSpeedX == 0 && lookSpeedY == 0) return;

  const bool ignored = window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
  uint32_t held = 0;
  int32_t lookX = 0, lookY = 0;
  for (PadSlot &s : slots) {
    if (!s.pad) continue;
    if (ignored) {
      s.axisHeld = 0;
      continue;
    }
    for (const PadBinding &b : padLayout)
      if (controlHeld(s, b.control)) held |= 1u << b.control;
    int32_t sx, sy;
    gamepadLookSpeed(SDL_GameControllerGetAxis(s.pad, SDL_CONTROLLER_AXIS_RIGHTX),
                     SDL_GameControllerGetAxis(s.pad, SDL_CONTROLLER_AXIS_RIGHTY), &sx, &sy);
    lookX += sx;
    lookY += sy;
  }

  // A control that has just gone down belongs to the screen shown now.
  const uint32_t pressed = held & ~heldControls;
  if (KRN_inputGoesToPlay()) pressedInPlay |= pressed;
  else pressedInPlay &= ~pressed;
  heldControls = held;

  keysInPlay = keysElsewhere = 0;
  for (const PadBinding &b : padLayout) {
    const uint32_t bit = 1u << b.control;
    if (!(held & bit)) continue;
    const bool twoRoles = b.inPlay != b.elsewhere;
    if (!twoRoles || (pressedInPlay & bit)) keysInPlay |= keyBit(b.inPlay);
    if (!twoRoles || !(pressedInPlay & bit)) keysElsewhere |= keyBit(b.elsewhere);
  }

  // Several controllers pushing the same way turn no faster than one.
  lookSpeedX = lookX < -GAMEPAD_LOOK_ONE  ? -GAMEPAD_LOOK_ONE
               : lookX > GAMEPAD_LOOK_ONE ? GAMEPAD_LOOK_ONE
                                          : lookX;
  lookSpeedY = lookY < -GAMEPAD_LOOK_ONE  ? -GAMEPAD_LOOK_ONE
               : lookY > GAMEPAD_LOOK_ONE ? GAMEPAD_LOOK_ONE
                                          : lookY;
  if (lookSpeedX == 0) turnRest = 0;
  if (lookSpeedY == 0) shearRest = 0;
}

int8_t gamepadKeyPressed(uint8_t key) {
  if (key >= KRN_KEY_COUNT) return 0;
  const uint16_t keys = KRN_inputGoesToPlay() ? keysInPlay : keysElsewhere;
  return int8_t((keys >> key) & 1u);
}

void gamepadAddLookOffset(int16_t *x, int16_t *y) {
  if (lookSpeedX == 0 && lookSpeedY == 0) return;
  // A full push turns as fast as the turn keys and looks as fast as the look
  // keys; the part of a unit not sent yet waits for the next step.
  turnRest += lookSpeedX * KRN_PLAYER_TURN_UNITS_PER_FRAME;
  const int32_t turn = turnRest / GAMEPAD_LOOK_ONE;
  turnRest -= turn * GAMEPAD_LOOK_ONE;
  shearRest += lookSpeedY * KRN_CAMERA_SHEAR_STEP;
  const int32_t shear = shearRest / GAMEPAD_LOOK_ONE;
  shearRest -= shear * GAMEPAD_LOOK_ONE;
  *x = saturate16(*x + turn * KRN_MOUSE_UNITS_PER_TURN_UNIT);
  *y = saturate16(*y + shear * KRN_MOUSE_UNITS_PER_SHEAR_UNIT);
}

int gamepadCount() { return openCount; }

void gamepadQuit() {
  for (PadSlot &s : slots)
    if (s.pad) closeSlot(s);
  heldControls = pressedInPlay = 0;
  keysInPlay = keysElsewhere = 0;
  lookSpeedX = lookSpeedY = turnRest = shearRest = 0;
  if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  subsystemUp = false;
}

void gamepadPrintHelp() {
  puts("");
  puts("controller:");
  for (const char *line : padHelp) puts(line);
}
