// The command line of the SDL2 front end; its keys come from the shared table.
#include "main_sdl/input.h"

#include <SDL2/SDL_scancode.h>

#include <cstdio>
#include <cstring>

#include "main_sdl/gamepad.h"

// SDL's scancodes are the USB HID usages the shared key table is written in.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_X == 27 && SDL_SCANCODE_TAB == 43 &&
                  SDL_SCANCODE_UP == 82 && SDL_SCANCODE_KP_9 == 97,
              "SDL scancodes are USB HID usages");

// Flags only accumulate, so order and repeats don't matter: "-f -w" sets both fields, and
// wantsFullscreen then lets the window win. An unknown argument is reported and skipped, and the
// rest are still read.
FrontEndOptions parseArguments(int argc, const char *const *argv) {
  FrontEndOptions o{0, 0, 0};
  for (int i = 1; i < argc; ++i) {
    const char *a = argv[i];
    // The length is tested first, so an empty argument fails before its characters matter, and
    // "-wf" (length 3) counts as unknown, not as two flags.
    if (strlen(a) == 2 && a[0] == '-' && a[1] == 'h') o.help = 1;
    else if (strlen(a) == 2 && a[0] == '-' && a[1] == 'w') o.window = 1;
    else if (strlen(a) == 2 && a[0] == '-' && a[1] == 'f') o.fullscreen = 1;
    else puts("SDL: unknown argument");
  }
  return o;
}

void printHelp() {
  puts("KRONDAL, a zembly first person shooter game (SDL2 frontend)\n");
  puts("version 1.0, by the Krondal developers, released under the MIT licence");
  puts("possible arguments:\n");
  puts("-h       print this help and end");
  puts("-w       force run in window");
  puts("-f       force run fullscreen\n");
  puts("controls:");
  writeInputHelp([](const char *line) { puts(line); });
  gamepadPrintHelp();
}
