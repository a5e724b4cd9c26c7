// The one table of real keys behind each abstract key.
#include "frontend_common/keys.h"

#include <cstring>

#include "content/constants.h"

namespace {

// A key by its USB HID usage and its KeyboardEvent.code name.
struct PhysicalKey {
  uint8_t usage;
  const char *code;
};

// Up to four keyboard sources per abstract key; usage 0 ends a row (no key
// has usage 0).
struct KeySources {
  PhysicalKey keys[4];
  uint8_t mouseButton;
};

constexpr KeySources keyTable[KRN_KEY_COUNT] = {
    {{{82, "ArrowUp"}, {26, "KeyW"}, {96, "Numpad8"}}, 0},                     // 0 up
    {{{79, "ArrowRight"}, {8, "KeyE"}, {94, "Numpad6"}}, 0},                   // 1 right
    {{{81, "ArrowDown"}, {22, "KeyS"}, {93, "Numpad5"}, {90, "Numpad2"}}, 0},  // 2 down
    {{{80, "ArrowLeft"}, {20, "KeyQ"}, {92, "Numpad4"}}, 0},                   // 3 left
    {{{10, "KeyG"}, {40, "Enter"}, {88, "NumpadEnter"}}, 0},                   // 4 action
    {{{11, "KeyH"}}, MOUSE_BUTTON_LEFT},                                       // 5 fire
    {{{13, "KeyJ"}}, 0},                                                       // 6 switch
    {{{44, "Space"}}, 0},                                                      // 7 jump
    {{{4, "KeyA"}, {95, "Numpad7"}}, 0},                                       // 8 strafe left
    {{{7, "KeyD"}, {97, "Numpad9"}}, 0},                                       // 9 strafe right
    {{{43, "Tab"}}, 0},                                                        // 10 map
    {{}, MOUSE_BUTTON_RIGHT},                                                  // 11 free look
    {{}, 0},              // 12 next weapon (wheel up)
    {{}, 0},              // 13 previous weapon (wheel down)
    {{{27, "KeyX"}}, 0},  // 14 menu
};

}  // namespace

int8_t mapAbstractKey(const uint8_t *keyboardState, uint8_t mouseButtons, int8_t *wheel,
                      uint8_t key) {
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
  for (const PhysicalKey &p : k.keys)
    if (p.usage != 0 && keyboardState[p.usage]) return 1;
  // The right button answers with its own bit (4); the core only tests nonzero.
  return int8_t(mouseButtons & k.mouseButton);
}

int8_t addWheelEvent(int8_t wheel, int32_t y) {
  // Wrap explicitly: the count is 8 bits wide.
  if (y > 0) return int8_t(uint8_t(wheel) + 1u);
  if (y < 0) return int8_t(uint8_t(wheel) - 1u);
  return wheel;
}

uint8_t keyUsageFromCode(const char *code) {
  for (const KeySources &k : keyTable)
    for (const PhysicalKey &p : k.keys)
      if (p.usage != 0 && strcmp(p.code, code) == 0) return p.usage;
  return 0;
}
