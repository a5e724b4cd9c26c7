// Game controllers as every front end reads them: the layout that turns a
// controller's buttons, sticks and trigger into the game's abstract keys, and
// the right stick's turn and look added to the mouse offset. The SDL front end
// reads controllers through SDL's GameController API, the browser through the
// Gamepad API's standard mapping; both hand a PadReading here, so the layout,
// thresholds and curve are one copy.
#pragma once
#include <cstdint>

// Buttons of a controller, in the order of SDL's GameController buttons (the
// SDL front end relies on it); the browser's standard mapping is renumbered.
enum : uint8_t {
  PAD_BUTTON_A,  // bottom of the four
  PAD_BUTTON_B,  // right
  PAD_BUTTON_X,
  PAD_BUTTON_Y,
  PAD_BUTTON_BACK,
  PAD_BUTTON_GUIDE,
  PAD_BUTTON_START,
  PAD_BUTTON_LEFT_STICK,
  PAD_BUTTON_RIGHT_STICK,
  PAD_BUTTON_LEFT_SHOULDER,
  PAD_BUTTON_RIGHT_SHOULDER,
  PAD_BUTTON_DPAD_UP,
  PAD_BUTTON_DPAD_DOWN,
  PAD_BUTTON_DPAD_LEFT,
  PAD_BUTTON_DPAD_RIGHT,
  PAD_BUTTON_COUNT,
};

// Thresholds of the controls read as keys, on SDL's axis scale (stick -32768
// ... 32767, trigger 0 ... 32767). A control goes down above its press value
// and up again only below its lower release value, so one resting near the
// threshold does not chatter.
constexpr int16_t GAMEPAD_STICK_PRESS = 13000;    // about 40 %
constexpr int16_t GAMEPAD_STICK_RELEASE = 8000;   // about 25 %
constexpr int16_t GAMEPAD_TRIGGER_PRESS = 12000;  // about 37 %
constexpr int16_t GAMEPAD_TRIGGER_RELEASE = 6000;

// The right stick's look: no movement within the dead zone (radius), full
// speed from the outer radius on, a square curve between them.
constexpr int32_t GAMEPAD_LOOK_DEAD_ZONE = 8000;
constexpr int32_t GAMEPAD_LOOK_FULL = 31000;
// Look speed scale: GAMEPAD_LOOK_ONE is a full push.
constexpr int32_t GAMEPAD_LOOK_ONE = 65536;

// One controller's controls at one moment, on SDL's axis scale.
struct PadReading {
  uint16_t buttons;                      // bit PAD_BUTTON_* while held
  int16_t leftX, leftY, rightX, rightY;  // -32768 ... 32767; right and down positive
  int16_t rightTrigger;                  // 0 ... 32767
};

// The page's touch controls read as one controller: buttons as PAD_BUTTON_*
// bits, and bit PAD_TOUCH_TRIGGER (the bit after the buttons) the right
// trigger, which is a button on a screen; the virtual stick as the left stick
// on SDL's axis scale, clamped to it.
constexpr uint8_t PAD_TOUCH_TRIGGER = PAD_BUTTON_COUNT;
PadReading padTouchReading(uint32_t buttons, int32_t stickX, int32_t stickY);

// The controls of the layout one controller holds, a bit each (the buttons,
// then the left stick's four directions and the right trigger). *axisHeld is
// that controller's own memory of the stick directions and the trigger that
// are down, for the hysteresis; 0 for a controller just opened.
uint32_t padHeldControls(const PadReading &reading, uint32_t *axisHeld);

// What every controller holds together, and the look not yet sent.
struct PadKeys {
  uint32_t heldControls;   // any controller holds the control
  uint32_t pressedInPlay;  // the held control went down during play
  uint16_t keysInPlay;     // abstract keys held, read while playing
  uint16_t keysElsewhere;  // ... and on the other screens
  int32_t lookSpeedX, lookSpeedY;  // right sticks, in GAMEPAD_LOOK_ONE
  // Turn and look not yet sent, in 1 / GAMEPAD_LOOK_ONE of a turn or shear
  // unit, so that a slow stick still turns, a step at a time.
  int32_t turnRest, shearRest;
};

// Takes the controls held by all controllers (padHeldControls of each, or'd)
// and the sum of their look speeds (padLookSpeed), once per main-loop
// iteration; inPlay is KRN_inputGoesToPlay(). Where a control has two roles,
// a press belongs to the screen it was made on: the A press that confirms
// "continue" does not go on as a jump.
void padKeysUpdate(PadKeys *keys, uint32_t held, int32_t lookX, int32_t lookY, bool inPlay);

// Nonzero while the controllers hold abstract key `key` (0 ... 14) on the
// current screen; 0 for unknown keys.
int8_t padKeyPressed(const PadKeys &keys, uint8_t key, bool inPlay);

// Adds the right stick's turn and look of one game step to a mouse offset
// (*x, *y), in the mouse's units. Called once per KRN_getMouseOffset.
void padAddLookOffset(PadKeys *keys, int16_t *x, int16_t *y);

// Look speed of one stick position, per axis, 0 ... GAMEPAD_LOOK_ONE in size:
// the dead zone and response curve.
void padLookSpeed(int16_t stickX, int16_t stickY, int32_t *speedX, int32_t *speedY);

// The layout as the help text lists it, one line per control.
constexpr int PAD_HELP_LINES = 9;
extern const char *const padHelp[PAD_HELP_LINES];
