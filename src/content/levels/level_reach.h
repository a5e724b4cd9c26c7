// Where a player can get to in a built-in level: a search over (square, cards
// held) from the start square, for the level check and the map pictures.
//
// The model follows the player's body: it walks up steps of at most 512
// units (a jump adds 495 where the room is high enough), needs 1000 units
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

constexpr int32_t KRN_REACH_CLIMB = 512;       // highest step walked up
constexpr int32_t KRN_REACH_JUMP = 495;        // added by a jump: 85 + 77 + ... + 5
constexpr int32_t KRN_REACH_BODY = 1000;       // feet to the top of the head
constexpr int32_t KRN_REACH_NO_CEILING = 62 * 256;
constexpr int32_t KRN_REACH_DOOR_DEPTH = 1024; // an open door's floor sinks one square

// One square as the search sees it.
struct KRN_ReachSquare {
  int32_t low, high;  // lowest and highest floor it offers
  int32_t ceiling;    // highest ceiling it offers
  bool solid;         // nothing can stand in it
};

// Everything the search learned. reached[y * 64 + x] has bit c set when the
// square can be reached holding card set c (bit 0 red, 1 green, 2 blue).
struct KRN_ReachResult {
  uint8_t reached[KRN_MAP_SQUARES];
};

// The lock value of a door square (locks on one square are ORed, as at set-up).
inline uint8_t KRN_reachDoorLock(const KRN_Level &level, uint8_t x, uint8_t y) {
  uint8_t lock = 0;
  for (const KRN_LevelElement &e : level.elements)
    if (KRN_isLockElement(e.type) && e.coords[0] == x && e.coords[1] == y)
      lock |= uint8_t(e.type - 15);
  return lock;
}

inline bool KRN_reachHasCollidingItem(const KRN_Level &level, uint8_t x, uint8_t y) {
  for (const KRN_LevelElement &e : level.elements)
    if (e.type != KRN_LEVEL_ELEMENT_NONE && KRN_itemCollides(e.type) && e.coords[0] == x &&
        e.coords[1] == y)
      return true;
  return false;
}

// Square (x, y) for a player holding cards; withItems: colliding items count.
inline KRN_ReachSquare KRN_reachSquare(const KRN_Level &level, int16_t x, int16_t y,
                                       uint8_t cards, bool withItems) {
  KRN_ReachSquare s{};
  uint8_t property = 0;
  const KRN_TileDefinition tile = KRN_getMapTile(&level, x, y, &property);
  if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) {
    s.solid = true;
    return s;
  }
  const int32_t floor = int32_t(tile & 0x1F) * 256;
  const int32_t field = (tile >> 8) & 0x1F;
  s.low = s.high = floor;
  s.ceiling = field == 31 ? KRN_REACH_NO_CEILING : floor + field * 256;
  if (property == KRN_TILE_PROPERTY_ELEVATOR) {
    s.high = floor + field * 256;
    s.ceiling = KRN_REACH_NO_CEILING;
  } else if (property == KRN_TILE_PROPERTY_SQUEEZER) {
    s.ceiling = floor + field * 256;
  } else if (property == KRN_TILE_PROPERTY_DOOR) {
    const uint8_t lock = KRN_reachDoorLock(level, uint8_t(x), uint8_t(y));
    if (lock == 0 || (cards >> (lock - 1)) & 1) s.low = s.high = floor - KRN_REACH_DOOR_DEPTH;
  }
  if (withItems && KRN_reachHasCollidingItem(level, uint8_t(x), uint8_t(y))) {
    s.low += 1024;
    s.high += 1024;
  }
  s.solid = s.ceiling - s.low < KRN_REACH_BODY;
  return s;
}

// Can a player standing in a step over into b?
inline bool KRN_reachStep(const KRN_ReachSquare &a, const KRN_ReachSquare &b) {
  if (a.solid || b.solid) return false;
  const int32_t target = b.low;  // the lowest floor b offers is always the easiest
  // The floor a stands on: as low as possible, but high enough to climb from.
  for (int jump = 0; jump < 2; ++jump) {
    const int32_t climb = KRN_REACH_CLIMB + (jump ? KRN_REACH_JUMP : 0);
    int32_t stand = target - climb;
    if (stand < a.low) stand = a.low;
    if (stand > a.high) continue;
    if (jump && a.ceiling - stand < KRN_REACH_BODY + KRN_REACH_JUMP) continue;
    // The head must fit under b's ceiling, and the body under a's ceiling
    // when it rises onto b.
    if (b.ceiling < stand + KRN_REACH_BODY) continue;
    if (a.ceiling - target < KRN_REACH_BODY) continue;
    if (b.ceiling - target < KRN_REACH_BODY) continue;
    return true;
  }
  return false;
}

