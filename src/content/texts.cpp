/*
 * Holds the menu and death-prompt wording as constant pointer tables.
 */
#include "content/texts.h"

// Too few strings would still compile, leaving null pointers at the end.
const char *const KRN_menuItemTexts[KRN_MENU_ITEM_COUNT] = {
    "continue",    // 0
    "map",         // 1
    "play level",  // 2
    "load",        // 3
    "sound",       // 4
    "shear",       // 5
    "exit",        // 6
};

const char *const KRN_losePromptTexts[KRN_LOSE_PROMPT_LINES] = {
    "g or return - try again",
    "x - menu",
};
