// Where a player can get to in a built-in level: one breadth-first search over
// (square, cards held), for the level check, the playthrough pilot and the map
// pictures.
//
// The model follows the player's body with the game's own constants: it walks
// up steps of at most the climb height (a jump adds what the jump speed rises
// under gravity, where the room is high enough), needs the body's height
// between floor and ceiling, and may drop any distance. Doors are open when
// unlocked or when their card is held, and shut otherwise. An elevator floor
// takes every height between its bottom and top, a squeezer opens to its full
// travel now and then, so both count at their most helpful. Colliding items
// fill their square. Touching one teleport leads to every other one. Picking
// up a card (or reaching the boss, whose death hands over the blue card) adds
// the card.
#pragma once
#include <cstdint>

#include "content/constants.h"
#include "content/level_format.h"
#include "content/monster_kinds.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"

// How high one jump lifts the feet: the jump speed, less gravity every step.
constexpr int32_t LR_jumpRise() {
  int32_t rise = 0;
  for (int32_t speed = KRN_PLAYER_JUMP_SPEED; speed > 0; speed -= KRN_GRAVITY_ACCELERATION)
    rise += speed;
  return rise;
}

constexpr int32_t LR_CLIMB = GLK_CLIMB_HEIGHT;               // highest step walked up
constexpr int32_t LR_JUMP = LR_jumpRise();                   // added by a jump
constexpr int32_t LR_BODY = GLK_EYE_HEIGHT + GLK_HEAD_ROOM;  // feet to the top of the head
constexpr int32_t LR_NO_CEILING = KRN_CEILING_MAX_HEIGHT;    // the ceiling of open sky
constexpr int32_t LR_DOOR_DEPTH = GLK_SQUARE_UNITS;   // an open door's floor sinks one square
constexpr int32_t LR_ITEM_HEIGHT = GLK_SQUARE_UNITS;  // a colliding item raises its square

constexpr uint32_t LR_STATES = uint32_t(KRN_MAP_SQUARES) * 8;  // state = square * 8 + cards
constexpr uint16_t LR_NONE = 0xFFFF;

// One square as the search sees it.
struct LR_Square {
  int32_t low, high;  // lowest and highest floor it offers
  int32_t ceiling;    // highest ceiling it offers
  bool solid;         // nothing can stand in it
};

// The lock value of a door square (locks on one square are ORed, as at set-up).
inline uint8_t LR_doorLock(const KRN_Level &level, uint8_t x, uint8_t y) {
  uint8_t lock = 0;
  for (const KRN_LevelElement &e : level.elements)
    if (KRN_isLockElement(e.type) && e.coords[0] == x && e.coords[1] == y)
      lock |= uint8_t(e.type - 15);
  return lock;
}

inline bool LR_hasCollidingItem(const KRN_Level &level, uint8_t x, uint8_t y) {
  for (const KRN_LevelElement &e : level.elements)
    if (e.type != KRN_LEVEL_ELEMENT_NONE && KRN_itemCollides(e.type) && e.coords[0] == x &&
        e.coords[1] == y)
      return true;
  return false;
}

// Square (x, y) for a player holding cards; withItems: colliding items count.
inline LR_Square LR_square(const KRN_Level &level, int16_t x, int16_t y, uint8_t cards,
                           bool withItems) {
  LR_Square s{};
  if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) {
    s.solid = true;
    return s;
  }
  uint8_t property = 0;
  const KRN_TileDefinition tile = KRN_getMapTile(&level, x, y, &property);
  const int32_t floor = int32_t(tile & 0x1F) * 256;
  const int32_t field = (tile >> 8) & 0x1F;
  s.low = s.high = floor;
  s.ceiling = field == 31 ? LR_NO_CEILING : floor + field * 256;
  if (property == KRN_TILE_PROPERTY_ELEVATOR) {
    s.high = floor + field * 256;
    s.ceiling = LR_NO_CEILING;
  } else if (property == KRN_TILE_PROPERTY_SQUEEZER) {
    s.ceiling = floor + field * 256;
  } else if (property == KRN_TILE_PROPERTY_DOOR) {
    const uint8_t lock = LR_doorLock(level, uint8_t(x), uint8_t(y));
    if (lock == 0 || (cards >> (lock - 1)) & 1) s.low = s.high = floor - LR_DOOR_DEPTH;
  }
  if (withItems && LR_hasCollidingItem(level, uint8_t(x), uint8_t(y))) {
    s.low += LR_ITEM_HEIGHT;
    s.high += LR_ITEM_HEIGHT;
  }
  s.solid = s.ceiling - s.low < LR_BODY;
  return s;
}

