// The menu: highlight and key repeat, level choice, the actions of every
// line, and the sound and look cycles.
#include <gtest/gtest.h>

#include "content/texts.h"
#include "play_fixture.h"

namespace {

// Drives the menu through whole game steps: a test sets key flags, runs steps, then reads the
// game's globals and the recorded sound and music calls. The level and those globals are shared,
// so each test first runs playClear and then playStart, directly or through startMenu. A key flag
// stays set until releaseKeys, so pressing the same key anew takes a step with it up in between.
KRN_Level level;

// The menu state is set last because playStart leaves the game in play.
void startMenu() {
  playClear(&level);
  playStart(&level);
  KRN_setGameState(KRN_GAME_STATE_MENU);
}

TEST(Menu, SevenLinesWithALevelAndFiveWithout) {
  startMenu();
  for (uint8_t i = 0; i < 7; ++i) EXPECT_EQ(KRN_getMenuItem(i), i);
  EXPECT_EQ(KRN_getMenuItem(7), KRN_MENU_ITEM_NONE);
  EXPECT_EQ(KRN_getMenuItem(255), KRN_MENU_ITEM_NONE);
  KRN_currentLevel.levelPointer = nullptr;
  for (uint8_t i = 0; i < 5; ++i) EXPECT_EQ(KRN_getMenuItem(i), i + 2);
  EXPECT_EQ(KRN_getMenuItem(5), KRN_MENU_ITEM_NONE);
  EXPECT_STREQ(KRN_menuItemTexts[KRN_MENU_ITEM_PLAY], "play level");
  EXPECT_STREQ(KRN_menuItemTexts[KRN_MENU_ITEM_EXIT], "exit");
}

TEST(Menu, HeldDownMovesOnceThenRepeatsOnEveryNinthStepAndStops) {
  startMenu();
  HL_keys[KRN_KEY_DOWN] = 1;
  // frame: selected line after that step
  const std::pair<uint32_t, uint8_t> expected[] = {{0, 1},  {29, 1}, {35, 1}, {36, 2}, {45, 3},
                                                   {54, 4}, {63, 5}, {72, 6}, {90, 6}};
  for (const auto &[frame, line] : expected) {
    while (KRN_game.frame <= frame) playStep();
    EXPECT_EQ(KRN_game.selectedMenuItem, line) << frame;
  }
  EXPECT_EQ(soundCount(KRN_SOUND_CLICK, 64), 6);
}

// Down and action in the same step: only the first test that applies acts.
// On "continue" the highlight moves and the game stays in the menu; on the
// last line down does not apply and the action goes through.
TEST(Menu, DownAndActionTogetherDoOnlyTheFirstThatApplies) {
  const struct {
    int line, lineAfter, state, quit;
  } cases[] = {
      {0, 1, KRN_GAME_STATE_MENU, 0},
      {6, 6, KRN_GAME_STATE_MENU, 1},  // exit ends the program like Escape
  };
  for (const auto &c : cases) {
    startMenu();
    KRN_quitRequested = 0;
    KRN_game.selectedMenuItem = uint8_t(c.line);
    HL_keys[KRN_KEY_DOWN] = 1;
    HL_keys[KRN_KEY_ACTION] = 1;
    playStep();
    EXPECT_EQ(int(KRN_game.selectedMenuItem), c.lineAfter) << "line " << c.line;
    EXPECT_EQ(int(KRN_game.state), c.state) << "line " << c.line;
    EXPECT_EQ(int(KRN_quitRequested), c.quit) << "line " << c.line;
  }
}

TEST(Menu, LevelChoiceOnPlayLevelOnly) {
  startMenu();
  // The second step runs with the key up, so the next call counts as a new press and not as a held
  // key.
  auto press = [](uint8_t key) {
    HL_keys[key] = 1;
    playStep();
    releaseKeys();
    playStep();
  };
  press(KRN_KEY_RIGHT);  // on "continue": nothing
  EXPECT_EQ(KRN_game.selectedLevel, 0);
  // The highlight is a line number. An item constant fits here only because line and item numbers
  // agree while a level is loaded.
  KRN_game.selectedMenuItem = KRN_MENU_ITEM_PLAY;
  press(KRN_KEY_LEFT);
  EXPECT_EQ(KRN_game.selectedLevel, 0);
  // Nine presses climb from 0 to 9; the other three change nothing and make no click.
  for (int i = 0; i < 12; ++i) press(KRN_KEY_RIGHT);
  EXPECT_EQ(KRN_game.selectedLevel, 9);
  EXPECT_EQ(soundCount(KRN_SOUND_CLICK, 64), 9);
  press(KRN_KEY_LEFT);
  EXPECT_EQ(KRN_game.selectedLevel, 8);
}

// Playing level 0 goes to the intro with the old level still loaded, while level 3 is loaded and
// entered in the same step.
TEST(Menu, ActionsOfTheLines) {
  struct Case {
    uint8_t item, selectedLevel, state;
    const KRN_Level *loaded;  // null: the fixture stays loaded
  } cases[] = {
      {KRN_MENU_ITEM_CONTINUE, 0, KRN_GAME_STATE_PLAYING, nullptr},
      {KRN_MENU_ITEM_MAP, 0, KRN_GAME_STATE_MAP, nullptr},
      {KRN_MENU_ITEM_PLAY, 0, KRN_GAME_STATE_INTRO, nullptr},
      {KRN_MENU_ITEM_PLAY, 3, KRN_GAME_STATE_PLAYING, &KRN_levels[3]},
  };
  for (const Case &c : cases) {
    startMenu();
    KRN_game.selectedMenuItem = c.item;
    KRN_game.selectedLevel = c.selectedLevel;
    HL_keys[KRN_KEY_ACTION] = 1;
    playStepCaptured();
    EXPECT_EQ(KRN_game.state, c.state) << int(c.item);
    EXPECT_EQ(KRN_currentLevel.levelPointer, c.loaded ? c.loaded : &level) << int(c.item);
  }
}

TEST(Menu, LoadStartsTheLoadedLevelAfresh) {
  startMenu();
  // Health and position are spoiled first, so the values checked below can only come from a new
  // start.
  KRN_player.health = 3;
  KRN_player.camera.position.x = 9000;
  KRN_game.selectedMenuItem = KRN_MENU_ITEM_LOAD;
  HL_keys[KRN_KEY_ACTION] = 1;
  const std::string out = playStepCaptured();
  EXPECT_EQ(countLines(out, "setting and initializing level"), 1);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  EXPECT_EQ(KRN_player.health, 100);
  EXPECT_EQ(KRN_player.camera.position.x, 3 * 1024 + 512);
  EXPECT_EQ(HL_soundCallCount, 0u);
}

// Bit 0 switches effects and bit 1 music. The click follows the new setting, so going from 0 to 1
// clicks and from 1 to 2 does not. Music is called only when bit 1 changes: 3 to 0, 1 to 2, and 3
// to 0 again.
TEST(Menu, SoundCyclesOffEffectsMusicBoth) {
  startMenu();
  KRN_game.selectedMenuItem = KRN_MENU_ITEM_SOUND;
  struct Step {
    uint8_t lowBits;
    bool click;
    uint32_t musicCalls;
    uint8_t music;
  } steps[] = {
      {0, false, 1, 0}, {1, true, 1, 0}, {2, false, 2, 2}, {3, true, 2, 2}, {0, false, 3, 0}};
  for (const Step &s : steps) {
    const uint32_t clicksBefore = uint32_t(soundCount(KRN_SOUND_CLICK, 64));
    HL_keys[KRN_KEY_ACTION] = 1;
    const std::string out = playStepCaptured();
    releaseKeys();
    playStep();
    EXPECT_EQ(countLines(out, "sound changed"), 1);
    EXPECT_EQ(KRN_game.settings & 0x03, s.lowBits);
    EXPECT_EQ(KRN_game.settings & 0xFC, 0xFC);  // the other bits stay
    EXPECT_EQ(uint32_t(soundCount(KRN_SOUND_CLICK, 64)) - clicksBefore, s.click ? 1u : 0u)
        << int(s.lowBits);
    EXPECT_EQ(HL_musicCallCount, s.musicCalls) << int(s.lowBits);
    EXPECT_EQ(HL_music, s.music) << int(s.lowBits);
  }
}

TEST(Menu, ShearCyclesAndSkipsFreeLookWithoutShear) {
  // The normal cycle is 3, 0, 1, 3. It never produces 2, so that value is planted to show that it
  // leads on to 3.
  struct Case {
    uint8_t from, to;
  } cases[] = {{3, 0}, {0, 1}, {1, 3}, {2, 3}};
  for (const Case &c : cases) {
    startMenu();
    // Replaces only bits 2 and 3: from 1 gives 0xF3 | 0x04 = 0xF7. The effects bit stays on, so
    // the silence checked below is not due to muting.
    KRN_game.settings = uint8_t((0xFF & ~0x0C) | (c.from << 2));
    KRN_game.selectedMenuItem = KRN_MENU_ITEM_SHEAR;
    HL_keys[KRN_KEY_ACTION] = 1;
    playStep();
    EXPECT_EQ((KRN_game.settings >> 2) & 3, c.to) << int(c.from);
    EXPECT_EQ(KRN_game.settings & 0xF3, 0xF3);
    EXPECT_EQ(HL_soundCallCount, 0u);
  }
}

TEST(Menu, PlayingLeavesForTheMenuAndContinueResumes) {
  playClear(&level);
  playStart(&level);
  playStep();
  HL_keys[KRN_KEY_SWITCH] = 1;
  HL_keys[KRN_KEY_DOWN] = 1;
  playStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU);
  releaseKeys();
  HL_keys[KRN_KEY_MENU] = 1;
  playStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU);
  releaseKeys();
  HL_keys[KRN_KEY_ACTION] = 1;  // "continue" is highlighted
  playStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  // Still the start position, 3584: Down held together with the switch key did not walk the player
  // back by 119.
  EXPECT_EQ(KRN_player.camera.position.x, 3 * 1024 + 512);
}

