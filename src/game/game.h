// The game core: game states, fixed-step timing, key counters, settings and
// the one random generator all game logic shares.
#pragma once
#include <cstdint>

#include "content/constants.h"
#include "content/sounds.h"
#include "game/frontend_loop.h"
#include "game/random.h"
#include "glintkit/glintkit.h"

enum : uint8_t {
  KRN_GAME_STATE_MENU = 0,
  KRN_GAME_STATE_PLAYING = 1,
  KRN_GAME_STATE_WIN = 2,
  KRN_GAME_STATE_LOSE = 3,
  KRN_GAME_STATE_INTRO = 4,
  KRN_GAME_STATE_OUTRO = 5,
  KRN_GAME_STATE_MAP = 6,
};

// Bits of KRN_game.settings; the byte starts as 0xFF and is never stored.
enum : uint8_t {
  KRN_SETTINGS_SOUND = 0x01,
  KRN_SETTINGS_MUSIC = 0x02,
  KRN_SETTINGS_SHEAR = 0x04,
  KRN_SETTINGS_FREE_LOOK = 0x08,
};
// The menu cycles the two sound bits and the two look bits as 2-bit values.
constexpr uint8_t KRN_SETTINGS_SOUND_BITS = KRN_SETTINGS_SOUND | KRN_SETTINGS_MUSIC;
constexpr uint8_t KRN_SETTINGS_LOOK_SHIFT = 2;
constexpr uint8_t KRN_SETTINGS_LOOK_BITS = KRN_SETTINGS_SHEAR | KRN_SETTINGS_FREE_LOOK;
constexpr uint8_t KRN_settingsLook(uint8_t settings) {
  return (settings & KRN_SETTINGS_LOOK_BITS) >> KRN_SETTINGS_LOOK_SHIFT;
}

struct KRN_Game {
  uint8_t state;
  uint32_t stateChangeTime;  // frameTime when state was last set
  uint8_t currentRandom;
  uint8_t spriteAnimationFrame;   // +1 every 15 steps, wraps at 256
  uint8_t soundsPlayedThisFrame;  // bit i: sound i played during this step
  GLK_RayConstraints rayConstraints;
  uint8_t keyStates[KRN_KEY_COUNT];  // consecutive held steps, stops at 255
  uint8_t zBuffer[KRN_SCREEN_RESOLUTION_X];
  int8_t backgroundScaleMap[KRN_SCREEN_RESOLUTION_Y];
  uint16_t backgroundScroll;
  uint8_t spriteSamplingPoints[KRN_SCREEN_RESOLUTION_X];  // scratch of one sprite draw
  uint32_t frameTime;        // the game clock when the current steps began
  uint32_t frame;            // game steps run since KRN_init
  uint32_t lastFrameTimeMs;  // the game clock when steps last ran
  uint8_t selectedMenuItem;
  uint8_t selectedLevel;
  uint8_t antiSpam;  // frames until the next frame-rate warning may be printed
  uint8_t settings;
  uint8_t blink;  // 0 or 1, flips every 31 steps
  // Front-end time the game let go (a pause, a stop in a debugger, a clock
  // that jumped): the game clock runs this far behind KRN_getTimeMs. Wraps.
  uint32_t clockLetGoMs;
};

// Most steps one main-loop iteration runs, 256 ms of play. A slow frame is
// caught up in full up to here; beyond, the game lets the time go and goes
// on from where it stood instead of playing the missed minutes at once.
constexpr uint8_t KRN_MAX_CATCH_UP_STEPS = 16;

extern KRN_Game KRN_game;

// One bit per effect in the step's sound mask.
static_assert(KRN_SOUND_COUNT <= 8 * sizeof(KRN_Game::soundsPlayedThisFrame),
              "more effects than bits in soundsPlayedThisFrame");

// Set by the menu's "exit" line; the front end ends the program the way it
// does for Escape once the current iteration has finished (the browser front
// end, which can't end, returns to its start page).
extern uint8_t KRN_quitRequested;

// The game clock: KRN_getTimeMs less the time the game let go.
uint32_t KRN_gameClockMs();
// One step of 16 ms of game time; called only by KRN_runDueSteps (and tests).
void KRN_gameStep();
// Every state change goes through here: it records the time of the change.
void KRN_setGameState(uint8_t state);

uint8_t KRN_keyIsDown(uint8_t key);
uint8_t KRN_keyJustPressed(uint8_t key);
uint8_t KRN_keyRepeated(uint8_t key);
uint16_t KRN_keyRegisters(uint8_t key);

// Entry points of the other game modules that the core dispatches to.
void KRN_gameStepPlaying();         // playing step, ends with the level update
void KRN_gameStepMenu();            // menu logic
void KRN_gameStepLose();            // level update and the sinking camera after death
void KRN_updateLevel();             // doors, projectiles, near checks, monsters
void KRN_fillBackgroundScaleMap();  // sky sampling table of the pixel shading
