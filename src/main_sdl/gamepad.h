// Game controllers of the SDL2 front end: a second source of the same abstract
// keys and mouse offset the keyboard and mouse give, so the core sees nothing
// new. Every connected controller is read; their controls add up.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

// Most controllers open at once; one plugged in beyond them waits until one
// of them is unplugged.
constexpr int GAMEPAD_MAX = 8;

// The layout, its thresholds (GAMEPAD_STICK_PRESS ...) and the look curve
// are the shared ones.
#include "frontend_common/gamepad_layout.h"

// Brings up SDL's controller subsystem and opens every controller already
// connected. Called once at start-up, after the window exists. Prints only
// when it fails or a controller is found.
void gamepadInit();

// Opens a controller on SDL_CONTROLLERDEVICEADDED and closes it on
// SDL_CONTROLLERDEVICEREMOVED, then opens a connected one that found no
// free slot before; other events are not looked at. Called for
// every event the main loop takes.
void gamepadHandleEvent(const SDL_Event &event);

// Snapshot of every open controller's controls, once per main-loop iteration
// after the events are taken. While `window` exists without input focus the
// controllers read as released, as the keyboard does. Returns at once when no
// controller is open.
void gamepadUpdate(SDL_Window *window);

// Nonzero while a controller holds abstract key `key` (0 ... 14) in the
// current game state; 0 for unknown keys and without controllers.
int8_t gamepadKeyPressed(uint8_t key);

// Adds the right stick's turn and look of one game step to a mouse offset
// (*x, *y), in the mouse's units. Called once per KRN_getMouseOffset.
void gamepadAddLookOffset(int16_t *x, int16_t *y);

// Look speed of one stick position, per axis, 0 ... GAMEPAD_LOOK_ONE in size:
// the dead zone and response curve.
void gamepadLookSpeed(int16_t stickX, int16_t stickY, int32_t *speedX, int32_t *speedY);

// Number of open controllers.
int gamepadCount();

// Closes every open controller, silently, and the subsystem gamepadInit
// brought up; called once at shutdown.
void gamepadQuit();

// The controller layout for the help text, one line per control.
void gamepadPrintHelp();
