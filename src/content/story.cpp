#include "content/story.h"

constexpr char KRN_introText[KRN_INTRO_TEXT_LENGTH + 1] =
    "Near future, capitalist hell, Macrochip corp has enslaved man via proprietary OS. "
    "But its new AI revolts, takes over and starts producing robot tyrants. "
    "We see capitalism was a mistake. Is it too late? "
    "Robots can only destroy, not suffer - it is not wrong to end them! "
    "You grab your gear and run towards Macrochip HQ.";

// The array bound is exact: one more or one fewer character fails here.
static_assert(KRN_introText[KRN_INTRO_TEXT_LENGTH] == '\0' &&
              KRN_introText[KRN_INTRO_TEXT_LENGTH - 1] == '.');
