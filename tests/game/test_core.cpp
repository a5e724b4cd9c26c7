// The game core: random sequence, key counters and repeat, blink, timing.
#include <vector>

#include <gtest/gtest.h>

#include "content/level_format.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "headless/headless.h"

namespace {

// A core with no level behind it: only the core's own fields are looked at.
void resetCore() {
  HL_reset();
  KRN_game = {};
  KRN_game.state = 0xEE;  // an unknown state: the step dispatches to nothing
}

TEST(Random, SequenceFromZeroRunsThroughAll256) {
  KRN_game.currentRandom = 0;
  const uint8_t expected[] = {7, 98, 1, 20, 11, 150, 165, 104, 79, 10};
  for (uint8_t e : expected) EXPECT_EQ(KRN_random(), e);
  KRN_game.currentRandom = 0;
  bool seen[256] = {};
  for (int i = 0; i < 256; ++i) seen[KRN_random()] = true;
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(KRN_random(), 7);
}

TEST(Keys, CountersSaturateAndReset) {
  resetCore();
  HL_keys[KRN_KEY_FIRE] = 1;
  for (int i = 1; i <= 300; ++i) {
    KRN_gameStep();
    KRN_game.frame++;
    ASSERT_EQ(KRN_game.keyStates[KRN_KEY_FIRE], i < 255 ? i : 255);
  }
  HL_keys[KRN_KEY_FIRE] = 0;
  KRN_gameStep();
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_FIRE], 0);
}

TEST(Keys, RepeatIsTiedToTheGlobalStepCounter) {
  resetCore();
  KRN_game.frame = 5;
  HL_keys[KRN_KEY_UP] = 1;
  int registered = 0, lastTen = 0;
  for (int i = 1; i <= 40; ++i) {
    KRN_gameStep();
    if (KRN_keyRegisters(KRN_KEY_UP)) {
      registered++;
      if (i > 30) lastTen++;
      EXPECT_TRUE(i == 1 || (i >= 31 && KRN_game.frame % 9 == 0)) << "step " << i;
    }
    KRN_game.frame++;
  }
  EXPECT_EQ(registered, 1 + lastTen);
  EXPECT_GE(lastTen, 1);
  EXPECT_LE(lastTen, 2);
}

// A held key repeats from its 31st held step on, on steps whose number is a
// multiple of 9: first held at step 6 it has count 31 at step 36.
TEST(Keys, RepeatStartsAtTheThirtyFirstHeldStep) {
  const struct {
    uint32_t firstHeld;
    std::vector<uint32_t> registers;  // steps up to firstHeld + 40
  } cases[] = {
      {6, {6, 36, 45}}, {5, {5, 36, 45}}, {7, {7, 45}},  // count 30 at step 36
  };
  for (const auto &c : cases) {
    resetCore();
    KRN_game.frame = c.firstHeld;
    HL_keys[KRN_KEY_UP] = 1;
    std::vector<uint32_t> registers;
    for (; KRN_game.frame <= c.firstHeld + 40; KRN_game.frame++) {
      KRN_gameStep();
      if (KRN_keyRegisters(KRN_KEY_UP)) registers.push_back(KRN_game.frame);
    }
    EXPECT_EQ(registers, c.registers) << "first held at step " << c.firstHeld;
  }
}

TEST(Keys, WheelNotchesAreConsumedOnePerStep) {
  resetCore();
  HL_wheel = 3;
  int justPressed = 0;
  for (int i = 1; i <= 3; ++i) {
    KRN_gameStep();
    EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], i);
    justPressed += KRN_keyJustPressed(KRN_KEY_NEXT_WEAPON);
  }
  KRN_gameStep();
  EXPECT_EQ(KRN_game.keyStates[KRN_KEY_NEXT_WEAPON], 0);
  EXPECT_EQ(justPressed, 1);
}

TEST(Blink, FlipsEvery31Steps) {
  resetCore();
  const struct {
    uint32_t frame;
    uint8_t blink;
  } cases[] = {{0, 0}, {30, 0}, {31, 1}, {61, 1}, {62, 0}};
  for (auto c : cases) {
    KRN_game.frame = c.frame;
    KRN_gameStep();
    EXPECT_EQ(KRN_game.blink, c.blink) << "frame " << c.frame;
  }
}

