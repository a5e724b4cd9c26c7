// Front-end contract answered from memory, for tests, tools and benchmarks.
#include "headless/headless.h"

#include <cstring>

#include "content/palette.h"
#include "game/frontend.h"
#include "game/game.h"

// The KRN_ functions the game calls take their input from these globals and leave their output in
// them. A driver sets keys, wheel or mouse, calls HL_step, then looks at the screen, sounds and
// counters. Sleeping is only added up and doesn't move the clock.
uint16_t HL_screen[KRN_SCREEN_PIXELS];
uint32_t HL_outOfBoundsWrites;
uint32_t HL_timeMs;
uint32_t HL_sleptMs;
uint8_t HL_keys[KRN_KEY_COUNT];
int8_t HL_wheel;
int16_t HL_mouseX, HL_mouseY;
HL_SoundCall HL_soundCalls[HL_MAX_SOUND_CALLS];
uint32_t HL_soundCallCount;
uint8_t HL_music;
uint32_t HL_musicCallCount;

void HL_reset() {
  memset(HL_screen, 0, sizeof(HL_screen));
  HL_outOfBoundsWrites = 0;
  HL_timeMs = 0;
  HL_sleptMs = 0;
  memset(HL_keys, 0, sizeof(HL_keys));
  HL_wheel = 0;
  HL_mouseX = HL_mouseY = 0;
  // Old entries stay in HL_soundCalls; the zero count is what makes them void.
  HL_soundCallCount = 0;
  HL_music = 0;
  HL_musicCallCount = 0;
  KRN_quitRequested = 0;
}

uint32_t HL_step(bool draw, uint32_t ms) {
  // The clock moves first, so steps that ms makes due run in this same call.
  HL_timeMs += ms;
  if (!draw) return KRN_runDueSteps();
  const uint32_t before = KRN_game.frame;
  KRN_mainLoopBody();
  return KRN_game.frame - before;
}

uint64_t HL_screenHash() {
  uint64_t h = 14695981039346656037ull;
  for (uint16_t p : HL_screen) {
    // Low byte first, whatever the machine's byte order, so hashes compare across machines.
    h = (h ^ (p & 0xFF)) * 1099511628211ull;
    h = (h ^ (p >> 8)) * 1099511628211ull;
  }
  return h;
}

void KRN_setPixel(uint16_t x, uint16_t y, uint8_t colorIndex) {
  // The core promises in-bounds pixels; the soak tests check that promise.
  if (x >= KRN_SCREEN_RESOLUTION_X || y >= KRN_SCREEN_RESOLUTION_Y) {
    HL_outOfBoundsWrites++;
    return;
  }
  HL_screen[uint32_t(y) * KRN_SCREEN_RESOLUTION_X + x] = paletteRGB565[colorIndex];
}

uint32_t KRN_getTimeMs() { return HL_timeMs; }

void KRN_sleepMs(uint16_t timeMs) { HL_sleptMs += timeMs; }

int8_t KRN_keyPressed(uint8_t key) {
  // The wheel keys consume one notch per nonzero answer, as on the real front end.
  if (key == KRN_KEY_NEXT_WEAPON && HL_wheel > 0) {
    HL_wheel--;
    return 1;
  }
  if (key == KRN_KEY_PREVIOUS_WEAPON && HL_wheel < 0) {
    HL_wheel++;
    return 1;
  }
  // With no notch pending, the wheel keys are answered from HL_keys like the others.
  if (key >= KRN_KEY_COUNT) return 0;
  return HL_keys[key] ? 1 : 0;
}

void KRN_getMouseOffset(int16_t *x, int16_t *y) {
  *x = HL_mouseX;
  *y = HL_mouseY;
  HL_mouseX = HL_mouseY = 0;
}

void KRN_playSound(uint8_t soundIndex, uint8_t volume) {
  if (HL_soundCallCount < HL_MAX_SOUND_CALLS)
    HL_soundCalls[HL_soundCallCount] = {soundIndex, volume};
  // Counts on past the array: after 5000 calls only 4096 are recorded, so readers must cap the
  // index.
  HL_soundCallCount++;
}

void KRN_enableMusic(uint8_t enable) {
  HL_music = enable;
  HL_musicCallCount++;
}