// Can a player standing in a step over into b?
inline bool LR_step(const LR_Square &a, const LR_Square &b) {
  if (a.solid || b.solid) return false;
  const int32_t target = b.low;  // the lowest floor b offers is always the easiest
  // The floor a stands on: as low as possible, but high enough to climb from.
  for (int jump = 0; jump < 2; ++jump) {
    const int32_t climb = LR_CLIMB + (jump ? LR_JUMP : 0);
    int32_t stand = target - climb;
    if (stand < a.low) stand = a.low;
    if (stand > a.high) continue;
    if (jump && a.ceiling - stand < LR_BODY + LR_JUMP) continue;
    // The head must fit under b's ceiling, and the body under a's ceiling
    // when it rises onto b.
    if (b.ceiling < stand + LR_BODY) continue;
    if (a.ceiling - target < LR_BODY) continue;
    if (b.ceiling - target < LR_BODY) continue;
    return true;
  }
  return false;
}

inline uint8_t LR_cardOf(uint8_t type) {
  if (type >= KRN_LEVEL_ELEMENT_CARD_RED && type <= KRN_LEVEL_ELEMENT_CARD_BLUE)
    return uint8_t(1 << (type - KRN_LEVEL_ELEMENT_CARD_RED));
  const KRN_MonsterKind *kind = KRN_monsterKindOf(type);
  if (kind != nullptr && kind->isBoss()) return 4;  // the boss's death gives the blue card
  return 0;
}

// The search and everything it learned (large: keep it out of the stack).
struct LR_Search {
  uint16_t parent[LR_STATES];  // state + 1 it was first reached from (the start: itself); 0 = not
  uint16_t queue[LR_STATES];
  uint16_t found;  // the first state on a target square, or LR_NONE
};

// A shortest way over squares, from the search's start to its target.
struct LR_Route {
  uint16_t squares[LR_STATES];  // y * 64 + x, from the start on
  uint16_t length;              // 0: no way
};

