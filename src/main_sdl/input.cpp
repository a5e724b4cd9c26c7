// Mapping of real keys, buttons and the wheel to the game's abstract keys,
// and the command line.
#include "main_sdl/input.h"

#include <SDL2/SDL_scancode.h>

#include <cstdio>
#include <cstring>

#include "content/constants.h"
#include "main_sdl/gamepad.h"

namespace {

constexpr uint8_t MOUSE_LEFT = 0x01;   // bit 0 of SDL's button mask
constexpr uint8_t MOUSE_RIGHT = 0x04;  // bit 2

// Up to four keyboard sources per abstract key; 0 ends a row (no key has
// scancode 0, SDL_SCANCODE_UNKNOWN).
struct KeySources {
  SDL_Scancode scancodes[4];
  uint8_t mouseButton;
};

constexpr KeySources keyTable[KRN_KEY_COUNT] = {
    {{SDL_SCANCODE_UP, SDL_SCANCODE_W, SDL_SCANCODE_KP_8}, 0},                          // 0 up
    {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_E, SDL_SCANCODE_KP_6}, 0},                       // 1 right
    {{SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_2}, 0},     // 2 down
    {{SDL_SCANCODE_LEFT, SDL_SCANCODE_Q, SDL_SCANCODE_KP_4}, 0},                        // 3 left
    {{SDL_SCANCODE_G, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}, 0},                  // 4 action
    {{SDL_SCANCODE_H}, MOUSE_LEFT},                                                     // 5 fire
    {{SDL_SCANCODE_J}, 0},                                                              // 6 switch
    {{SDL_SCANCODE_SPACE}, 0},                                                          // 7 jump
    {{SDL_SCANCODE_A, SDL_SCANCODE_KP_7}, 0},                                           // 8 strafe left
    {{SDL_SCANCODE_D, SDL_SCANCODE_KP_9}, 0},                                           // 9 strafe right
    {{SDL_SCANCODE_TAB}, 0},                                                            // 10 map
    {{}, MOUSE_RIGHT},                                                                  // 11 free look
    {{}, 0},                                                                            // 12 next weapon (wheel up)
    {{}, 0},                                                                            // 13 previous weapon (wheel down)
    {{SDL_SCANCODE_X}, 0},                                                              // 14 menu
};

}  // namespace

int8_t mapAbstractKey(const uint8_t *keyboardState, uint8_t mouseButtons, int8_t *wheel, uint8_t key) {
  if (key >= KRN_KEY_COUNT) return 0;

  if (key == KRN_KEY_NEXT_WEAPON) {
    if (*wheel > 0) {
      (*wheel)--;
      return 1;
    }
    return 0;
  }
  if (key == KRN_KEY_PREVIOUS_WEAPON) {
    if (*wheel < 0) {
      (*wheel)++;
      return 1;
    }
    return 0;
  }

  const KeySources &k = keyTable[key];
  for (SDL_Scancode s : k.scancodes)
    if (s != SDL_SCANCODE_UNKNOWN && keyboardState[s]) return 1;
  // The right button answers with its own bit (4); the core only tests nonzero.
  return int8_t(mouseButtons & k.mouseButton);
}

int8_t addWheelEvent(int8_t wheel, int32_t y) {
  // Wrap explicitly: the count is 8 bits wide.
  if (y > 0) return int8_t(uint8_t(wheel) + 1u);
  if (y < 0) return int8_t(uint8_t(wheel) - 1u);
  return wheel;
}

FrontEndOptions parseArguments(int argc, const char *const *argv) {
  FrontEndOptions o{0, 0, 0};
  for (int i = 1; i < argc; ++i) {
    const char *a = argv[i];
    if (strlen(a) == 2 && a[0] == '-' && a[1] == 'h')
      o.help = 1;
    else if (strlen(a) == 2 && a[0] == '-' && a[1] == 'w')
      o.window = 1;
    else if (strlen(a) == 2 && a[0] == '-' && a[1] == 'f')
      o.fullscreen = 1;
    else
      puts("SDL: unknown argument");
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
  puts("arrows, W S       walk forward and backward");
  puts("arrows, Q E       turn left and right");
  puts("A D               strafe left and right");
  puts("mouse             turn (and look up and down)");
  puts("left button, H    fire");
  puts("right button      toggle free look");
  puts("wheel             next and previous weapon");
  puts("J + arrows        switch weapon (J + down: menu)");
  puts("G, return         action: confirm; held, arrows strafe and look");
  puts("keypad enter      action, as G");
  puts("space             jump");
  puts("tab               show the map while held");
  puts("X                 menu");
  puts("escape            quit");
  gamepadPrintHelp();
}
