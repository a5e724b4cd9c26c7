// The one table of real keys, buttons and wheel directions behind each
// abstract key, and the controls help that tells a player of them.
#include "frontend_common/keys.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "content/constants.h"

constexpr uint16_t bit(uint8_t key) { return uint16_t(1u << key); }

// clang-format off
constexpr InputAction inputActions[KRN_KEY_COUNT] = {
    {KRN_KEY_UP,           {{82, "ArrowUp", "Up"}, {26, "KeyW", "W"}, {96, "Numpad8", "keypad 8"}}, 0, 0},
    {KRN_KEY_RIGHT,        {{79, "ArrowRight", "Right"}, {8, "KeyE", "E"}, {94, "Numpad6", "keypad 6"}}, 0, 0},
    {KRN_KEY_DOWN,         {{81, "ArrowDown", "Down"}, {22, "KeyS", "S"}, {93, "Numpad5", "keypad 5"},
                            {90, "Numpad2", "keypad 2"}}, 0, 0},
    {KRN_KEY_LEFT,         {{80, "ArrowLeft", "Left"}, {20, "KeyQ", "Q"}, {92, "Numpad4", "keypad 4"}}, 0, 0},
    {KRN_KEY_ACTION,       {{10, "KeyG", "G"}, {40, "Enter", "Return"}, {88, "NumpadEnter", "keypad Enter"}}, 0, 0},
    {KRN_KEY_FIRE,         {{11, "KeyH", "H"}}, MOUSE_BUTTON_LEFT, 0},
    {KRN_KEY_SWITCH,       {{13, "KeyJ", "J"}}, 0, 0},
    {KRN_KEY_JUMP,         {{44, "Space", "Space"}}, 0, 0},
    {KRN_KEY_STRAFE_LEFT,  {{4, "KeyA", "A"}, {95, "Numpad7", "keypad 7"}}, 0, 0},
    {KRN_KEY_STRAFE_RIGHT, {{7, "KeyD", "D"}, {97, "Numpad9", "keypad 9"}}, 0, 0},
    {KRN_KEY_MAP,          {{43, "Tab", "Tab"}}, 0, 0},
    {KRN_KEY_FREE_LOOK,    {}, MOUSE_BUTTON_RIGHT, 0},
    {KRN_KEY_NEXT_WEAPON,  {}, 0, 1},
    {KRN_KEY_PREVIOUS_WEAPON, {}, 0, -1},
    {KRN_KEY_MENU,         {{27, "KeyX", "X"}}, 0, 0},
};

constexpr InputHelpLine inputHelp[] = {
    {"arrows, W S",    "walk forward and backward",                    bit(KRN_KEY_UP) | bit(KRN_KEY_DOWN)},
    {"arrows, Q E",    "turn left and right",                          bit(KRN_KEY_LEFT) | bit(KRN_KEY_RIGHT)},
    {"A D",            "strafe left and right",                        bit(KRN_KEY_STRAFE_LEFT) | bit(KRN_KEY_STRAFE_RIGHT)},
    {"mouse",          "turn (and look up and down)",                  0},
    {"left button, H", "fire",                                         bit(KRN_KEY_FIRE)},
    {"right button",   "toggle free look",                             bit(KRN_KEY_FREE_LOOK)},
    {"wheel",          "next and previous weapon",                     bit(KRN_KEY_NEXT_WEAPON) | bit(KRN_KEY_PREVIOUS_WEAPON)},
    {"J + arrows",     "switch weapon (J + down: menu)",               bit(KRN_KEY_SWITCH)},
    {"G, return",      "action: confirm; held, arrows strafe and look", bit(KRN_KEY_ACTION)},
    {"keypad enter",   "action, as G",                                 bit(KRN_KEY_ACTION)},
    {"space",          "jump",                                         bit(KRN_KEY_JUMP)},
    {"tab",            "show the map while held",                      bit(KRN_KEY_MAP)},
    {"H, G, return",   "leave the map shown from the menu",            bit(KRN_KEY_FIRE) | bit(KRN_KEY_ACTION)},
    {"X",              "menu",                                         bit(KRN_KEY_MENU)},
    {"escape",         "quit",                                         0},
};
// clang-format on
const uint8_t INPUT_HELP_LINES = std::size(inputHelp);

namespace {

// Row k is abstract key k, and every key has a row.
constexpr bool rowsInKeyOrder() {
  for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k)
    if (inputActions[k].key != k) return false;
  return true;
}
static_assert(rowsInKeyOrder(), "input row k is abstract key k");

}  // namespace

int8_t mapAbstractKey(const uint8_t *keyboardState, uint8_t mouseButtons, int8_t *wheel,
                      uint8_t key) {
  if (key >= KRN_KEY_COUNT) return 0;
  const InputAction &a = inputActions[key];
  for (const PhysicalKey &p : a.keys)
    if (p.usage != 0 && keyboardState[p.usage]) return 1;
  // The right button answers with its own bit (4); the core only tests nonzero.
  if (mouseButtons & a.mouseButton) return int8_t(mouseButtons & a.mouseButton);
  // A wheel direction answers once per pending notch of its own sign.
  if (a.wheel > 0 && *wheel > 0) {
    (*wheel)--;
    return 1;
  }
  if (a.wheel < 0 && *wheel < 0) {
    (*wheel)++;
    return 1;
  }
  return 0;
}

int8_t addWheelEvent(int8_t wheel, int32_t y) {
  // Wrap explicitly: the count is 8 bits wide.
  if (y > 0) return int8_t(uint8_t(wheel) + 1u);
  if (y < 0) return int8_t(uint8_t(wheel) - 1u);
  return wheel;
}

uint8_t keyUsageFromCode(const char *code) {
  for (const InputAction &a : inputActions)
    for (const PhysicalKey &p : a.keys)
      if (p.usage != 0 && strcmp(p.code, code) == 0) return p.usage;
  return 0;
}

void writeInputHelp(void (*line)(const char *text)) {
  for (const InputHelpLine &h : inputHelp) {
    char text[96];
    std::snprintf(text, sizeof text, "%-*s%s", int(INPUT_HELP_COLUMN), h.controls, h.does);
    line(text);
  }
}
