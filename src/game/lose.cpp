// Death and retry: when the player's health runs out during play the view
// sinks to the floor while the level goes on; then the action key starts the
// level again from its start, or the menu key leads to the menu.
#include <cstdint>

#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"

// Eye height above the floor at the moment of death, and the final look down.
static constexpr GLK_Unit KRN_LOSE_START_HEIGHT = 800;
static constexpr GLK_Unit KRN_LOSE_MAX_SHEAR = 150;

void KRN_checkPlayerDeath() {
  if (KRN_game.state == KRN_GAME_STATE_PLAYING && KRN_player.health == 0)
    KRN_setGameState(KRN_GAME_STATE_LOSE);
}

void KRN_gameStepLose() {
  KRN_updateLevel();

  // Clamped first, so that a long wait cannot overflow the products.
  const uint32_t t = KRN_game.frameTime - KRN_game.stateChangeTime;
  const GLK_Unit tc = GLK_Unit(t < KRN_LOSE_ANIMATION_DURATION ? t : KRN_LOSE_ANIMATION_DURATION);
  const GLK_Unit duration = GLK_Unit(KRN_LOSE_ANIMATION_DURATION);
  GLK_Camera &c = KRN_player.camera;
  c.height = KRN_floorHeightAt(KRN_player.squarePosition[0], KRN_player.squarePosition[1]) +
             (duration - tc) * KRN_LOSE_START_HEIGHT / duration;
  c.shear = int16_t(tc * KRN_LOSE_MAX_SHEAR / duration);

  if (t < KRN_LOSE_ANIMATION_DURATION || KRN_currentLevel.levelPointer == nullptr) return;
  if (KRN_keyJustPressed(KRN_KEY_ACTION)) {
    KRN_setAndInitLevel(KRN_currentLevel.levelPointer);
    KRN_setGameState(KRN_GAME_STATE_PLAYING);
  } else if ((KRN_keyIsDown(KRN_KEY_SWITCH) && KRN_keyIsDown(KRN_KEY_DOWN)) ||
             KRN_keyIsDown(KRN_KEY_MENU)) {
    KRN_setGameState(KRN_GAME_STATE_MENU);
  }
}
