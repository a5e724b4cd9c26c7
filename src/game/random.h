// The one pseudo-random sequence all game logic shares. Its state is
// KRN_game.currentRandom: set to 0 at start-up and at every level set-up, so a
// level replays the same numbers as long as the same calls come in the same
// order. Drawing is part of the behaviour: never draw for anything else.
#pragma once
#include <cstdint>

// Next number of the sequence: state = state * 13 + 7 (mod 256).
uint8_t KRN_random();
