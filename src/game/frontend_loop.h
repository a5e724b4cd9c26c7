// The core as a front end drives it. frontend.h holds the seven functions by
// which the core reaches the platform; this header holds everything a front
// end may ask of the core. No front end reads the game's records
// (KRN_game, KRN_player, KRN_currentLevel): their layout is the core's own.
//
// The loop a front end drives:
//   1. once, after its window exists: KRN_init(), then open the audio device;
//   2. each iteration: gather input (answered later through KRN_keyPressed
//      and KRN_getMouseOffset), call KRN_mainLoopBody(), and present the
//      screen only when KRN_lastIterationDrew(); a front end whose loop never
//      sleeps (the browser's animation frames) calls KRN_runDueSteps() and,
//      when it ran any, KRN_draw() itself;
//   3. on the audio thread, the device's callback drains the effect ring and
//      the music through frontend_common/mixer.h;
//   4. stop when KRN_takeQuitRequest() answers nonzero (the menu's "exit").
#pragma once
#include <cstdint>

#include "game/game.h"

// Nonzero when the last KRN_mainLoopBody drew a new picture; 0 when it only
// slept. Presenting an unchanged screen would cost more than drawing it.
uint8_t KRN_lastIterationDrew();

// Nonzero once after the menu's "exit" was chosen; the request is cleared
// by the call, so a front end that can't end (the browser) can start again.
uint8_t KRN_takeQuitRequest();

// Nonzero while the player is playing: controls have their in-play roles.
// Otherwise a screen (menu, story, map, level done, after death) has them.
uint8_t KRN_inputGoesToPlay();

// Game steps run since start; for a front end's own statistics only.
uint32_t KRN_stepsRun();

// The player step turns by the mouse's x offset divided by this and looks by
// its y offset divided by the second: a front end that turns the view from
// another control (a stick, a touch drag) sends its turn in these units.
constexpr int32_t KRN_MOUSE_UNITS_PER_TURN_UNIT = 4;
constexpr int32_t KRN_MOUSE_UNITS_PER_SHEAR_UNIT = 2;