inline uint8_t KRN_reachCardOf(uint8_t type) {
  if (type >= KRN_LEVEL_ELEMENT_CARD_RED && type <= KRN_LEVEL_ELEMENT_CARD_BLUE)
    return uint8_t(1 << (type - KRN_LEVEL_ELEMENT_CARD_RED));
  if (type == KRN_LEVEL_ELEMENT_MONSTER_BOSS) return 4;
  return 0;
}

// The search from the level's start square.
inline void KRN_computeReach(const KRN_Level &level, KRN_ReachResult &result) {
  for (uint8_t &r : result.reached) r = 0;
  // Card granted on each square, and the teleport squares.
  uint8_t cardAt[KRN_MAP_SQUARES] = {};
  uint16_t teleports[KRN_MAX_LEVEL_ELEMENTS];
  uint8_t teleportCount = 0;
  for (const KRN_LevelElement &e : level.elements) {
    if (e.type == KRN_LEVEL_ELEMENT_NONE || e.coords[0] >= KRN_MAP_SIZE ||
        e.coords[1] >= KRN_MAP_SIZE)
      continue;
    const uint16_t i = uint16_t(e.coords[1] * KRN_MAP_SIZE + e.coords[0]);
    cardAt[i] |= KRN_reachCardOf(e.type);
    if (e.type == KRN_LEVEL_ELEMENT_TELEPORT) teleports[teleportCount++] = i;
  }
  static constexpr uint32_t STATES = uint32_t(KRN_MAP_SQUARES) * 8;
  uint16_t queue[STATES];  // state = square * 8 + cards
  uint32_t head = 0, tail = 0;
  auto visit = [&](uint16_t square, uint8_t cards) {
    cards |= cardAt[square];
    if (result.reached[square] & (1 << cards)) return;
    result.reached[square] |= uint8_t(1 << cards);
    queue[tail++] = uint16_t(square * 8 + cards);
  };
  visit(uint16_t(level.playerStart[1] * KRN_MAP_SIZE + level.playerStart[0]), 0);
  static constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
  while (head < tail) {
    const uint16_t state = queue[head++];
    const uint16_t square = state / 8;
    const uint8_t cards = uint8_t(state % 8);
    const int16_t x = int16_t(square % KRN_MAP_SIZE), y = int16_t(square / KRN_MAP_SIZE);
    const KRN_ReachSquare here = KRN_reachSquare(level, x, y, cards, true);
    for (int d = 0; d < 4; ++d) {
      const int16_t nx = int16_t(x + DX[d]), ny = int16_t(y + DY[d]);
      if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
      if (KRN_reachStep(here, KRN_reachSquare(level, nx, ny, cards, true)))
        visit(uint16_t(ny * KRN_MAP_SIZE + nx), cards);
    }
    bool onTeleport = false;
    for (uint8_t t = 0; t < teleportCount; ++t) onTeleport |= teleports[t] == square;
    if (onTeleport && teleportCount >= 2)
      for (uint8_t t = 0; t < teleportCount; ++t) visit(teleports[t], cards);
  }
}

// Reached with any card set.
inline bool KRN_reached(const KRN_ReachResult &result, uint8_t x, uint8_t y) {
  return result.reached[y * KRN_MAP_SIZE + x] != 0;
}

// A square the player could stand on if nothing stood there: one he can step
// into from a reached neighbour, colliding items left out.
inline bool KRN_reachStandable(const KRN_Level &level, const KRN_ReachResult &result, uint8_t x,
                               uint8_t y) {
  static constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
  for (uint8_t cards = 0; cards < 8; ++cards) {
    const KRN_ReachSquare here = KRN_reachSquare(level, x, y, cards, false);
    if (here.solid) continue;
    if (result.reached[y * KRN_MAP_SIZE + x] & (1 << cards)) return true;
    for (int d = 0; d < 4; ++d) {
      const int16_t nx = int16_t(x + DX[d]), ny = int16_t(y + DY[d]);
      if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
      if (!(result.reached[ny * KRN_MAP_SIZE + nx] & (1 << cards))) continue;
      if (KRN_reachStep(KRN_reachSquare(level, nx, ny, cards, true), here)) return true;
    }
  }
  return false;
}

