// Keyboard, mouse and command line of the SDL2 front end, as plain functions
// of their inputs so that they are tested without a display.
#pragma once
#include <cstdint>

// Abstract key `key` (0 ... 14) from SDL's keyboard state (indexed by
// scancode), the mouse button mask and the pending wheel notches. A nonzero
// answer for a wheel key consumes one notch from *wheel. Keys above 14: 0.
int8_t mapAbstractKey(const uint8_t *keyboardState, uint8_t mouseButtons, int8_t *wheel, uint8_t key);

// The wheel count after one wheel event with vertical amount y: each event
// counts once, whatever its size; the count wraps at the limits of 8 bits.
int8_t addWheelEvent(int8_t wheel, int32_t y);

struct FrontEndOptions {
  uint8_t help;        // "-h": print the help and end
  uint8_t window;      // "-w": force a window; overrides "-f"
  uint8_t fullscreen;  // "-f": desktop fullscreen unless "-w"
};

// Reads the arguments after the program name; prints "SDL: unknown argument"
// at once for each argument that is not exactly "-h", "-w" or "-f".
FrontEndOptions parseArguments(int argc, const char *const *argv);

// Whether the window should go desktop fullscreen.
inline bool wantsFullscreen(const FrontEndOptions &o) { return o.fullscreen && !o.window; }

// Writes the help text to standard output.
void printHelp();
