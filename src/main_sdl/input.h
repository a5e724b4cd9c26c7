// Keyboard, mouse and command line of the SDL2 front end, as plain functions
// of their inputs so that they are tested without a display. The key table is
// shared with the other front ends (frontend_common/keys.h); SDL's keyboard
// state, indexed by scancode, is a keyboard state indexed by usage.
#pragma once
#include <cstdint>

#include "frontend_common/keys.h"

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
