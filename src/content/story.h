// The story shown before the first level.
#pragma once
#include <cstdint>

constexpr uint16_t KRN_INTRO_TEXT_LENGTH = 317;  // characters, without the NUL
extern const char KRN_introText[KRN_INTRO_TEXT_LENGTH + 1];