// The map opened from the menu is left for the menu by fire held or by the
// action key pressed anew; the press that opened it, still held, keeps it
// open, and the press that leaves it does not open it again.
TEST(Menu, TheMapIsLeftByFireOrAFreshActionPress) {
  const struct {
    const char *name;
    uint8_t key;
  } cases[] = {{"fire", KRN_KEY_FIRE}, {"action", KRN_KEY_ACTION}};
  for (const auto &c : cases) {
    startMenu();
    KRN_game.selectedMenuItem = KRN_MENU_ITEM_MAP;
    HL_keys[KRN_KEY_ACTION] = 1;
    playStep();
    ASSERT_EQ(KRN_game.state, KRN_GAME_STATE_MAP) << c.name;
    // Sixty steps outlast the menu's repeat delay, so a repeat of the held key would show up here.
    for (int i = 0; i < 60; ++i) playStep();  // the opening press held on
    EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MAP) << c.name;
    releaseKeys();
    // The game has to see one step with the action key up before a press counts as fresh.
    playStep();
    EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MAP) << c.name;
    HL_keys[c.key] = 1;
    playStep();
    EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU) << c.name;
    for (int i = 0; i < 60; ++i) playStep();  // the leaving press held on
    EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU) << c.name;
    // The highlight is still on the map line, where a held action key would reopen the map if it
    // counted as new.
    EXPECT_EQ(KRN_game.selectedMenuItem, KRN_MENU_ITEM_MAP) << c.name;
  }
}

}  // namespace
