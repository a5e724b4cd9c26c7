// The front-end contract: the only ways the game core reaches the platform.
// The core declares these; each front end (SDL2, headless) defines them.
#pragma once
#include <cstdint>

// Stores palette colour colorIndex at (x, y) of the screen. Called for every
// pixel the core draws; the core only passes 0 <= x < 800 and 0 <= y < 600, so
// the front end does no bounds check. Pixels not set keep their old value.
void KRN_setPixel(uint16_t x, uint16_t y, uint8_t colorIndex);

// Milliseconds since the front end started; never decreases while running.
// Read once per main-loop iteration by KRN_runDueSteps and at level set-up.
uint32_t KRN_getTimeMs();

// Sleeps about timeMs milliseconds; called when a frame is not yet due.
void KRN_sleepMs(uint16_t timeMs);

// Nonzero while abstract key `key` (0 ... 14) is held; 0 for unknown keys.
// Called for every key once per game step and for KRN_KEY_MAP once per drawn
// in-game frame. A nonzero answer for a wheel key consumes one wheel notch.
int8_t KRN_keyPressed(uint8_t key);

// Writes the mouse movement since the previous call (pointer position minus
// the window centre) and puts the pointer back. Called once per playing step.
void KRN_getMouseOffset(int16_t *x, int16_t *y);

// Mixes the whole sound effect soundIndex (0 ... 5) into the audio output at
// once; only the upper four bits of volume count. Returns at once. Called only
// through KRN_playGameSound, which applies the sound setting.
void KRN_playSound(uint8_t soundIndex, uint8_t volume);

// Music is mixed into the audio output while enable is nonzero, from the next
// sample the audio device asks for.
void KRN_enableMusic(uint8_t enable);