// A shortest way over squares: from (x, y) holding cards to the first square
// holding an element of targetType, by the moves of KRN_computeReach (by
// teleports too when useTeleports is set).
struct KRN_Route {
  uint16_t squares[uint32_t(KRN_MAP_SQUARES) * 4];  // y * 64 + x, from the start on
  uint16_t length;                    // 0: no way
};

// The scratch of one route search (large: keep it out of the stack).
struct KRN_RouteSearch {
  uint16_t parent[uint32_t(KRN_MAP_SQUARES) * 8];  // state + 1 it was reached from, 0 = not yet
  uint16_t queue[uint32_t(KRN_MAP_SQUARES) * 8];
};

inline void KRN_findRoute(const KRN_Level &level, uint8_t x, uint8_t y, uint8_t cards,
                          uint8_t targetType, bool useTeleports, KRN_RouteSearch &search,
                          KRN_Route &route) {
  route.length = 0;
  uint8_t cardAt[KRN_MAP_SQUARES] = {};
  bool target[KRN_MAP_SQUARES] = {};
  uint16_t teleports[KRN_MAX_LEVEL_ELEMENTS];
  uint8_t teleportCount = 0;
  for (const KRN_LevelElement &e : level.elements) {
    if (e.type == KRN_LEVEL_ELEMENT_NONE || e.coords[0] >= KRN_MAP_SIZE ||
        e.coords[1] >= KRN_MAP_SIZE)
      continue;
    const uint16_t i = uint16_t(e.coords[1] * KRN_MAP_SIZE + e.coords[0]);
    cardAt[i] |= KRN_reachCardOf(e.type);
    target[i] |= e.type == targetType;
    if (e.type == KRN_LEVEL_ELEMENT_TELEPORT) teleports[teleportCount++] = i;
  }
  for (uint16_t &p : search.parent) p = 0;
  uint32_t head = 0, tail = 0;
  uint16_t found = 0xFFFF;
  auto visit = [&](uint16_t square, uint8_t c, uint16_t from) {
    c |= cardAt[square];
    const uint16_t state = uint16_t(square * 8 + c);
    if (search.parent[state] != 0) return;
    search.parent[state] = uint16_t(from + 1);
    search.queue[tail++] = state;
    if (target[square] && found == 0xFFFF) found = state;
  };
  const uint16_t start = uint16_t(y * KRN_MAP_SIZE + x);
  visit(start, cards, uint16_t(start * 8 + (cards | cardAt[start])));
  static constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
  while (head < tail && found == 0xFFFF) {
    const uint16_t state = search.queue[head++];
    const uint16_t square = state / 8;
    const uint8_t c = uint8_t(state % 8);
    const int16_t sx = int16_t(square % KRN_MAP_SIZE), sy = int16_t(square / KRN_MAP_SIZE);
    const KRN_ReachSquare here = KRN_reachSquare(level, sx, sy, c, true);
    for (int d = 0; d < 4; ++d) {
      const int16_t nx = int16_t(sx + DX[d]), ny = int16_t(sy + DY[d]);
      if (nx < 0 || ny < 0 || nx >= KRN_MAP_SIZE || ny >= KRN_MAP_SIZE) continue;
      if (KRN_reachStep(here, KRN_reachSquare(level, nx, ny, c, true)))
        visit(uint16_t(ny * KRN_MAP_SIZE + nx), c, state);
    }
    bool onTeleport = false;
    for (uint8_t t = 0; t < teleportCount; ++t) onTeleport |= teleports[t] == square;
    if (useTeleports && onTeleport && teleportCount >= 2)
      for (uint8_t t = 0; t < teleportCount; ++t) visit(teleports[t], c, state);
  }
  if (found == 0xFFFF) return;
  // Walk the parents back, then turn the list round.
  uint16_t state = found;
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
