// Texts of the menu lines, indexed by menu item (continue ... exit), and the
// prompt after death.
#pragma once
#include <cstdint>

constexpr uint8_t KRN_MENU_ITEM_COUNT = 7;
extern const char *const KRN_menuItemTexts[KRN_MENU_ITEM_COUNT];

// Shown once the view has sunk after the player's death: what the keys do.
// It names the front end's keys of the action and menu keys; the font has no
// colon, so the lines are words.
constexpr uint8_t KRN_LOSE_PROMPT_LINES = 2;
extern const char *const KRN_losePromptTexts[KRN_LOSE_PROMPT_LINES];
