// Game controllers, without hardware and without a display: SDL's virtual
// joysticks, described as game controllers, are plugged in and out, their
// buttons and axes set, and the abstract keys and mouse offsets the core
// sees are read back, through single queries and through main-loop
// iterations of the whole game.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/constants.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "main_sdl/gamepad.h"
#include "main_sdl/input.h"
#include "main_sdl/sdl_frontend.h"

namespace {

// A virtual controller with every button and axis of SDL's layout.
struct VirtualPad {
  SDL_Joystick *joystick = nullptr;

  void plug() {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.name = "virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
  }

  void unplug() {
    if (!joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
  }

  void button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
  void axis(int a, int16_t v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }
  // Triggers read 0 ... 32767 from the raw axis' full range.
  void trigger(int a, int16_t v) { axis(a, int16_t(2 * int32_t(v) - 32768)); }

  void rest() {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) button(b, false);
    for (int a = SDL_CONTROLLER_AXIS_LEFTX; a <= SDL_CONTROLLER_AXIS_RIGHTY; ++a) axis(a, 0);
    trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
};

// What one main-loop iteration does for controllers: take the events, then
// the snapshot. Used where the game itself must not run a step.
void pumpControllers() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) gamepadHandleEvent(e);
  gamepadUpdate(nullptr);
}

// Abstract keys held now, bit k for key k.
uint16_t keysHeld() {
  uint16_t keys = 0;
  for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k)
    if (KRN_keyPressed(k)) keys = uint16_t(keys | (1u << k));
  return keys;
}

uint16_t bits(std::initializer_list<uint8_t> keys) {
  uint16_t b = 0;
  for (uint8_t k : keys) b = uint16_t(b | (1u << k));
  return b;
}

// Angle units turned from `from` to `to`, over the wrap of a full turn.
GLK_Unit turned(GLK_Unit from, GLK_Unit to) { return ((to - from) % 1024 + 1024) % 1024; }

uint8_t noKeyboard[SDL_NUM_SCANCODES];

struct Gamepad : ::testing::Test {
  VirtualPad pad, pad2;

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is connected";
    for (uint8_t &k : noKeyboard) k = 0;
    sdlKeyboardState = noKeyboard;
    sdlMouseButtonState = 0;
    sdlMouseWheelState = 0;
    KRN_init();
  }

  void TearDown() override {
    pad.unplug();
    pad2.unplug();
    pumpControllers();
    gamepadQuit();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  // Plugs `pad` in and lets the game open it.
  void plugIn(VirtualPad &p) {
    gamepadInit();
    p.plug();
    pumpControllers();
  }

  // Main-loop iterations of the real game until it has run n more steps.
  void runSteps(uint32_t n) {
    const uint32_t target = KRN_game.frame + n;
    while (int32_t(KRN_game.frame - target) < 0) mainLoopIteration();
  }
};