// Searches from (x, y) holding cards, by steps and (when useTeleports is set)
// by teleports, until it reaches a square holding an element of targetType;
// KRN_LEVEL_ELEMENT_NONE as the target searches the whole level.
inline void LR_search(const KRN_Level &level, uint8_t x, uint8_t y, uint8_t cards,
                      uint8_t targetType, bool useTeleports, LR_Search &search) {
  uint8_t cardAt[KRN_MAP_SQUARES] = {};
  bool target[KRN_MAP_SQUARES] = {};
  uint16_t teleports[KRN_MAX_LEVEL_ELEMENTS];
  uint8_t teleportCount = 0;
  for (const KRN_LevelElement &e : level.elements) {
    if (e.type == KRN_LEVEL_ELEMENT_NONE || e.coords[0] >= KRN_MAP_SIZE ||
        e.coords[1] >= KRN_MAP_SIZE)
      continue;
    const uint16_t i = uint16_t(e.coords[1] * KRN_MAP_SIZE + e.coords[0]);
    cardAt[i] |= LR_cardOf(e.type);
    target[i] |= e.type == targetType;
    if (e.type == KRN_LEVEL_ELEMENT_TELEPORT) teleports[teleportCount++] = i;
  }
  for (uint16_t &p : search.parent) p = 0;
  search.found = LR_NONE;
  uint32_t head = 0, tail = 0;
  auto visit = [&](uint16_t square, uint8_t c, uint16_t from) {
    c |= cardAt[square];
    const uint16_t state = uint16_t(square * 8 + c);
    if (search.parent[state] != 0) return;
    search.parent[state] = uint16_t(from + 1);
    search.queue[tail++] = state;
    if (target[square] && search.found == LR_NONE) search.found = state;
  };
  const uint16_t start = uint16_t(y * KRN_MAP_SIZE + x);
  visit(start, cards, uint16_t(start * 8 + (cards | cardAt[start])));
  static constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
  while (head < tail && search.found == LR_NONE) {
    const uint16_t state = search.queue[head++];
    const uint16_t square = state / 8;
    const uint8_t c = uint8_t(state % 8);
    const int16_t sx = int16_t(square % KRN_MAP_SIZE), sy = int16_t(square / KRN_MAP_SIZE);
    const LR_Square here = LR_square(level, sx, sy, c, true);
    for (int d = 0; d < 4; ++d) {
      const int16_t nx = int16_t(sx + DX[d]), ny = int16_t(sy + DY[d]);
      if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
      if (LR_step(here, LR_square(level, nx, ny, c, true)))
        visit(uint16_t(ny * KRN_MAP_SIZE + nx), c, state);
    }
    bool onTeleport = false;
    for (uint8_t t = 0; t < teleportCount; ++t) onTeleport |= teleports[t] == square;
    if (useTeleports && onTeleport && teleportCount >= 2)
      for (uint8_t t = 0; t < teleportCount; ++t) visit(teleports[t], c, state);
  }
}

// The whole level from the player's start, holding nothing.
inline void LR_searchFromStart(const KRN_Level &level, LR_Search &search) {
  LR_search(level, level.playerStart[0], level.playerStart[1], 0, KRN_LEVEL_ELEMENT_NONE, true,
            search);
}

// Bit c is set when the search reached (x, y) holding card set c.
inline uint8_t LR_cardSets(const LR_Search &search, uint8_t x, uint8_t y) {
  uint8_t sets = 0;
  for (uint8_t c = 0; c < 8; ++c)
    if (search.parent[(y * KRN_MAP_SIZE + x) * 8 + c] != 0) sets |= uint8_t(1 << c);
  return sets;
}

inline bool LR_reached(const LR_Search &search, uint8_t x, uint8_t y) {
  return LR_cardSets(search, x, y) != 0;
}

// A square the player could stand on if nothing stood there: one he can step
// into from a reached neighbour, colliding items left out.
inline bool LR_standable(const KRN_Level &level, const LR_Search &search, uint8_t x, uint8_t y) {
  static constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
  for (uint8_t cards = 0; cards < 8; ++cards) {
    const LR_Square here = LR_square(level, x, y, cards, false);
    if (here.solid) continue;
    if (LR_cardSets(search, x, y) & (1 << cards)) return true;
    for (int d = 0; d < 4; ++d) {
      const int16_t nx = int16_t(x + DX[d]), ny = int16_t(y + DY[d]);
      if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
      if (!(LR_cardSets(search, uint8_t(nx), uint8_t(ny)) & (1 << cards))) continue;
      if (LR_step(LR_square(level, nx, ny, cards, true), here)) return true;
    }
  }
  return false;
}

// The way the search found to its target, walked back over the parents.
inline void LR_route(const LR_Search &search, LR_Route &route) {
  route.length = 0;
  if (search.found == LR_NONE) return;
  uint16_t state = search.found;
  for (;;) {
    route.squares[route.length++] = state / 8;
    const uint16_t from = uint16_t(search.parent[state] - 1);
    if (from == state) break;
    state = from;
  }
  for (uint16_t i = 0; i < route.length / 2; ++i) {
    const uint16_t t = route.squares[i];
    route.squares[i] = route.squares[route.length - 1 - i];
    route.squares[route.length - 1 - i] = t;
  }
}
