// Program entry of the browser front end: the page's events, the animation
// frame loop, and play started from the cover and ended by the menu's exit.
//
// The page opens with the start of the game drawn under a "click to play"
// cover. A click on it (or a key the game reads) starts a fresh game and the
// sound, which a browser allows only in answer to input; a click on the
// canvas takes the pointer for mouse look. Escape gives the pointer back (a
// page can't quit); the menu's exit returns to the cover.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "frontend_common/keys.h"
#include "frontend_common/mixer.h"
#include "game/frontend_loop.h"
#include "main_web/web_frontend.h"

namespace {

constexpr const char *CANVAS = "#canvas";
constexpr const char *COVER = "#cover";

bool playing = false;

// Time spent in drawn frames, for the page's own measurement: the core's
// steps and drawing, and the copy to the canvas.
double coreMs = 0, presentMs = 0;
uint32_t drawnFrames = 0;

void presentFirstPicture() {
  KRN_init();
  KRN_draw();
  webPresent(webScreen);
}

void startPlay() {
  webAudioStart();  // also on later input: a page may only start sound from input
  if (playing) return;
  playing = true;
  webReleaseInput();
  clearAudio();
  KRN_init();  // a fresh game, its clock from now
  webShowCover(0);
}

void stopPlay() {
  playing = false;
  webReleaseInput();
  emscripten_exit_pointerlock();
  webAudioStop();
  webShowCover(1);
}

EM_BOOL onFrame(double, void *) {
  if (!playing) return EM_TRUE;
  const double start = emscripten_get_now();
  // The steps due since the last ones, then a new picture when any ran; the
  // browser calls again at its next animation frame, so nothing sleeps.
  if (KRN_runDueSteps() > 0) {
    KRN_draw();
    const double drawn = emscripten_get_now();
    webPresent(webScreen);
    coreMs += drawn - start;
    presentMs += emscripten_get_now() - drawn;
    drawnFrames++;
  }
  if (KRN_takeQuitRequest()) stopPlay();
  return EM_TRUE;
}

// The browser's own use of these keys (focus moves, scrolling) would fight
// the game's.
bool isBrowserKey(const char *code) {
  return !strcmp(code, "Tab") || !strcmp(code, "Space") || !strncmp(code, "Arrow", 5);
}

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent *e, void *) {
  const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
  if (!strcmp(e->code, "Escape")) {
    if (down) emscripten_exit_pointerlock();
    return EM_FALSE;
  }
  const uint8_t usage = keyUsageFromCode(e->code);
  if (usage != 0) {
    if (down && !e->repeat) startPlay();
    webKeyboardState[usage] = down && playing;
  }
  return isBrowserKey(e->code);
}

// DOM button numbers (0 left, 2 right) as the game's button bits.
uint8_t buttonBit(unsigned short button) {
  return button == 0 ? MOUSE_BUTTON_LEFT : button == 2 ? MOUSE_BUTTON_RIGHT : 0;
}

EM_BOOL onCanvasMouseDown(int, const EmscriptenMouseEvent *e, void *) {
  if (!playing) return EM_FALSE;
  webAudioStart();
  // The click that takes the pointer does not also fire.
  if (!webPointerLocked) {
    emscripten_request_pointerlock(CANVAS, EM_TRUE);
    return EM_TRUE;
  }
  webMouseButtonState |= buttonBit(e->button);
  return EM_TRUE;
}

EM_BOOL onMouseUp(int, const EmscriptenMouseEvent *e, void *) {
  webMouseButtonState &= uint8_t(~buttonBit(e->button));
  return EM_FALSE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent *e, void *) {
  if (!webPointerLocked) return EM_FALSE;
  webMouseMoveX += int32_t(e->movementX);
  webMouseMoveY += int32_t(e->movementY);
  return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent *e, void *) {
  if (!playing) return EM_FALSE;
  // The page's wheel counts down as positive; the game's up.
  const int32_t up = e->deltaY < 0 ? 1 : e->deltaY > 0 ? -1 : 0;
  webMouseWheelState = addWheelEvent(webMouseWheelState, up);
  return EM_TRUE;  // no page scrolling while playing
}

EM_BOOL onCoverClick(int, const EmscriptenMouseEvent *, void *) {
  startPlay();
  emscripten_request_pointerlock(CANVAS, EM_TRUE);
  return EM_TRUE;
}

EM_BOOL onPointerLockChange(int, const EmscriptenPointerlockChangeEvent *e, void *) {
  webPointerLocked = e->isActive && !strcmp(e->id, "canvas");
  // Movement and buttons from before the change are not the game's.
  webMouseButtonState = 0;
  webMouseMoveX = webMouseMoveY = 0;
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent *, void *) {
  webReleaseInput();
  return EM_FALSE;
}

// A hidden page gets no animation frames, so the game stands still; its
// sound stops with it and comes back with the page.
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent *e, void *) {
  webReleaseInput();
  if (e->hidden) webAudioStop();
  else if (playing) webAudioStart();
  return EM_FALSE;
}

}  // namespace

// The page's own measurement since it started, for a developer's console and
// the browser test: 0 average ms per drawn frame in the core, 1 the same to
// the canvas, 2 game steps run, 3 frames drawn.
extern "C" EMSCRIPTEN_KEEPALIVE double webFrameStats(int what) {
  switch (what) {
    case 0: return drawnFrames ? coreMs / drawnFrames : 0;
    case 1: return drawnFrames ? presentMs / drawnFrames : 0;
    case 2: return KRN_stepsRun();
    default: return drawnFrames;
  }
}

int main() {
  webBuildPalette();
  presentFirstPicture();

  const char *win = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const char *doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  emscripten_set_keydown_callback(win, nullptr, EM_TRUE, onKey);
  emscripten_set_keyup_callback(win, nullptr, EM_TRUE, onKey);
  emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, onCanvasMouseDown);
  emscripten_set_mouseup_callback(doc, nullptr, EM_TRUE, onMouseUp);
  emscripten_set_mousemove_callback(doc, nullptr, EM_TRUE, onMouseMove);
  emscripten_set_wheel_callback(CANVAS, nullptr, EM_TRUE, onWheel);
  emscripten_set_click_callback(COVER, nullptr, EM_TRUE, onCoverClick);
  emscripten_set_pointerlockchange_callback(doc, nullptr, EM_TRUE, onPointerLockChange);
  emscripten_set_blur_callback(win, nullptr, EM_TRUE, onBlur);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibilityChange);

  emscripten_request_animation_frame_loop(onFrame, nullptr);
  return 0;
}
