// The mapping of real keys, mouse buttons and the wheel to the game's abstract
// keys, shared by every front end with a keyboard.
//
// Keys are named by their USB HID usage, the number that SDL's scancodes carry
// (SDL_SCANCODE_W is usage 26), and by the name a browser gives the same key in
// KeyboardEvent.code ("KeyW"). A keyboard state is an array of 256 bytes
// indexed by usage, nonzero for a key that is down.
#pragma once
#include <cstdint>

constexpr uint8_t MOUSE_BUTTON_LEFT = 0x01;   // bit 0 of the button mask
constexpr uint8_t MOUSE_BUTTON_RIGHT = 0x04;  // bit 2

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
