// Setting the game up at a chosen place, for tools, benchmarks and tests.
#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"

void HL_startGame(int level, int squareX, int squareY, int angle) {
  HL_reset();
  KRN_init();
  if (level >= 0) {
    KRN_setAndInitLevel(&KRN_levels[level]);
    KRN_setGameState(KRN_GAME_STATE_PLAYING);
  }
  if (squareX >= 0) {
    KRN_player.camera.position = {KRN_squareCenter(squareX), KRN_squareCenter(squareY)};
    KRN_player.camera.direction = angle;
    KRN_recomputePLayerDirection();
  }
}
