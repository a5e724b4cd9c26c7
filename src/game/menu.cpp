// The menu: a highlight over the lines, the choice of level, starting or
// resuming play, the map, and the sound and look settings.
#include <cstdint>
#include <cstdio>

#include "content/level_format.h"
#include "content/sounds.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/sound.h"

// Lines of the menu with a level loaded; without one the first two
// (continue, map) are left out.
static constexpr uint8_t KRN_MENU_LINES_WITH_LEVEL = 7;
static constexpr uint8_t KRN_MENU_LINES_WITHOUT_LEVEL = 5;
static constexpr uint8_t KRN_MENU_CLICK_VOLUME = 64;

uint8_t KRN_getMenuItem(uint8_t index) {
  if (KRN_currentLevel.levelPointer != nullptr)
    return index < KRN_MENU_LINES_WITH_LEVEL ? index : uint8_t(KRN_MENU_ITEM_NONE);
  return index < KRN_MENU_LINES_WITHOUT_LEVEL ? uint8_t(index + 2) : uint8_t(KRN_MENU_ITEM_NONE);
}

static void KRN_menuClick() { KRN_playGameSound(KRN_SOUND_CLICK, KRN_MENU_CLICK_VOLUME); }

// off -> effects only -> music only -> both -> off.
static void KRN_cycleSoundSettings() {
  puts("sound changed");
  const uint8_t old = KRN_game.settings;
  const uint8_t value = uint8_t(((old & KRN_SETTINGS_SOUND_BITS) + 1) & KRN_SETTINGS_SOUND_BITS);
  KRN_game.settings = uint8_t((old & ~KRN_SETTINGS_SOUND_BITS) | value);
  KRN_menuClick();  // heard under the new setting
  if ((old ^ KRN_game.settings) & KRN_SETTINGS_MUSIC)
    KRN_enableMusic(KRN_game.settings & KRN_SETTINGS_MUSIC);
}

// Shear and free look: 0 -> 1 -> 3 -> 0; 2 (free look without shear, which
// the free-look key can make) -> 3.
static void KRN_cycleLookSettings() {
  static constexpr uint8_t next[4] = {1, 3, 3, 0};
  const uint8_t value = KRN_settingsLook(KRN_game.settings);
  KRN_game.settings = uint8_t((KRN_game.settings & ~KRN_SETTINGS_LOOK_BITS) |
                              (next[value] << KRN_SETTINGS_LOOK_SHIFT));
}

static void KRN_menuAction(uint8_t item) {
  switch (item) {
    case KRN_MENU_ITEM_CONTINUE: KRN_setGameState(KRN_GAME_STATE_PLAYING); break;
    case KRN_MENU_ITEM_MAP: KRN_setGameState(KRN_GAME_STATE_MAP); break;
    case KRN_MENU_ITEM_PLAY:
      // Level 0 starts from the story.
      if (KRN_game.selectedLevel == 0) {
        KRN_setGameState(KRN_GAME_STATE_INTRO);
      } else {
        KRN_setAndInitLevel(&KRN_levels[KRN_game.selectedLevel]);
        KRN_setGameState(KRN_GAME_STATE_PLAYING);
      }
      break;
    case KRN_MENU_ITEM_LOAD:
      // Nothing is ever saved: loading starts the loaded level afresh.
      if (KRN_currentLevel.levelPointer != nullptr) {
        KRN_setAndInitLevel(KRN_currentLevel.levelPointer);
        KRN_setGameState(KRN_GAME_STATE_PLAYING);
      }
      break;
    case KRN_MENU_ITEM_SOUND: KRN_cycleSoundSettings(); break;
    case KRN_MENU_ITEM_SHEAR: KRN_cycleLookSettings(); break;
    case KRN_MENU_ITEM_EXIT:
      KRN_quitRequested = 1;  // the front end stops as it does for Escape
      break;
    default: break;
  }
}

void KRN_gameStepMenu() {
  uint8_t lines = 0;
  while (lines < 255 && KRN_getMenuItem(lines) != KRN_MENU_ITEM_NONE) lines++;
  const uint8_t item = KRN_getMenuItem(KRN_game.selectedMenuItem);
  uint8_t &selected = KRN_game.selectedMenuItem;

  // Only the first test that applies acts.
  if (KRN_keyRegisters(KRN_KEY_DOWN) && selected + 1 < lines) {
    selected++;
    KRN_menuClick();
  } else if (KRN_keyRegisters(KRN_KEY_UP) && selected > 0) {
    selected--;
    KRN_menuClick();
  } else if (KRN_keyJustPressed(KRN_KEY_ACTION)) {
    KRN_menuAction(item);
  } else if (item == KRN_MENU_ITEM_PLAY) {
    if (KRN_keyRegisters(KRN_KEY_RIGHT) && KRN_game.selectedLevel < KRN_NUMBER_OF_LEVELS - 1) {
      KRN_game.selectedLevel++;
      KRN_menuClick();
    } else if (KRN_keyRegisters(KRN_KEY_LEFT) && KRN_game.selectedLevel > 0) {
      KRN_game.selectedLevel--;
      KRN_menuClick();
    }
  }
}
