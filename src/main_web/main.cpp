// Program entry of the browser front end: the page's events, the animation
// frame loop, and play started from the cover, paused and ended by the
// menu's exit.
//
// The page opens with the start of the game drawn under a "click to play"
// cover (or "loading…" until the game is ready). A click on it (or a key the
// game reads) starts a fresh game and the sound, which a browser allows only
// in answer to input, and takes the pointer for mouse look. Escape, losing
// focus and a hidden tab pause: the game's clock stands, the sound stops and
// no animation frame runs until a click or a key goes on. The menu's exit
// returns to the cover (a page can't quit).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <cstring>
#include <iterator>

#include "frontend_common/gamepad_layout.h"
#include "frontend_common/keys.h"
#include "game/frontend_loop.h"
#include "main_web/web_frontend.h"

namespace {

constexpr const char *CANVAS = "#canvas";

enum PageState : uint8_t { ON_COVER, PLAYING, PAUSED };
PageState state = ON_COVER;
bool frameLoopRuns = false;

// Time spent in drawn frames, for the page's own measurement: the core's
// steps and drawing, and the copy to the canvas.
double coreMs = 0, presentMs = 0;
uint32_t drawnFrames = 0;

// Controllers: the Gamepad API's, and the touch controls as one more.
constexpr int MAX_PADS = 8;
uint32_t padAxisHeld[MAX_PADS + 1];
PadReading touchPad{};

void presentFirstPicture() {
  KRN_init();
  KRN_draw();
  webTakeChangedPicture();
  webPresent(webScreen);
}

EM_BOOL onFrame(double, void *);

void runFrameLoop() {
  if (frameLoopRuns) return;
  frameLoopRuns = true;
  emscripten_request_animation_frame_loop(onFrame, nullptr);
}

void startPlay() {
  webAudioStart();  // also on later input: a page may only start sound from input
  if (state == PLAYING) return;
  webReleaseInput();
  if (state == ON_COVER) {
    webSoundCommand(WEB_SOUND_CLEAR, 0, 0);
    KRN_init();  // a fresh game, its clock from where it stands
  }
  state = PLAYING;
  webRunClock(true);
  webShowCover(0);
  webShowPaused(0);
  runFrameLoop();
}

void pausePlay() {
  if (state != PLAYING) return;
  state = PAUSED;
  webRunClock(false);
  webReleaseInput();
  emscripten_exit_pointerlock();  // the overlay takes the click that goes on
  webAudioStop();
  webShowPaused(1);
}

void stopPlay() {
  state = ON_COVER;
  webRunClock(false);
  webReleaseInput();
  emscripten_exit_pointerlock();
  webAudioStop();
  // The cover lies over a cleared picture, not the menu's last frame.
  for (uint32_t &p : webScreen) p = 0xFF000000u;
  webTakeChangedPicture();
  webPresent(webScreen);
  webShowCover(1);
}

// The Gamepad API's standard mapping: buttons by their place in the list.
constexpr uint8_t standardButtons[] = {
    PAD_BUTTON_A, PAD_BUTTON_B, PAD_BUTTON_X, PAD_BUTTON_Y, PAD_BUTTON_LEFT_SHOULDER,
    PAD_BUTTON_RIGHT_SHOULDER,
    255,  // left trigger: not in the layout
    255,  // right trigger: read as an axis
    PAD_BUTTON_BACK, PAD_BUTTON_START, PAD_BUTTON_LEFT_STICK, PAD_BUTTON_RIGHT_STICK,
    PAD_BUTTON_DPAD_UP, PAD_BUTTON_DPAD_DOWN, PAD_BUTTON_DPAD_LEFT, PAD_BUTTON_DPAD_RIGHT,
    PAD_BUTTON_GUIDE,
};
constexpr int STANDARD_RIGHT_TRIGGER = 7;

int16_t axisFrom(double v) {
  const double scaled = v * 32767.0;
  return int16_t(scaled < -32768.0 ? -32768 : scaled > 32767.0 ? 32767 : int32_t(scaled));
}

PadReading readGamepad(const EmscriptenGamepadEvent &g) {
  PadReading r{};
  for (int b = 0; b < g.numButtons && b < int(sizeof(standardButtons)); ++b)
    if (standardButtons[b] != 255 && g.digitalButton[b]) r.buttons |= uint16_t(1u << standardButtons[b]);
  if (g.numAxes >= 4) {
    r.leftX = axisFrom(g.axis[0]);
    r.leftY = axisFrom(g.axis[1]);
    r.rightX = axisFrom(g.axis[2]);
    r.rightY = axisFrom(g.axis[3]);
  }
  if (g.numButtons > STANDARD_RIGHT_TRIGGER) r.rightTrigger = axisFrom(g.analogButton[STANDARD_RIGHT_TRIGGER]);
  return r;
}

// Controllers that report their buttons and axes in the standard mapping's
// order without the browser saying so, known by a part of the name it gives
// them (compared without case): XInput pads and Microsoft's (USB vendor
// 045e), whose order the standard mapping was drawn from.
constexpr const char *standardOrderNames[] = {
    "xinput",
    "standard gamepad",
    "vendor: 045e",
    "045e-",
};

bool containsWithoutCase(const char *text, const char *part) {
  for (; *text; ++text) {
    size_t i = 0;
    while (part[i] && text[i] && tolower(uint8_t(text[i])) == part[i]) ++i;
    if (!part[i]) return true;
  }
  return false;
}

// Whether a controller's buttons can be read by their place in the standard
// mapping: the browser says so, or it is one of the known ones with all of
// the standard buttons and sticks.
bool readsAsStandard(const EmscriptenGamepadEvent &g) {
  if (!strcmp(g.mapping, "standard")) return true;
  // All the buttons but the guide, and both sticks.
  if (g.numButtons < int(std::size(standardButtons)) - 1 || g.numAxes < 4) return false;
  for (const char *name : standardOrderNames)
    if (containsWithoutCase(g.id, name)) return true;
  return false;
}

// Controllers already told about (bit by index), so the message comes once.
uint32_t padsNoted = 0;

// Every controller's controls once per animation frame, into webPadKeys.
void readControllers() {
  uint32_t held = 0;
  int32_t lookX = 0, lookY = 0;
  if (webGamepadSeen() && emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
    static EmscriptenGamepadEvent g;
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count && i < MAX_PADS; ++i) {
      if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected) {
        padAxisHeld[i] = 0;
        padsNoted &= ~(1u << i);  // one plugged in again is told about again
        continue;
      }
      if (!readsAsStandard(g)) {
        padAxisHeld[i] = 0;
        if (!(padsNoted & (1u << i))) webNoteController();
        padsNoted |= 1u << i;
        continue;
      }
      const PadReading r = readGamepad(g);
      held |= padHeldControls(r, &padAxisHeld[i]);
      int32_t sx, sy;
      padLookSpeed(r.rightX, r.rightY, &sx, &sy);
      lookX += sx;
      lookY += sy;
    }
  }
  held |= padHeldControls(touchPad, &padAxisHeld[MAX_PADS]);
  padKeysUpdate(&webPadKeys, held, lookX, lookY, KRN_inputGoesToPlay());
}

