// The route pilot: plays a built-in level toward its exit in the real game
// core by setting the headless front end's keys and mouse, one step at a
// time. It follows the shortest way of the level search square by square,
// turning with the mouse, walking with the up key and jumping onto steps too
// high to climb, waits for lifts, times the crushers and is sent on by
// teleports; it finds a new way whenever the game put it somewhere else. It
// does not fight. Used by the playthrough test and the soak's route mode.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"
#include "shared/level_reach.h"

struct LR_Pilot {
  const KRN_Level *level;
  uint32_t next;        // index in route of the square walked toward
  int16_t lastSquare;   // the player's square at the previous step
  int32_t lastCeiling;  // of the square walked toward, at the previous step
  uint32_t replans;     // new ways found
  LR_Search search;
  LR_Route route;
};

// A pilot for the level now loaded, with no way found yet.
inline void LR_pilotStart(LR_Pilot *p) {
  p->level = KRN_currentLevel.levelPointer;
  p->next = 0;
  p->lastSquare = -1;
  p->lastCeiling = 0;
  p->replans = 0;
  p->route.length = 0;
}

// Sets HL_keys[UP], HL_keys[JUMP] and HL_mouseX for the next step toward the
// exit; false when no way leads there from where the player stands.
inline bool LR_pilotSteer(LR_Pilot *p) {
  constexpr double PI = 3.14159265358979323846;
  const KRN_Level &level = *p->level;
  const GLK_Unit px = KRN_player.camera.position.x, py = KRN_player.camera.position.y;
  const uint8_t sx = uint8_t(px / 1024), sy = uint8_t(py / 1024);
  const int16_t square = int16_t(sy * KRN_MAP_SIZE + sx);
  if (square != p->lastSquare || p->route.length == 0) {
    // On the way: aim at the square after this one; elsewhere: a new way.
    uint32_t found = p->route.length;
    for (uint32_t i = p->next > 0 ? p->next - 1 : 0; i < p->route.length && i < p->next + 3; ++i)
      if (p->route.squares[i] == square) found = i;
    if (found == p->route.length) {
      // Just arrived by teleport: the game sends nobody on before he has
      // stepped off, so the way must not start with another jump.
      LR_search(level, sx, sy, KRN_player.cards & 7, KRN_LEVEL_ELEMENT_EXIT,
                KRN_player.justTeleported == 0, p->search);
      LR_route(p->search, p->route);
      ++p->replans;
      found = 0;
      if (p->route.length == 0) return false;
    }
    p->next = found + 1 < p->route.length ? found + 1 : found;
    p->lastSquare = square;
  }
  const uint16_t target = p->route.squares[p->next];
  const int16_t tx = int16_t(target % KRN_MAP_SIZE), ty = int16_t(target / KRN_MAP_SIZE);
  const double dx = tx * 1024 + 512 - px, dy = ty * 1024 + 512 - py;
  const int32_t wanted = int32_t(std::lround(std::atan2(-dy, dx) * 512 / PI)) & 1023;
  const int32_t turn = ((wanted - KRN_player.camera.direction) % 1024 + 1536) % 1024 - 512;
  HL_mouseX = int16_t(turn * 4);
  // A crusher is entered only while it opens wide.
  uint8_t property = 0;
  KRN_getMapTile(&level, tx, ty, &property);
  const int32_t ceiling = KRN_ceilingHeightAt(tx, ty);
  bool go = turn > -96 && turn < 96;
  // The next square is the far end of a teleport: stand still and let the
  // teleport take him.
  const int16_t cx = int16_t(square % KRN_MAP_SIZE), cy = int16_t(square / KRN_MAP_SIZE);
  if (std::abs(tx - cx) + std::abs(ty - cy) > 1) {
    go = false;
    HL_mouseX = 0;
  }
  if (property == KRN_TILE_PROPERTY_SQUEEZER && target != square)
    go = go && ceiling - KRN_floorHeightAt(tx, ty) > 1800 && ceiling > p->lastCeiling;
  p->lastCeiling = ceiling;
  HL_keys[KRN_KEY_UP] = go;
  // A step higher than the body climbs is jumped.
  HL_keys[KRN_KEY_JUMP] = go && KRN_floorCollisionHeightAt(tx, ty) >
                                    KRN_player.camera.height - GLK_EYE_HEIGHT + GLK_CLIMB_HEIGHT;
  return true;
}