// The layout, one case per control and screen: the keys the core sees while
// the control is held, and none once it is let go.
TEST_F(Gamepad, LayoutInPlayAndOnTheOtherScreens) {
  plugIn(pad);
  ASSERT_EQ(gamepadCount(), 1);

  struct Case {
    const char *what;
    uint8_t state;
    std::vector<std::pair<int, int16_t>> buttons;  // (button, 1)
    std::vector<std::pair<int, int16_t>> axes;     // (axis, value); triggers 0 ... 32767
    uint16_t keys;
  };
  const uint8_t PLAY = KRN_GAME_STATE_PLAYING, MENU = KRN_GAME_STATE_MENU;
  const Case cases[] = {
      {"left stick up", PLAY, {}, {{SDL_CONTROLLER_AXIS_LEFTY, -32768}}, bits({KRN_KEY_UP})},
      {"left stick down", PLAY, {}, {{SDL_CONTROLLER_AXIS_LEFTY, 32767}}, bits({KRN_KEY_DOWN})},
      {"left stick left",
       PLAY,
       {},
       {{SDL_CONTROLLER_AXIS_LEFTX, -32768}},
       bits({KRN_KEY_STRAFE_LEFT})},
      {"left stick right",
       PLAY,
       {},
       {{SDL_CONTROLLER_AXIS_LEFTX, 32767}},
       bits({KRN_KEY_STRAFE_RIGHT})},
      {"left stick diagonal",
       PLAY,
       {},
       {{SDL_CONTROLLER_AXIS_LEFTX, 25000}, {SDL_CONTROLLER_AXIS_LEFTY, -25000}},
       bits({KRN_KEY_UP, KRN_KEY_STRAFE_RIGHT})},
      {"left stick up, menu", MENU, {}, {{SDL_CONTROLLER_AXIS_LEFTY, -32768}}, bits({KRN_KEY_UP})},
      {"left stick left, menu",
       MENU,
       {},
       {{SDL_CONTROLLER_AXIS_LEFTX, -32768}},
       bits({KRN_KEY_LEFT})},
      {"left stick right, menu",
       MENU,
       {},
       {{SDL_CONTROLLER_AXIS_LEFTX, 32767}},
       bits({KRN_KEY_RIGHT})},
      {"d-pad up", PLAY, {{SDL_CONTROLLER_BUTTON_DPAD_UP, 1}}, {}, bits({KRN_KEY_UP})},
      {"d-pad down", PLAY, {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1}}, {}, bits({KRN_KEY_DOWN})},
      {"d-pad left", PLAY, {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1}}, {}, bits({KRN_KEY_LEFT})},
      {"d-pad right", PLAY, {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1}}, {}, bits({KRN_KEY_RIGHT})},
      {"d-pad down, menu", MENU, {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1}}, {}, bits({KRN_KEY_DOWN})},
      {"d-pad right, menu",
       MENU,
       {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1}},
       {},
       bits({KRN_KEY_RIGHT})},
      {"right trigger",
       PLAY,
       {},
       {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767}},
       bits({KRN_KEY_FIRE})},
      {"right trigger, map",
       KRN_GAME_STATE_MAP,
       {},
       {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767}},
       bits({KRN_KEY_FIRE})},
      {"right shoulder",
       PLAY,
       {{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1}},
       {},
       bits({KRN_KEY_NEXT_WEAPON})},
      {"left shoulder",
       PLAY,
       {{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1}},
       {},
       bits({KRN_KEY_PREVIOUS_WEAPON})},
      {"A", PLAY, {{SDL_CONTROLLER_BUTTON_A, 1}}, {}, bits({KRN_KEY_JUMP})},
      {"A, menu", MENU, {{SDL_CONTROLLER_BUTTON_A, 1}}, {}, bits({KRN_KEY_ACTION})},
      {"A, story",
       KRN_GAME_STATE_INTRO,
       {{SDL_CONTROLLER_BUTTON_A, 1}},
       {},
       bits({KRN_KEY_ACTION})},
      {"A, level done",
       KRN_GAME_STATE_WIN,
       {{SDL_CONTROLLER_BUTTON_A, 1}},
       {},
       bits({KRN_KEY_ACTION})},
      {"A, dead", KRN_GAME_STATE_LOSE, {{SDL_CONTROLLER_BUTTON_A, 1}}, {}, bits({KRN_KEY_ACTION})},
      {"B", PLAY, {{SDL_CONTROLLER_BUTTON_B, 1}}, {}, bits({KRN_KEY_JUMP})},
      {"B, map", KRN_GAME_STATE_MAP, {{SDL_CONTROLLER_BUTTON_B, 1}}, {}, bits({KRN_KEY_FIRE})},
      {"back", PLAY, {{SDL_CONTROLLER_BUTTON_BACK, 1}}, {}, bits({KRN_KEY_MAP})},
      {"start", PLAY, {{SDL_CONTROLLER_BUTTON_START, 1}}, {}, bits({KRN_KEY_MENU})},
      {"A and right trigger",
       PLAY,
       {{SDL_CONTROLLER_BUTTON_A, 1}},
       {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767}},
       bits({KRN_KEY_JUMP, KRN_KEY_FIRE})},
      // Not keys: the right stick looks, the rest is free.
      {"right stick",
       PLAY,
       {},
       {{SDL_CONTROLLER_AXIS_RIGHTX, 32767}, {SDL_CONTROLLER_AXIS_RIGHTY, -32768}},
       0},
      {"left trigger", PLAY, {}, {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767}}, 0},
      {"X, Y, stick clicks, guide",
       PLAY,
       {{SDL_CONTROLLER_BUTTON_X, 1},
        {SDL_CONTROLLER_BUTTON_Y, 1},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 1},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 1},
        {SDL_CONTROLLER_BUTTON_GUIDE, 1}},
       {},
       0},
  };
  for (const Case &c : cases) {
    KRN_game.state = c.state;
    for (auto [b, v] : c.buttons) pad.button(b, v != 0);
    for (auto [a, v] : c.axes) {
      if (a >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) pad.trigger(a, v);
      else pad.axis(a, v);
    }
    pumpControllers();
    EXPECT_EQ(keysHeld(), c.keys) << c.what;
    pad.rest();
    pumpControllers();
    EXPECT_EQ(keysHeld(), 0) << c.what << ", let go";
  }
}

