// The controller layout, its thresholds and the right stick's curve.
#include "frontend_common/gamepad_layout.h"

#include <iterator>

#include "content/constants.h"
#include "game/frontend_loop.h"
#include "glintkit/glintkit.h"

namespace {

// The stick directions and the trigger read as keys follow the buttons.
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
enum Axis : uint8_t { LEFT_X, LEFT_Y, RIGHT_TRIGGER };
struct AxisControl {
  Axis axis;
  int8_t sign;  // -1: the negative half (left, up)
  int16_t press, release;
};

constexpr AxisControl axisControls[] = {
    {LEFT_X, -1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},  // left stick left
    {LEFT_X, 1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},   // left stick right
    {LEFT_Y, -1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},  // left stick up
    {LEFT_Y, 1, GAMEPAD_STICK_PRESS, GAMEPAD_STICK_RELEASE},   // left stick down
    {RIGHT_TRIGGER, 1, GAMEPAD_TRIGGER_PRESS, GAMEPAD_TRIGGER_RELEASE},  // right trigger
};
static_assert(std::size(axisControls) == size_t(PAD_CONTROL_COUNT) - size_t(PAD_BUTTON_COUNT));

// The layout: the abstract key each control holds in play and on the other
// screens (menu, map, story, level done, death). The right stick is not a
// key: it turns and looks through the mouse offset. Where the two keys of a
// control differ, a press belongs to the screen it was made on.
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
    {PAD_LEFT_STICK_UP, KRN_KEY_UP, KRN_KEY_UP},                  // walk; line up
    {PAD_LEFT_STICK_DOWN, KRN_KEY_DOWN, KRN_KEY_DOWN},            // walk back; line down
    {PAD_LEFT_STICK_LEFT, KRN_KEY_STRAFE_LEFT, KRN_KEY_LEFT},     // strafe; previous level
    {PAD_LEFT_STICK_RIGHT, KRN_KEY_STRAFE_RIGHT, KRN_KEY_RIGHT},  // strafe; next level
    {PAD_BUTTON_DPAD_UP, KRN_KEY_UP, KRN_KEY_UP},                 // walk; line up
    {PAD_BUTTON_DPAD_DOWN, KRN_KEY_DOWN, KRN_KEY_DOWN},           // walk back; line down
    {PAD_BUTTON_DPAD_LEFT, KRN_KEY_LEFT, KRN_KEY_LEFT},           // turn; previous level
    {PAD_BUTTON_DPAD_RIGHT, KRN_KEY_RIGHT, KRN_KEY_RIGHT},        // turn; next level
    {PAD_RIGHT_TRIGGER, KRN_KEY_FIRE, KRN_KEY_FIRE},              // fire; leave the map
    {PAD_BUTTON_RIGHT_SHOULDER, KRN_KEY_NEXT_WEAPON, KRN_KEY_NEXT_WEAPON},         // next weapon
    {PAD_BUTTON_LEFT_SHOULDER, KRN_KEY_PREVIOUS_WEAPON, KRN_KEY_PREVIOUS_WEAPON},  // previous
    {PAD_BUTTON_A, KRN_KEY_JUMP, KRN_KEY_ACTION},    // jump; confirm
    {PAD_BUTTON_B, KRN_KEY_JUMP, KRN_KEY_FIRE},      // jump; leave the map
    {PAD_BUTTON_BACK, KRN_KEY_MAP, KRN_KEY_MAP},     // map while held
    {PAD_BUTTON_START, KRN_KEY_MENU, KRN_KEY_MENU},  // menu
};

constexpr uint16_t keyBit(uint8_t key) { return key < KRN_KEY_COUNT ? uint16_t(1u << key) : 0; }

int16_t saturate16(int32_t v) {
  return int16_t(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}

int32_t clampLook(int32_t v) {
  return v < -GAMEPAD_LOOK_ONE ? -GAMEPAD_LOOK_ONE : v > GAMEPAD_LOOK_ONE ? GAMEPAD_LOOK_ONE : v;
}

int16_t axisValue(const PadReading &r, Axis a) {
  return a == LEFT_X ? r.leftX : a == LEFT_Y ? r.leftY : r.rightTrigger;
}

}  // namespace

