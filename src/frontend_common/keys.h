// The mapping of real keys, mouse buttons and the wheel to the game's abstract
// keys, shared by every front end with a keyboard.
//
// Keys are named by their USB HID usage, the number that SDL's scancodes carry
// (SDL_SCANCODE_W is usage 26), and by the name a browser gives the same key in
// KeyboardEvent.code ("KeyW"). A keyboard state is an array of 256 bytes
// indexed by usage, nonzero for a key that is down.
#pragma once
#include <cstdint>

#include "content/constants.h"

constexpr uint8_t MOUSE_BUTTON_LEFT = 0x01;   // bit 0 of the button mask
constexpr uint8_t MOUSE_BUTTON_RIGHT = 0x04;  // bit 2

// A key by its USB HID usage, its KeyboardEvent.code name and its name as
// the README's controls table writes it.
struct PhysicalKey {
  uint8_t usage;
  const char *code;
  const char *name;
};

// One action of the game: the abstract key and every real source of it, up
// to four keyboard keys (usage 0 ends the list; no key has usage 0), a mouse
// button and a wheel direction.
constexpr uint8_t INPUT_KEYS_PER_ACTION = 4;
struct InputAction {
  uint8_t key;  // KRN_KEY_*: the row's own index
  PhysicalKey keys[INPUT_KEYS_PER_ACTION];
  uint8_t mouseButton;  // MOUSE_BUTTON_* bit, or 0
  int8_t wheel;         // 1: each notch up, -1: each notch down, 0: not the wheel
};
// The one input table, one row per abstract key in key order.
extern const InputAction inputActions[KRN_KEY_COUNT];

// One line of the controls help: the controls as a player reads them, what
// they do, and the abstract keys the line tells of (bit k for key k; 0 for
// what is not an abstract key: the mouse's turn, Escape).
struct InputHelpLine {
  const char *controls;
  const char *does;
  uint16_t keys;
};
constexpr uint8_t INPUT_HELP_COLUMN = 18;  // where the second column begins
extern const InputHelpLine inputHelp[];
extern const uint8_t INPUT_HELP_LINES;
// Writes the help's lines, each through line() as one padded text line.
void writeInputHelp(void (*line)(const char *text));

// Abstract key `key` (0 ... 14) from a keyboard state (indexed by usage), the
// mouse button mask and the pending wheel notches. A nonzero answer for a
// wheel key consumes one notch from *wheel; mouse buttons answer with their
// bit. Keys above 14: 0.
int8_t mapAbstractKey(const uint8_t *keyboardState, uint8_t mouseButtons, int8_t *wheel,
                      uint8_t key);

// The wheel count after one wheel event with vertical amount y (positive: up,
// away from the player): each event counts once, whatever its size; the count
// wraps at the limits of 8 bits.
int8_t addWheelEvent(int8_t wheel, int32_t y);

// Usage of the key a browser names `code` (KeyboardEvent.code), among the
// keys the game reads; 0 (no key) for any other name.
uint8_t keyUsageFromCode(const char *code);