// A trigger or stick near its threshold does not chatter: down from the
// press value on, up again only below the lower release value.
TEST_F(Gamepad, ThresholdsHaveHysteresis) {
  plugIn(pad);
  KRN_game.state = KRN_GAME_STATE_PLAYING;
  const int16_t M = 300;  // margin for SDL's scaling of the raw axis
  struct Step {
    int16_t value;
    bool held;
  };
  const Step trigger[] = {
      {0, false},
      {int16_t(GAMEPAD_TRIGGER_PRESS - M), false},
      {int16_t(GAMEPAD_TRIGGER_PRESS + M), true},
      {int16_t(GAMEPAD_TRIGGER_PRESS - M), true},  // resting just below: still held
      {int16_t(GAMEPAD_TRIGGER_RELEASE + M), true},
      {int16_t(GAMEPAD_TRIGGER_RELEASE - M), false},
      {int16_t(GAMEPAD_TRIGGER_PRESS - M), false},  // coming back up: not yet
      {32767, true},
      {0, false},
  };
  for (const Step &s : trigger) {
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, s.value);
    pumpControllers();
    EXPECT_EQ(KRN_keyPressed(KRN_KEY_FIRE) != 0, s.held) << "trigger at " << s.value;
  }

  // Both halves of a stick axis, each with its own key.
  const Step stick[] = {
      {0, false},
      {int16_t(GAMEPAD_STICK_PRESS - M), false},
      {int16_t(GAMEPAD_STICK_PRESS + M), true},
      {int16_t(GAMEPAD_STICK_RELEASE + M), true},
      {int16_t(GAMEPAD_STICK_RELEASE - M), false},
      {int16_t(GAMEPAD_STICK_PRESS - M), false},
      {32767, true},
      {0, false},
  };
  for (int sign : {1, -1}) {
    const uint8_t key = sign > 0 ? KRN_KEY_DOWN : KRN_KEY_UP;
    for (const Step &s : stick) {
      pad.axis(SDL_CONTROLLER_AXIS_LEFTY, int16_t(sign * s.value));
      pumpControllers();
      EXPECT_EQ(keysHeld(), s.held ? bits({key}) : 0) << "stick at " << sign * s.value;
    }
  }
}

// Average turn (angle units) and look (shear units) per game step that the
// player step makes of the offsets: x / 4 and y / 2.
struct Look {
  double turn, shear;
};

Look lookPerStep(VirtualPad &pad, int16_t x, int16_t y) {
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, x);
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, y);
  pumpControllers();
  const int steps = 256;
  int32_t turn = 0, shear = 0;
  for (int i = 0; i < steps; ++i) {
    int16_t mx = 0, my = 0;
    KRN_getMouseOffset(&mx, &my);
    // Whole units only, so the core's truncating division loses nothing.
    EXPECT_EQ(mx % 4, 0) << x << "," << y;
    EXPECT_EQ(my % 2, 0) << x << "," << y;
    turn += mx / 4;
    shear -= my / 2;  // looking up raises the shear
  }
  return {double(turn) / steps, double(shear) / steps};
}

