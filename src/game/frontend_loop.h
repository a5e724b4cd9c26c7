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

#include "content/constants.h"

// Called once by the front end after its window exists, before audio opens.
void KRN_init();
// Called by the front end once per main-loop iteration: runs the due steps
// and draws one frame, or only sleeps when no step is due.
void KRN_mainLoopBody();
// Reads the clock and runs the steps due since steps last ran, one per whole
// 16 ms and at most the core's KRN_MAX_CATCH_UP_STEPS; returns how many ran. Draws
// nothing: KRN_mainLoopBody draws when any ran; test and tool drivers call it
// (through HL_step) to step without drawing; the browser front end, whose
// loop is the browser's animation frames and never sleeps, calls it and
// draws when any ran.
uint8_t KRN_runDueSteps();
// One frame of whatever the game shows, into the screen through KRN_setPixel.
void KRN_draw();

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

// How far the turn keys turn the view and the look keys tilt it in one step:
// a stick pushed all the way turns and looks as fast as they do.
constexpr int32_t KRN_PLAYER_TURN_UNITS_PER_FRAME = 9;  // angle units (1024 a turn)
constexpr int32_t KRN_CAMERA_SHEAR_STEP = 30;           // pixels of shear