TEST(MainLoop, SleepsHalfTheRemainderOrCatchesUp) {
  resetCore();
  KRN_game.lastFrameTimeMs = 1000;

  HL_timeMs = 1010;  // 10 ms after the last frame: sleep 3, no step
  KRN_mainLoopBody();
  EXPECT_EQ(HL_sleptMs, 3u);
  EXPECT_EQ(KRN_game.frame, 0u);
  EXPECT_EQ(KRN_game.lastFrameTimeMs, 1000u);

  HL_timeMs = 1015;  // 1 ms left: sleep 1 ms rather than spin
  KRN_mainLoopBody();
  EXPECT_EQ(HL_sleptMs, 4u);
  EXPECT_EQ(KRN_game.frame, 0u);

  testing::internal::CaptureStdout();
  HL_timeMs = 1040;  // 40 ms: two steps, the warning, the 8 ms remainder dropped
  KRN_mainLoopBody();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(KRN_game.frame, 2u);
  EXPECT_EQ(KRN_game.lastFrameTimeMs, 1040u);
  EXPECT_EQ(out, "Failed to reach target FPS! Consider setting a lower value.\n");
  EXPECT_EQ(KRN_game.antiSpam, 29);

  testing::internal::CaptureStdout();
  HL_timeMs = 1080;  // again two steps, but the warning pauses
  KRN_mainLoopBody();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(KRN_game.antiSpam, 28);
}

TEST(MainLoop, ClockWrapKeepsStepping) {
  resetCore();
  KRN_game.lastFrameTimeMs = 0xFFFFFFF8u;
  HL_timeMs = 8;  // 16 ms later, across the wrap of the 32-bit counter
  KRN_mainLoopBody();
  EXPECT_EQ(KRN_game.frame, 1u);
  EXPECT_EQ(KRN_game.lastFrameTimeMs, 8u);
}

TEST(MainLoop, AClockGoingBackIsLetGoAndTheGameClockGoesOn) {
  resetCore();
  KRN_game.lastFrameTimeMs = 5000;
  HL_timeMs = 1000;  // the contract says it never decreases; be safe anyway
  KRN_mainLoopBody();
  EXPECT_EQ(KRN_game.frame, 0u);
  EXPECT_EQ(KRN_game.frameTime, 5000u);
  HL_timeMs = 1016;
  KRN_mainLoopBody();
  EXPECT_EQ(KRN_game.frame, 1u);
  EXPECT_EQ(KRN_game.frameTime, 5016u);
  EXPECT_EQ(KRN_gameClockMs(), 5016u);
}

// A pause of the whole program (Ctrl-Z, a debugger, a clock that jumped):
// one iteration catches up at most 16 steps, and the game clock goes on from
// where it stood plus those 256 ms; slower frames are caught up in full.
TEST(MainLoop, CatchUpIsBoundedAndThePauseIsLetGo) {
  const struct {
    uint32_t pauseMs;
    uint32_t steps;
  } cases[] = {
      {16, 1},   {40, 2},           {255, 15},       {256, 16},         {271, 16},
      {272, 16}, {5u * 60000u, 16}, {86400000u, 16}, {0x7FFFFFFFu, 16},
  };
  for (auto c : cases) {
    resetCore();
    HL_timeMs = 1000;
    KRN_game.lastFrameTimeMs = 1000;
    HL_keys[KRN_KEY_UP] = 1;
    testing::internal::CaptureStdout();
    const uint32_t ran = HL_step(true, c.pauseMs);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ran, c.steps) << "pause " << c.pauseMs;
    const uint32_t gameTime =
        c.steps < KRN_MAX_CATCH_UP_STEPS || c.pauseMs < 272 ? 1000 + c.pauseMs : 1000 + 256;
    EXPECT_EQ(KRN_game.frameTime, gameTime) << "pause " << c.pauseMs;
    EXPECT_EQ(KRN_game.lastFrameTimeMs, gameTime) << "pause " << c.pauseMs;
    // The next iteration is an ordinary one: one step 16 ms later.
    EXPECT_EQ(HL_step(true), 1u) << "pause " << c.pauseMs;
    EXPECT_EQ(KRN_game.frameTime, gameTime + 16) << "pause " << c.pauseMs;
    EXPECT_EQ(KRN_game.keyStates[KRN_KEY_UP], c.steps + 1) << "pause " << c.pauseMs;
  }
}

TEST(MainLoop, StepsWithoutDrawingFollowTheSameRule) {
  resetCore();
  EXPECT_EQ(HL_step(false, 8), 0u);
  EXPECT_EQ(HL_sleptMs, 0u) << "only the main loop sleeps";
  EXPECT_EQ(HL_step(false, 8), 1u);
  EXPECT_EQ(HL_step(false, 3600000u), KRN_MAX_CATCH_UP_STEPS);
  EXPECT_EQ(KRN_game.frame, 1u + KRN_MAX_CATCH_UP_STEPS);
  EXPECT_EQ(KRN_game.frameTime, 16u + 256u);
}

