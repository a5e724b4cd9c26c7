// The browser front end: globals, the page's JavaScript side and the start
// and stop of play.
//
// Everything here runs on the browser's main thread: input events and
// animation frames take turns, so nothing needs a lock. The sound's mixer
// runs apart, on the browser's audio thread in a module of its own (sound/),
// and shares no memory with the game: effects reach it as messages.
#pragma once
#include <cstdint>

#include "content/constants.h"
#include "frontend_common/gamepad_layout.h"

// The picture as the canvas takes it: one RGBA pixel per uint32_t, index
// y * 800 + x, bytes in memory red, green, blue, alpha.
extern uint32_t webScreen[KRN_SCREEN_PIXELS];
// Keyboard state indexed by USB HID usage, nonzero while down.
extern uint8_t webKeyboardState[256];
extern uint8_t webMouseButtonState;  // MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT while held and locked
extern int8_t webMouseWheelState;    // wheel notches not yet consumed
// Pointer movement summed since the last KRN_getMouseOffset, while locked.
extern int32_t webMouseMoveX, webMouseMoveY;
extern bool webPointerLocked;
// Turn and look of touch drags summed since the last KRN_getMouseOffset, in
// the mouse's units; counted without the pointer.
extern int32_t webTouchLookX, webTouchLookY;
// The controllers (the Gamepad API's and the touch controls') as the shared
// layout read them at the last animation frame.
extern PadKeys webPadKeys;

// Widens the palette into the canvas's RGBA, as the screenshots widen it.
void webBuildPalette();

// Whether the picture drawn into webScreen differs from the one the canvas
// shows; if so it is taken as the one shown. A frame that changed nothing is
// not handed to the canvas again: the browser's copy and compositing of it
// cost more than the game's drawing.
bool webTakeChangedPicture();

// Forgets every held key and button and the summed movement: on losing focus
// or the pointer, a key released meanwhile must not stay held.
void webReleaseInput();

// The game's clock runs (true) or is held where it stands (false): paused, on
// the cover and behind a hidden tab no game time passes, so going on runs no
// burst of catch-up steps.
void webRunClock(bool run);

// The sound output's commands (webSoundCommand).
enum : int { WEB_SOUND_PLAY = 0, WEB_SOUND_MUSIC = 1, WEB_SOUND_CLEAR = 2 };

// The page (web_library.js).
extern "C" {
void webPresent(const uint32_t *rgba);  // copies the 800 x 600 picture to the canvas
void webAudioStart();  // creates or resumes the 8000 Hz output, ramped up; only in an input event
void webAudioStop();   // ramps the output down and suspends it
void webSoundCommand(int kind, int a, int b);  // WEB_SOUND_*: effect a at volume b; music a
void webShowCover(int show);  // the "click to play" cover over the canvas
void webShowPaused(int show);  // the "paused" overlay over the last picture
int webPageReady();           // the page can start; nonzero: a click on the cover came meanwhile
void webTakePointer();        // pointer lock for mouse look, retried while the browser refuses
void webToggleFullscreen();   // the picture fills the screen, or no longer
void webToggleMute();         // the page's sound off or on again
int webTouchSeen();           // nonzero once the page has seen a touch
int webGamepadSeen();         // nonzero once the browser has shown the page a controller
void webNoteController();     // a line on the page: a controller it can't read
}
