// Texts of the menu lines, indexed by menu item (continue ... exit).
#pragma once
#include <cstdint>

constexpr uint8_t KRN_MENU_ITEM_COUNT = 7;
extern const char *const KRN_menuItemTexts[KRN_MENU_ITEM_COUNT];
