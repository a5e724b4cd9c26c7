// The browser side of the front-end contract: screen, clock, keys, mouse and
// sound.
#include "main_web/web_frontend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "content/palette.h"
#include "frontend_common/keys.h"
#include "game/frontend.h"
#include "game/frontend_loop.h"

uint32_t webScreen[KRN_SCREEN_PIXELS];
// The picture the canvas shows now, to leave out a frame that did not change.
static uint32_t shownScreen[KRN_SCREEN_PIXELS];
uint8_t webKeyboardState[256];
uint8_t webMouseButtonState = 0;
int8_t webMouseWheelState = 0;
int32_t webMouseMoveX = 0, webMouseMoveY = 0;
bool webPointerLocked = false;
int32_t webTouchLookX = 0, webTouchLookY = 0;
PadKeys webPadKeys{};

namespace {

// Every palette colour as the canvas takes it; filled by webBuildPalette.
uint32_t paletteRGBA[256];

// The game's clock: clockHeldMs while held; while it runs, that plus the
// whole steps of page time since it was let run.
uint32_t clockHeldMs = 0;
bool clockRunning = false;
double clockRunSinceMs = 0;

int16_t clampToInt16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace

void KRN_setPixel(uint16_t x, uint16_t y, uint8_t colorIndex) {
  webScreen[uint32_t(y) * KRN_SCREEN_RESOLUTION_X + x] = paletteRGBA[colorIndex];
}

uint32_t KRN_getTimeMs() {
  // Counted in whole game steps: the core drops what is left below a step
  // each time steps run, so a clock between steps would lose the part of a
  // step in every animation frame and the pace would follow the display's
  // rate. The 32-bit count wraps after 49 days of play.
  if (!clockRunning) return clockHeldMs;
  const uint64_t steps = uint64_t((emscripten_get_now() - clockRunSinceMs) / KRN_MS_PER_FRAME);
  return clockHeldMs + uint32_t(steps * KRN_MS_PER_FRAME);
}

void webRunClock(bool run) {
  if (run == clockRunning) return;
  if (run) {
    clockRunSinceMs = emscripten_get_now();
  } else {
    clockHeldMs = KRN_getTimeMs();  // the part of a step under way is let go
  }
  clockRunning = run;
}

// A page can't block: the next animation frame comes when it is due anyway.
void KRN_sleepMs(uint16_t) {}

int8_t KRN_keyPressed(uint8_t key) {
  const int8_t held = mapAbstractKey(webKeyboardState, webMouseButtonState, &webMouseWheelState, key);
  return held ? held : padKeyPressed(webPadKeys, key, KRN_inputGoesToPlay());
}

void KRN_getMouseOffset(int16_t *x, int16_t *y) {
  // Without the pointer the mouse is not the game's: no movement; touch
  // drags turn without it.
  *x = clampToInt16((webPointerLocked ? webMouseMoveX : 0) + webTouchLookX);
  *y = clampToInt16((webPointerLocked ? webMouseMoveY : 0) + webTouchLookY);
  webMouseMoveX = webMouseMoveY = 0;
  webTouchLookX = webTouchLookY = 0;
  padAddLookOffset(&webPadKeys, x, y);
}

// The mixer runs with the sound output on the browser's audio thread; the
// game's effects and the music switch go there as messages, mixed as they
// arrive from the next sample the output takes.
void KRN_playSound(uint8_t soundIndex, uint8_t volume) {
  webSoundCommand(WEB_SOUND_PLAY, soundIndex, volume);
}

void KRN_enableMusic(uint8_t enable) { webSoundCommand(WEB_SOUND_MUSIC, enable, 0); }

void webReleaseInput() {
  for (uint8_t &k : webKeyboardState) k = 0;
  webMouseButtonState = 0;
  webMouseMoveX = webMouseMoveY = 0;
  webTouchLookX = webTouchLookY = 0;
}

static_assert(KRN_SCREEN_RESOLUTION_X % 2 == 0, "rows compared two pixels at a time");

bool webTakeChangedPicture() {
  // Row by row up to the first row that differs (no early exit inside a row,
  // so the loop stays branch-free); from there on the rest is copied.
  for (uint32_t y = 0; y < KRN_SCREEN_RESOLUTION_Y; ++y) {
    const uint32_t *drawn = &webScreen[y * KRN_SCREEN_RESOLUTION_X];
    const uint32_t *shown = &shownScreen[y * KRN_SCREEN_RESOLUTION_X];
    // Two pixels at a time (memcpy is one 64-bit load each).
    uint64_t differs = 0;
    for (uint32_t x = 0; x < KRN_SCREEN_RESOLUTION_X; x += 2) {
      uint64_t a, b;
      memcpy(&a, &drawn[x], sizeof(a));
      memcpy(&b, &shown[x], sizeof(b));
      differs |= a ^ b;
    }
    if (differs) {
      const uint32_t first = y * KRN_SCREEN_RESOLUTION_X;
      const uint32_t rest = KRN_SCREEN_PIXELS - first;
      memcpy(&shownScreen[first], &webScreen[first], rest * sizeof(uint32_t));
      return true;
    }
  }
  return false;
}

void webBuildPalette() {
  for (int i = 0; i < 256; ++i) {
    const KRN_RGB8 c = KRN_rgb565ToRGB8(paletteRGB565[i]);
    paletteRGBA[i] = 0xFF000000u | uint32_t(c.b) << 16 | uint32_t(c.g) << 8 | c.r;
  }
}