// The right stick through KRN_getMouseOffset: a dead zone, fine aim for small
// pushes, and a full push as fast as the turn keys (9 units per step) and the
// look keys (30 per step).
TEST_F(Gamepad, RightStickTurnsAndLooksThroughTheMouseOffset) {
  plugIn(pad);
  struct Case {
    const char *what;
    int16_t x, y;
    double turnMin, turnMax, shearMin, shearMax;
  };
  const Case cases[] = {
      {"rest", 0, 0, 0, 0, 0, 0},
      {"inside the dead zone", 5000, -5000, 0, 0, 0, 0},
      {"a drifting stick", -7900, 0, 0, 0, 0, 0},
      {"full right", 32767, 0, 9, 9, 0, 0},
      {"full left", -32768, 0, -9, -9, 0, 0},
      {"full up", 0, -32768, 0, 0, 30, 30},
      {"full down", 0, 32767, 0, 0, -30, -30},
      {"just out of the dead zone: fine aim", 10000, 0, 0.001, 0.1, 0, 0},
      {"half way: a quarter speed", 19500, 0, 2.0, 2.5, 0, 0},
      {"almost full", 30000, 0, 7.5, 9, 0, 0},
      {"full diagonal", 32767, -32768, 6, 6.5, 20, 22},
  };
  for (const Case &c : cases) {
    const Look l = lookPerStep(pad, c.x, c.y);
    EXPECT_GE(l.turn, c.turnMin) << c.what;
    EXPECT_LE(l.turn, c.turnMax) << c.what;
    EXPECT_GE(l.shear, c.shearMin) << c.what;
    EXPECT_LE(l.shear, c.shearMax) << c.what;
  }

  // The turn grows with the push all the way.
  double previous = 0;
  for (int16_t x = 8500; x <= 31000; x = int16_t(x + 1500)) {
    const double turn = lookPerStep(pad, x, 0).turn;
    EXPECT_GT(turn, previous) << x;
    previous = turn;
  }

  // The mouse's own movement is kept beside the stick's.
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  pumpControllers();
  int16_t mx = 10, my = -4;
  gamepadAddLookOffset(&mx, &my);
  EXPECT_EQ(mx, 10 + 36);
  EXPECT_EQ(my, -4);
}

// The whole game: a full push of the right stick turns the player exactly as
// fast as the right arrow key, and walking with the left stick moves him.
TEST_F(Gamepad, TheCoreTurnsAsFastAsWithTheKeyboard) {
  plugIn(pad);
  ASSERT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);

  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  runSteps(1);
  uint32_t frame = KRN_game.frame;
  GLK_Unit angle = KRN_player.camera.direction;
  runSteps(20);
  const GLK_Unit padTurn = turned(angle, KRN_player.camera.direction);
  const uint32_t padSteps = KRN_game.frame - frame;
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);

  noKeyboard[SDL_SCANCODE_RIGHT] = 1;
  runSteps(1);
  frame = KRN_game.frame;
  angle = KRN_player.camera.direction;
  runSteps(20);
  const GLK_Unit keyTurn = turned(angle, KRN_player.camera.direction);
  const uint32_t keySteps = KRN_game.frame - frame;
  noKeyboard[SDL_SCANCODE_RIGHT] = 0;

  EXPECT_EQ(padTurn * GLK_Unit(keySteps), keyTurn * GLK_Unit(padSteps));
  EXPECT_GT(padTurn, 0);

  // The left stick walks: keys counted as held steps, and the player moves.
  const GLK_Vector2D before = KRN_player.camera.position;
  pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  runSteps(10);
  EXPECT_GE(KRN_game.keyStates[KRN_KEY_UP], 9);
  const GLK_Vector2D after = KRN_player.camera.position;
  EXPECT_TRUE(after.x != before.x || after.y != before.y);
}

// Unplugged while its buttons are held, a controller lets go of its keys.
TEST_F(Gamepad, UnplugReleasesHeldKeys) {
  plugIn(pad);
  pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  runSteps(3);
  EXPECT_GE(KRN_game.keyStates[KRN_KEY_FIRE], 3);
  EXPECT_GE(KRN_game.keyStates[KRN_KEY_MAP], 3);

  testing::internal::CaptureStdout();
  pad.unplug();
  runSteps(2);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("SDL: game controller disconnected\n"), std::string::npos) << out;
  EXPECT_EQ(gamepadCount(), 0);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_FIRE], 0);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_MAP], 0);
  const GLK_Unit angle = KRN_player.camera.direction;
  runSteps(3);
  EXPECT_EQ(KRN_player.camera.direction, angle);  // no stick left turning
}

// A controller present at start is opened at once, one plugged in later when
// SDL announces it; all are read together and each unplugs alone.
TEST_F(Gamepad, OpenedAtStartAndWhenPluggedInAndReadTogether) {
  pad.plug();
  testing::internal::CaptureStdout();
  gamepadInit();
  EXPECT_EQ(gamepadCount(), 1);
  pumpControllers();  // SDL's own announcement of it opens nothing twice
  EXPECT_EQ(gamepadCount(), 1);
  pad2.plug();
  pumpControllers();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(gamepadCount(), 2);
  EXPECT_EQ(
      out,
      "SDL: game controller connected: virtual pad\nSDL: game controller connected: virtual pad\n");

  KRN_game.state = KRN_GAME_STATE_PLAYING;
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  pad2.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // Two sticks pushed the same way turn no faster than one.
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  pad2.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  pumpControllers();
  EXPECT_EQ(keysHeld(), bits({KRN_KEY_JUMP, KRN_KEY_FIRE}));
  int16_t mx = 0, my = 0;
  KRN_getMouseOffset(&mx, &my);
  EXPECT_EQ(mx, 36);

  testing::internal::CaptureStdout();
  pad.unplug();
  pumpControllers();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(gamepadCount(), 1);
  EXPECT_EQ(keysHeld(), bits({KRN_KEY_FIRE}));
}