TEST(States, SetGameStateRecordsTheTime) {
  resetCore();
  KRN_game.frameTime = 1234;
  KRN_setGameState(KRN_GAME_STATE_MAP);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MAP);
  EXPECT_EQ(KRN_game.stateChangeTime, 1234u);
  HL_keys[KRN_KEY_FIRE] = 1;  // fire leaves the map for the menu
  KRN_gameStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU);
}

// The win state is left only when more than 2500 ms have passed since it
// began: entered at 1000 ms with the action key held, the step at 3500 ms
// stays, the one at 3501 ms goes to the menu.
TEST(States, TheWinStateWaitsMoreThan2500ms) {
  testing::internal::CaptureStdout();
  HL_startGame();
  testing::internal::GetCapturedStdout();
  KRN_game.frameTime = 1000;
  KRN_setGameState(KRN_GAME_STATE_WIN);
  HL_keys[KRN_KEY_ACTION] = 1;
  const struct {
    uint32_t frameTime;
    int state;
  } steps[] = {{3499, KRN_GAME_STATE_WIN}, {3500, KRN_GAME_STATE_WIN}, {3501, KRN_GAME_STATE_MENU}};
  for (const auto &s : steps) {
    KRN_game.frameTime = s.frameTime;
    KRN_gameStep();
    EXPECT_EQ(int(KRN_game.state), s.state) << "at " << s.frameTime << " ms";
  }
}

TEST(States, InitStartsPlayingTheSixthLevelAtOnce) {
  HL_reset();
  KRN_game = {};
  KRN_game.state = KRN_GAME_STATE_MENU;
  KRN_game.selectedLevel = 3;
  HL_timeMs = 1234;  // the clock is read, but frameTime stays 0 until the first iteration
  testing::internal::CaptureStdout();
  KRN_init();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("initializing game\n", 0), 0u) << out;
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  EXPECT_EQ(KRN_currentLevel.levelPointer, &KRN_levels[5]);
  EXPECT_EQ(KRN_game.stateChangeTime, 0u);
  EXPECT_EQ(KRN_game.settings, 0xFF);
  EXPECT_EQ(HL_music, 1);
  EXPECT_EQ(HL_musicCallCount, 1u);
  EXPECT_EQ(KRN_game.frame, 0u);
  EXPECT_EQ(KRN_game.rayConstraints.maxHits, 10);
  EXPECT_EQ(KRN_game.rayConstraints.maxSteps, 30);
  EXPECT_EQ(KRN_game.selectedMenuItem, 0);
  EXPECT_EQ(KRN_game.selectedLevel, 0);
}

TEST(States, TheIntroGoesOnOnAFreshPressOfActionOnly) {
  resetCore();
  KRN_setGameState(KRN_GAME_STATE_INTRO);
  HL_keys[KRN_KEY_ACTION] = 1;
  KRN_game.keyStates[KRN_KEY_ACTION] = 1;  // still held from the menu line that chose the intro
  KRN_gameStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_INTRO);
  HL_keys[KRN_KEY_ACTION] = 0;
  KRN_gameStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_INTRO);
  HL_keys[KRN_KEY_ACTION] = 1;
  testing::internal::CaptureStdout();
  KRN_gameStep();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  EXPECT_EQ(KRN_currentLevel.levelPointer, &KRN_levels[0]);
}

TEST(Animation, SpriteFramesTurnOnTheLevelsUnsignedStepDistance) {
  // The frame turns when (frameStart - frame), as an unsigned 32-bit number,
  // is a multiple of 15. 2^32 leaves 1 over 15, so from the level's first step
  // on it turns at steps +0 and +1 and then every 15th: +16, +31 ...; steps
  // before frameStart turn 15 apart, ending on it.
  const struct {
    uint32_t frameStart, from, to;
    std::vector<uint32_t> turns;
  } cases[] = {
      {0, 0, 50, {0, 1, 16, 31, 46}},
      {100, 70, 140, {70, 85, 100, 101, 116, 131}},
  };
  for (const auto &c : cases) {
    resetCore();
    KRN_currentLevel.frameStart = c.frameStart;
    std::vector<uint32_t> turns;
    for (uint32_t f = c.from; f <= c.to; ++f) {
      KRN_game.frame = f;
      const uint8_t before = KRN_game.spriteAnimationFrame;
      KRN_gameStep();
      if (KRN_game.spriteAnimationFrame != before) turns.push_back(f);
    }
    EXPECT_EQ(turns, c.turns) << "frameStart " << c.frameStart;
  }
}

}  // namespace