EM_BOOL onFrame(double, void *) {
  // Nothing runs behind the cover or the pause overlay.
  if (state != PLAYING) {
    frameLoopRuns = false;
    return EM_FALSE;
  }
  const double start = emscripten_get_now();
  readControllers();
  // The steps due since the last ones, then a new picture when any ran; the
  // browser calls again at its next animation frame, so nothing sleeps.
  if (KRN_runDueSteps() > 0) {
    KRN_draw();
    const double drawn = emscripten_get_now();
    if (webTakeChangedPicture()) webPresent(webScreen);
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
    // The browser also gives the pointer and the screen back.
    if (down) pausePlay();
    return EM_FALSE;
  }
  if (down && !e->repeat && !strcmp(e->code, "KeyF")) {
    webToggleFullscreen();
    return EM_TRUE;
  }
  if (down && !e->repeat && !strcmp(e->code, "KeyM")) {
    webToggleMute();
    return EM_TRUE;
  }
  const uint8_t usage = keyUsageFromCode(e->code);
  if (state != PLAYING) {
    // A key goes on from the pause overlay or starts from the cover; it does
    // not act in the game as well.
    if (down && !e->repeat && (usage != 0 || state == PAUSED)) {
      startPlay();
      webTakePointer();
      return usage != 0 && isBrowserKey(e->code);
    }
    return EM_FALSE;
  }
  if (usage != 0) webKeyboardState[usage] = down;
  return usage != 0 && isBrowserKey(e->code);
}

