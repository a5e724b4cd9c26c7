// Fixed views of the game, shared by the frame hash test and the benchmarks:
// each puts the whole core into a known state on the headless front end, so
// a frame drawn from it is the same on every run and in every build.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "content/attributes.h"
#include "content/constants.h"
#include "content/level_format.h"
#include "game/draw.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "headless/headless.h"

// Starts the game as the program does (level 5, playing), optionally sets up
// another level and puts the player on a square looking at an angle, then
// lets steps pass (one frame each) so that nearby monsters and items wake up
// and the eye settles at standing height.
inline void perfStartGame(int level = -1, int squareX = -1, int squareY = -1, int angle = 0,
                          int steps = 40) {
  HL_startGame(level, squareX, squareY, angle);
  for (int i = 0; i < steps; ++i) HL_step();
}

// Holds the given keys for a number of steps, one frame each.
inline void perfHoldKeys(std::initializer_list<uint8_t> keys, int steps) {
  for (uint8_t k : keys) HL_keys[k] = 1;
  for (int i = 0; i < steps; ++i) HL_step();
  for (uint8_t k : keys) HL_keys[k] = 0;
}

// Level 5 at its start: the view the game opens with.
inline void perfViewLevel5Start() { perfStartGame(); }

// Level 5 with the eye right at a wall: the player turns to the start room's
// east wall and walks into it until the body stops him, so the wall's face
// fills the view and its texture is magnified most.
inline void perfViewNearWall() {
  perfStartGame(-1, -1, -1, 0, 10);
  KRN_player.camera.direction = 0;
  KRN_recomputePLayerDirection();
  perfHoldKeys({KRN_KEY_UP}, 60);
  perfHoldKeys({}, 20);
}

// Level 0's northern street, looked along from its east end, with every
// monster of the level woken and standing spread over the street ahead and
// four plasma balls in the air between them: a frame with many sprites.
inline void perfViewSpriteCrowd() {
  perfStartGame(0, 61, 4, 512, 20);
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount; ++i) {
    KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[i];
    // Quarter squares: one square farther and one row over for each.
    m.coords[0] = uint8_t((56 - i) * 4 + 2);
    m.coords[1] = uint8_t((2 + i % 4) * 4 + 2);
    if (m.health == 0) m.health = 1;
    m.stateType = uint8_t((m.stateType & 0xF0) | KRN_MONSTER_STATE_STANDING);
  }
  for (int i = 0; i < 4; ++i) HL_step();
  for (uint16_t i = 0; i < 4; ++i) {
    KRN_ProjectileRecord q{};
    q.type = KRN_PROJECTILE_PLASMA;
    q.doubleFramesToLive = 100;
    q.position[0] = uint16_t((58 - 2 * i) * 1024);
    q.position[1] = uint16_t((i % 2 ? 3 : 5) * 1024);
    q.position[2] = uint16_t(KRN_player.camera.height + 200 * i - 300);
    KRN_createProjectile(q);
  }
}

// Number of monsters, items and projectiles whose centre is in the view and
// in sight of the eye, counted as the frame decides what to draw.
inline int perfSpritesInSight() {
  int n = 0;
  auto test = [&n](GLK_Vector2D w, GLK_Unit h) {
    const GLK_PixelInfo p = GLK_mapToScreen(w, h, KRN_player.camera);
    if (p.depth <= 0 || p.position.x < 0 || p.position.x >= KRN_SCREEN_RESOLUTION_X ||
        p.position.y < 0 || p.position.y >= KRN_player.camera.resolution.y)
      return;
    if (KRN_spriteIsVisible(w, h)) n++;
  };
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount; ++i) {
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[i];
    if ((m.stateType & KRN_MONSTER_STATE_MASK) == KRN_MONSTER_STATE_INACTIVE) continue;
    test(KRN_monsterCenter(m), KRN_monsterFloor(m) + 384);
  }
  for (uint8_t i = 0; i < KRN_currentLevel.itemRecordCount; ++i) {
    const KRN_ItemRecord r = KRN_currentLevel.itemRecords[i];
    if (!(r & KRN_ITEM_RECORD_ACTIVE_BIT)) continue;
    const KRN_LevelElement &e =
        KRN_currentLevel.levelPointer->elements[r & KRN_ITEM_RECORD_INDEX_MASK];
    const uint8_t *image;
    uint8_t size;
    KRN_getItemSprite(e.type, &image, &size);
    if (image == nullptr) continue;
    test(KRN_elementCenter(e), KRN_elementFloor(e) + (size + 3) * 128);
  }
  for (uint8_t i = 0; i < KRN_currentLevel.projectileRecordCount; ++i) {
    const KRN_ProjectileRecord &q = KRN_currentLevel.projectileRecords[i];
    if (q.type == KRN_PROJECTILE_BULLET) continue;
    test({q.position[0], q.position[1]}, q.position[2]);
  }
  return n;
}