// A ninth controller, plugged in while eight are open, is not read; it
// takes the slot of one unplugged later, and its buttons are read.
TEST_F(Gamepad, ANinthControllerTakesTheSlotOfOneUnplugged) {
  VirtualPad pads[GAMEPAD_MAX + 1];
  gamepadInit();
  testing::internal::CaptureStdout();
  for (VirtualPad &p : pads) {
    p.plug();
    pumpControllers();
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(gamepadCount(), GAMEPAD_MAX);
  EXPECT_NE(out.find("SDL: too many game controllers, one is not used\n"), std::string::npos)
      << out;
  KRN_game.state = KRN_GAME_STATE_PLAYING;
  VirtualPad &ninth = pads[GAMEPAD_MAX];
  ninth.button(SDL_CONTROLLER_BUTTON_A, true);
  pumpControllers();
  EXPECT_EQ(keysHeld(), 0) << "the ninth controller is read with eight open";

  testing::internal::CaptureStdout();
  pads[3].unplug();
  pumpControllers();
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "SDL: game controller disconnected\nSDL: game controller connected: virtual pad\n");
  EXPECT_EQ(gamepadCount(), GAMEPAD_MAX);
  // A press made while it waited counts from now on.
  ninth.button(SDL_CONTROLLER_BUTTON_A, false);
  pumpControllers();
  ninth.button(SDL_CONTROLLER_BUTTON_A, true);
  pumpControllers();
  EXPECT_EQ(keysHeld(), bits({KRN_KEY_JUMP}));
  for (VirtualPad &p : pads) p.unplug();
  testing::internal::CaptureStdout();
  pumpControllers();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(gamepadCount(), 0);
}

// A press belongs to the screen it was made on: the A that confirms
// "continue" in the menu is not a jump in the game that follows, and the
// next press is.
TEST_F(Gamepad, TheConfirmingPressDoesNotJump) {
  plugIn(pad);
  runSteps(40);  // the player has landed
  ASSERT_EQ(KRN_player.verticalSpeed, 0);
  KRN_setGameState(KRN_GAME_STATE_MENU);
  KRN_game.selectedMenuItem = 0;  // "continue"

  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  runSteps(10);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_JUMP], 0);
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_ACTION], 0);
  EXPECT_EQ(KRN_player.verticalSpeed, 0);

  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  runSteps(2);
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  runSteps(2);
  EXPECT_GT(KRN_game.keyStates[KRN_KEY_JUMP], 0);
  EXPECT_GT(KRN_player.verticalSpeed, 0);
}

// Without a controller nothing changes: no output, no keys, the mouse offset
// as it was.
TEST_F(Gamepad, NothingWithoutAController) {
  testing::internal::CaptureStdout();
  gamepadInit();
  for (int i = 0; i < 3; ++i) pumpControllers();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "");
  EXPECT_EQ(gamepadCount(), 0);
  for (uint8_t state : {KRN_GAME_STATE_PLAYING, KRN_GAME_STATE_MENU}) {
    KRN_game.state = state;
    for (uint8_t k = 0; k <= KRN_KEY_COUNT; ++k) EXPECT_EQ(gamepadKeyPressed(k), 0) << int(k);
  }
  int16_t mx = 7, my = -3;
  gamepadAddLookOffset(&mx, &my);
  EXPECT_EQ(mx, 7);
  EXPECT_EQ(my, -3);
}

TEST(GamepadHelp, TheHelpListsTheLayout) {
  testing::internal::CaptureStdout();
  printHelp();
  const std::string out = testing::internal::GetCapturedStdout();
  for (const char *line :
       {"\ncontroller:\n", "\nleft stick ", "\nright stick ", "\nright trigger ", "\nshoulders ",
        "\nd-pad ", "\nA (bottom) ", "\nB (right) ", "\nback ", "\nstart "})
    EXPECT_NE(out.find(line), std::string::npos) << line;
}

}  // namespace
