// The headless front end: the null platform. It answers the front-end
// contract from plain globals that tests, tools and benchmarks set, keeps the
// screen in memory and records every sound call instead of playing it.
#pragma once
#include <cstdint>

#include "content/constants.h"

extern uint16_t HL_screen[KRN_SCREEN_PIXELS];  // RGB565, index y * 800 + x
extern uint32_t HL_outOfBoundsWrites;          // KRN_setPixel calls outside the screen
extern uint32_t HL_timeMs;                     // the virtual clock KRN_getTimeMs returns
extern uint32_t HL_sleptMs;                    // sum of all KRN_sleepMs arguments
extern uint8_t HL_keys[KRN_KEY_COUNT];         // nonzero: abstract key held
extern int8_t HL_wheel;                        // pending wheel notches, + up, - down
extern int16_t HL_mouseX, HL_mouseY;           // offset the next KRN_getMouseOffset returns

struct HL_SoundCall {
  uint8_t soundIndex;
  uint8_t volume;
};
constexpr uint32_t HL_MAX_SOUND_CALLS = 4096;
extern HL_SoundCall HL_soundCalls[HL_MAX_SOUND_CALLS];  // the first calls, in order
extern uint32_t HL_soundCallCount;                      // all calls, also past the record
extern uint8_t HL_music;                                // last KRN_enableMusic value
extern uint32_t HL_musicCallCount;

// Clears every global above; the clock starts at 0.
void HL_reset();
// The one way drivers step the game: moves the clock on by ms (one step by
// default) and runs the steps then due, as a main-loop iteration does; with
// draw, through KRN_mainLoopBody, which also draws a frame after them (or
// sleeps when none was due). Returns the number of steps run.
uint32_t HL_step(bool draw = true, uint32_t ms = KRN_MS_PER_FRAME);
// HL_reset and KRN_init, then, when level >= 0, sets that level up and plays
// it, and when squareX >= 0 puts the player on the centre of that square
// looking at angle. Runs no step.
void HL_startGame(int level = -1, int squareX = -1, int squareY = -1, int angle = 0);
// FNV-1a hash of the screen, for comparing frames.
uint64_t HL_screenHash();

// PNG writers (uncompressed, no dependencies); false when the file can't be written.
bool HL_writePNG(const char *path);
bool HL_writePngRGB565(const char *path, const uint16_t *pixels, int width, int height);
bool HL_writePngRGB888(const char *path, const uint8_t *rgb, int width, int height);
bool HL_writePngRGBA8888(const char *path, const uint8_t *rgba, int width, int height);
