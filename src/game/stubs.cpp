// Weak placeholders for entry points of game modules that are still being
// written, so that the core links meanwhile. A module's own definition
// replaces its placeholder automatically; this file goes once all exist.
#include "content/level.h"
#include "game/game.h"
#include "game/level.h"

#define KRN_PLACEHOLDER __attribute__((weak))

KRN_PLACEHOLDER void KRN_gameStepPlaying() {}
KRN_PLACEHOLDER void KRN_gameStepMenu() {}
KRN_PLACEHOLDER void KRN_gameStepLose() {}
KRN_PLACEHOLDER void KRN_updateLevel() {}
KRN_PLACEHOLDER void KRN_draw() {}
KRN_PLACEHOLDER void KRN_fillBackgroundScaleMap() {}
KRN_PLACEHOLDER void KRN_setAndInitLevel(const KRN_Level *level) { KRN_currentLevel.levelPointer = level; }
KRN_PLACEHOLDER KRN_CurrentLevel KRN_currentLevel;
KRN_PLACEHOLDER KRN_Player KRN_player;
KRN_PLACEHOLDER extern const KRN_Level KRN_levels[KRN_LEVEL_COUNT] = {};