const char *const padHelp[PAD_HELP_LINES] = {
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

PadReading padTouchReading(uint32_t buttons, int32_t stickX, int32_t stickY) {
  PadReading r{};
  r.buttons = uint16_t(buttons & ((1u << PAD_BUTTON_COUNT) - 1u));
  r.leftX = saturate16(stickX);
  r.leftY = saturate16(stickY);
  r.rightTrigger = (buttons & (1u << PAD_TOUCH_TRIGGER)) ? INT16_MAX : 0;
  return r;
}

uint32_t padHeldControls(const PadReading &reading, uint32_t *axisHeld) {
  uint32_t held = 0;
  for (const PadBinding &b : padLayout) {
    const uint8_t c = b.control;
    const uint32_t bit = 1u << c;
    if (c < PAD_BUTTON_COUNT) {
      if (reading.buttons & (1u << c)) held |= bit;
      continue;
    }
    const AxisControl &a = axisControls[c - PAD_BUTTON_COUNT];
    const int32_t v = a.sign * int32_t(axisValue(reading, a.axis));
    const bool down = (*axisHeld & bit) ? v >= a.release : v >= a.press;
    *axisHeld = down ? *axisHeld | bit : *axisHeld & ~bit;
    if (down) held |= bit;
  }
  return held;
}

void padKeysUpdate(PadKeys *keys, uint32_t held, int32_t lookX, int32_t lookY, bool inPlay) {
  // A control that has just gone down belongs to the screen shown now.
  const uint32_t pressed = held & ~keys->heldControls;
  if (inPlay) keys->pressedInPlay |= pressed;
  else keys->pressedInPlay &= ~pressed;
  keys->heldControls = held;

  keys->keysInPlay = keys->keysElsewhere = 0;
  for (const PadBinding &b : padLayout) {
    const uint32_t bit = 1u << b.control;
    if (!(held & bit)) continue;
    const bool twoRoles = b.inPlay != b.elsewhere;
    if (!twoRoles || (keys->pressedInPlay & bit)) keys->keysInPlay |= keyBit(b.inPlay);
    if (!twoRoles || !(keys->pressedInPlay & bit)) keys->keysElsewhere |= keyBit(b.elsewhere);
  }

  // Several controllers pushing the same way turn no faster than one.
  keys->lookSpeedX = clampLook(lookX);
  keys->lookSpeedY = clampLook(lookY);
  if (keys->lookSpeedX == 0) keys->turnRest = 0;
  if (keys->lookSpeedY == 0) keys->shearRest = 0;
}

int8_t padKeyPressed(const PadKeys &keys, uint8_t key, bool inPlay) {
  if (key >= KRN_KEY_COUNT) return 0;
  return int8_t(((inPlay ? keys.keysInPlay : keys.keysElsewhere) >> key) & 1u);
}

void padAddLookOffset(PadKeys *keys, int16_t *x, int16_t *y) {
  if (keys->lookSpeedX == 0 && keys->lookSpeedY == 0) return;
  // A full push turns as fast as the turn keys and looks as fast as the look
  // keys; the part of a unit not sent yet waits for the next step.
  keys->turnRest += keys->lookSpeedX * KRN_PLAYER_TURN_UNITS_PER_FRAME;
  const int32_t turn = keys->turnRest / GAMEPAD_LOOK_ONE;
  keys->turnRest -= turn * GAMEPAD_LOOK_ONE;
  keys->shearRest += keys->lookSpeedY * KRN_CAMERA_SHEAR_STEP;
  const int32_t shear = keys->shearRest / GAMEPAD_LOOK_ONE;
  keys->shearRest -= shear * GAMEPAD_LOOK_ONE;
  *x = saturate16(*x + turn * KRN_MOUSE_UNITS_PER_TURN_UNIT);
  *y = saturate16(*y + shear * KRN_MOUSE_UNITS_PER_SHEAR_UNIT);
}

void padLookSpeed(int16_t stickX, int16_t stickY, int32_t *speedX, int32_t *speedY) {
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
