// A small test level: an open room with walls round it, the player in the
// middle looking along +x, a walker four squares ahead and a barrel beyond.
#pragma once
#include <cstring>

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "headless/headless.h"

inline const KRN_Level &roomLevel() {
  static KRN_Level level = [] {
    KRN_Level l;
    memset(&l, 0, sizeof(l));
    l.tileDictionary[0] = KRN_makeTileDefinition(0, 0, 12, 1);  // floor 0, ceiling 3072
    l.tileDictionary[1] = KRN_makeTileDefinition(12, 2, 0, 2);  // wall
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        l.mapArray[y * 64 + x] = (x < 20 || x > 44 || y < 20 || y > 44) ? 1 : 0;
    for (uint8_t i = 0; i < 7; ++i) l.textureIndices[i] = i;
    l.doorTextureIndex = 7;
    l.floorColor = 20;
    l.ceilingColor = 30;
    l.playerStart[0] = 32;
    l.playerStart[1] = 32;
    l.playerStart[2] = 0;
    l.elements[0] = {KRN_LEVEL_ELEMENT_MONSTER_WALKER, {36, 32}};
    l.elements[1] = {KRN_LEVEL_ELEMENT_BARREL, {40, 30}};
    return l;
  }();
  return level;
}

// Starts the core, loads the room and puts the player's eye at standing
// height, long after any hurt or pick-up frame.
inline void startInRoom() {
  HL_reset();
  KRN_init();
  KRN_setAndInitLevel(&roomLevel());
  KRN_player.camera.height = 800;
  KRN_game.frame = 1000;
  KRN_player.lastHurtFrame = KRN_player.lastItemTakenFrame = KRN_player.weaponCooldownStartFrame =
      0;
  KRN_player.headBobFrame = 0;
  KRN_game.state = KRN_GAME_STATE_PLAYING;
}
