// The game core: fixed 16 ms steps, key counters, game states and the random
// generator.
#include <cstdint>
#include <cstdio>

#include "content/level_format.h"
#include "game/frontend.h"
#include "game/frontend_loop.h"
#include "game/game.h"
#include "game/level_records.h"

KRN_Game KRN_game;
uint8_t KRN_quitRequested = 0;

// Whether the last KRN_mainLoopBody drew, for the front end's present.
static uint8_t lastIterationDrew = 0;

uint8_t KRN_random() {
  KRN_game.currentRandom = uint8_t(KRN_game.currentRandom * 13u + 7u);
  return KRN_game.currentRandom;
}

void KRN_setGameState(uint8_t state) {
  KRN_game.state = state;
  KRN_game.stateChangeTime = KRN_game.frameTime;
}

uint8_t KRN_keyIsDown(uint8_t key) { return KRN_game.keyStates[key] != 0; }

uint8_t KRN_keyJustPressed(uint8_t key) { return KRN_game.keyStates[key] == 1; }

uint8_t KRN_keyRepeated(uint8_t key) {
  return KRN_game.keyStates[key] >= KRN_KEY_REPEAT_DELAY_FRAMES &&
         KRN_game.frame % KRN_KEY_REPEAT_PERIOD_FRAMES == 0;
}

uint16_t KRN_keyRegisters(uint8_t key) { return KRN_keyJustPressed(key) || KRN_keyRepeated(key); }

void KRN_init() {
  puts("initializing game");
  KRN_game.frame = 0;
  KRN_game.currentRandom = 0;
  KRN_game.rayConstraints.maxHits = 10;
  KRN_game.rayConstraints.maxSteps = 30;
  KRN_game.antiSpam = 0;
  KRN_game.settings = 0xFF;
  KRN_enableMusic(1);
  KRN_fillBackgroundScaleMap();
  for (uint8_t &k : KRN_game.keyStates) k = 0;
  KRN_game.backgroundScroll = 0;
  KRN_currentLevel.levelPointer = nullptr;
  KRN_game.clockLetGoMs = 0;
  KRN_game.lastFrameTimeMs = KRN_getTimeMs();
  KRN_game.selectedMenuItem = 0;
  KRN_game.selectedLevel = 0;
  KRN_setAndInitLevel(&KRN_levels[5]);
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
}

void KRN_gameStep() {
  KRN_game.soundsPlayedThisFrame = 0;
  KRN_game.blink = uint8_t((KRN_game.frame / KRN_BLINK_PERIOD_FRAMES) % 2);

  for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k) {
    if (KRN_keyPressed(k)) {
      if (KRN_game.keyStates[k] < 255) KRN_game.keyStates[k]++;
    } else {
      KRN_game.keyStates[k] = 0;
    }
  }

  // Unsigned difference: the level's start step may lie after a wrap.
  if (uint32_t(KRN_currentLevel.frameStart - KRN_game.frame) %
          KRN_SPRITE_ANIMATION_FRAME_DURATION ==
      0)
    KRN_game.spriteAnimationFrame++;

  switch (KRN_game.state) {
    case KRN_GAME_STATE_MENU: KRN_gameStepMenu(); break;
    case KRN_GAME_STATE_PLAYING: KRN_gameStepPlaying(); break;
    case KRN_GAME_STATE_WIN:
      KRN_updateLevel();
      if (KRN_game.frameTime - KRN_game.stateChangeTime > KRN_WIN_WAIT_MS &&
          KRN_keyIsDown(KRN_KEY_ACTION))
        KRN_setGameState(KRN_GAME_STATE_MENU);
      break;
    case KRN_GAME_STATE_LOSE: KRN_gameStepLose(); break;
    case KRN_GAME_STATE_INTRO:
      if (KRN_keyJustPressed(KRN_KEY_ACTION)) {
        KRN_setAndInitLevel(&KRN_levels[0]);
        KRN_setGameState(KRN_GAME_STATE_PLAYING);
      }
      break;
    case KRN_GAME_STATE_MAP:
      // Fire held, or the action key pressed anew: the press that opened the
      // map from the menu is still held in the next step and must not close it.
      if (KRN_keyIsDown(KRN_KEY_FIRE) || KRN_keyJustPressed(KRN_KEY_ACTION))
        KRN_setGameState(KRN_GAME_STATE_MENU);
      break;
    default:  // the outro and unknown states do nothing
      break;
  }
}

uint32_t KRN_gameClockMs() { return KRN_getTimeMs() - KRN_game.clockLetGoMs; }

uint8_t KRN_runDueSteps() {
  uint32_t timeNow = KRN_gameClockMs();
  // Elapsed time as a wrapping difference, so the 32-bit millisecond counter
  // may wrap. More than the catch-up bound (a pause, or a clock that leapt
  // ahead) or a clock that seems to have gone back: the excess is let go,
  // so the game clock, which the level's moving walls and the banners
  // follow, goes on from where it stood.
  const uint32_t bound = uint32_t(KRN_MAX_CATCH_UP_STEPS) * KRN_MS_PER_FRAME;
  uint32_t timeSinceLastFrame = timeNow - KRN_game.lastFrameTimeMs;
  if (timeSinceLastFrame > uint32_t(INT32_MAX)) {
    KRN_game.clockLetGoMs += timeSinceLastFrame;
    timeNow -= timeSinceLastFrame;
    timeSinceLastFrame = 0;
  } else if (timeSinceLastFrame >= bound + KRN_MS_PER_FRAME) {
    const uint32_t excess = timeSinceLastFrame - bound;
    KRN_game.clockLetGoMs += excess;
    timeNow -= excess;
    timeSinceLastFrame = bound;
  }
  KRN_game.frameTime = timeNow;
  if (timeSinceLastFrame < KRN_MS_PER_FRAME) return 0;

  uint8_t steps = 0;
  while (timeSinceLastFrame >= KRN_MS_PER_FRAME) {
    KRN_gameStep();
    KRN_game.frame++;
    timeSinceLastFrame -= KRN_MS_PER_FRAME;
    steps++;
  }
  // The remainder below 16 ms is dropped: game time counts from here.
  KRN_game.lastFrameTimeMs = timeNow;
  return steps;
}

void KRN_mainLoopBody() {
  const uint8_t steps = KRN_runDueSteps();
  lastIterationDrew = steps > 0;
  if (steps == 0) {
    // Half the remainder, but never 0: a 1 ms remainder would otherwise spin
    // the loop without sleeping until the clock ticks.
    const uint32_t since = KRN_game.frameTime - KRN_game.lastFrameTimeMs;
    const uint32_t sleepMs = since < KRN_MS_PER_FRAME ? (KRN_MS_PER_FRAME - since) / 2 : 0;
    KRN_sleepMs(uint16_t(sleepMs > 0 ? sleepMs : 1));
    return;
  }

  if (steps > 1 && KRN_game.antiSpam == 0) {
    puts("Failed to reach target FPS! Consider setting a lower value.");
    KRN_game.antiSpam = KRN_FPS_WARNING_PAUSE;
  }
  if (KRN_game.antiSpam > 0) KRN_game.antiSpam--;

  KRN_draw();
}

uint8_t KRN_lastIterationDrew() { return lastIterationDrew; }

uint8_t KRN_takeQuitRequest() {
  const uint8_t requested = KRN_quitRequested;
  KRN_quitRequested = 0;
  return requested;
}

uint8_t KRN_inputGoesToPlay() { return KRN_game.state == KRN_GAME_STATE_PLAYING; }

uint32_t KRN_stepsRun() { return KRN_game.frame; }