// DOM button numbers (0 left, 2 right) as the game's button bits.
uint8_t buttonBit(unsigned short button) {
  return button == 0 ? MOUSE_BUTTON_LEFT : button == 2 ? MOUSE_BUTTON_RIGHT : 0;
}

EM_BOOL onCanvasMouseDown(int, const EmscriptenMouseEvent *e, void *) {
  if (state != PLAYING) return EM_FALSE;
  webAudioStart();
  // The click that takes the pointer does not also fire; touch screens play
  // without it.
  if (!webPointerLocked) {
    if (!webTouchSeen()) webTakePointer();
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
  if (state != PLAYING) return EM_FALSE;
  // The page's wheel counts down as positive; the game's up.
  const int32_t up = e->deltaY < 0 ? 1 : e->deltaY > 0 ? -1 : 0;
  webMouseWheelState = addWheelEvent(webMouseWheelState, up);
  return EM_TRUE;  // no page scrolling while playing
}

EM_BOOL onPointerLockChange(int, const EmscriptenPointerlockChangeEvent *e, void *) {
  const bool wasLocked = webPointerLocked;
  webPointerLocked = e->isActive && !strcmp(e->id, "canvas");
  // Movement and buttons from before the change are not the game's.
  webMouseButtonState = 0;
  webMouseMoveX = webMouseMoveY = 0;
  // Escape gave the pointer back (the browser may not pass the key on).
  if (wasLocked && !webPointerLocked) pausePlay();
  // A request made before a pause came through late: the overlay needs the
  // pointer to take the click that goes on.
  if (webPointerLocked && state != PLAYING) emscripten_exit_pointerlock();
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent *, void *) {
  pausePlay();
  webReleaseInput();
  return EM_FALSE;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent *e, void *) {
  if (e->hidden) pausePlay();
  webReleaseInput();
  return EM_FALSE;
}

}  // namespace

// A click or tap on the cover or the pause overlay (the page's script).
extern "C" EMSCRIPTEN_KEEPALIVE void webGoOn() {
  startPlay();
  if (!webTouchSeen()) webTakePointer();
}

// The page's pause button, for touch screens without Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void webPause() { pausePlay(); }

// Whether the controls have their in-play roles, for the page's touch
// controls: a tap confirms on the other screens.
extern "C" EMSCRIPTEN_KEEPALIVE int webInputGoesToPlay() { return KRN_inputGoesToPlay(); }

// The touch controls as a controller (the page's script): buttons as
// PAD_BUTTON_* bits and the trigger's bit, the virtual stick on SDL's axis scale.
extern "C" EMSCRIPTEN_KEEPALIVE void webTouchControls(int buttons, int stickX, int stickY) {
  touchPad = padTouchReading(uint32_t(buttons), stickX, stickY);
}

// A touch drag's turn and look in game pixels (the page's script).
extern "C" EMSCRIPTEN_KEEPALIVE void webTouchLook(int dx, int dy) {
  if (state != PLAYING) return;
  // Across half the picture's width about a quarter turn.
  webTouchLookX += dx * 2;
  webTouchLookY += dy * 2;
}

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
  emscripten_set_pointerlockchange_callback(doc, nullptr, EM_TRUE, onPointerLockChange);
  emscripten_set_blur_callback(win, nullptr, EM_TRUE, onBlur);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibilityChange);

  if (webPageReady()) webGoOn();  // the click made while the game loaded
  return 0;
}
