// The wanderer: plays a built-in level in the real game core as a newcomer
// who does not know the route. It follows walls with either hand, roams and
// turns at random, jumps onto the steps it meets (and now and then for
// nothing), rides the lifts it steps on, waits at a crusher until its block
// is high and rising, as anyone who sees it would, and never fights. While
// it plays it watches for three faults of a level:
//   - deaths by a trap: a crusher or door that closed on it, or a loss the
//     hit trace (shared/hit_trace.h) can pin on no monster; deaths by a
//     monster's shot, blast or blade are fights and only counted;
//   - stuck squares: for WD_STUCK_STEPS (half a minute) it stayed on at most
//     WD_STUCK_SQUARES squares although it tried every way out, walking and
//     jumping, with either hand on the wall; or it has been half a minute
//     where the level search (shared/level_reach.h) finds no way back to the
//     start nor on to the exit;
//   - void views: a ray of its camera at eye height that runs past the map's
//     edge with no wall in the way (the engine's own cast and reach), where
//     the player would see the sky backdrop under the horizon and no ground.
// Used by the wanderer test and tool.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/constants.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"
#include "headless/headless.h"
#include "shared/hit_trace.h"
#include "shared/driver_random.h"
#include "shared/level_reach.h"

constexpr uint32_t WD_STEPS = 5 * 60 * 1000 / KRN_MS_PER_FRAME;  // five minutes of play
static_assert(WD_STEPS == 18750);
constexpr uint32_t WD_SEEDS = 20;                            // runs per level
constexpr GLK_Unit WD_ANCHOR_RADIUS = 2 * GLK_SQUARE_UNITS;  // "still in the same place"
constexpr uint32_t WD_RESTLESS_STEPS = 375;  // 6 s in one place: it tries to get out
constexpr uint32_t WD_STUCK_STEPS = 1875;    // a window of 30 s of play
constexpr uint32_t WD_STUCK_SQUARES = 36;    // squares of a window that stayed in one place
constexpr GLK_Unit WD_PROBE = 620;           // how far ahead it looks for a wall
constexpr int32_t WD_MAX_TURN = 28;          // angle units turned per step
constexpr uint32_t WD_VIEW_EVERY = 4;        // steps between two looks for the void
constexpr int32_t WD_VIEW_RAYS = 17;         // rays across the quarter-turn view
constexpr uint32_t WD_LISTED = 16;           // places kept per kind in a report

using WD_Random = DriverRandom;

enum : uint8_t {
  WD_ROAM,          // straight on, turning at random
  WD_AMBLE,         // from square centre to square centre, through doorways and gaps
  WD_FOLLOW_RIGHT,  // right hand on the wall
  WD_FOLLOW_LEFT,   // left hand on the wall
  WD_ESCAPE,        // too long in one place: every way out in turn, jumping
};

// What lies ahead, as a player would judge it.
enum : uint8_t {
  WD_OPEN,  // walk on
  WD_STEP,  // too high to walk up, low enough to jump
  WD_WAIT,  // a crusher that is low or coming down, a lift not there yet
  WD_WALL,  // no way
};

// How a run ended.
enum : uint8_t { WD_END_TIME, WD_END_EXIT, WD_END_DEATH, WD_END_STUCK };

// What a death was.
enum : uint8_t {
  WD_DEATH_FIGHT,    // a monster's shot, blast or blade
  WD_DEATH_CRUSHER,  // a crusher or a door closed on it
  WD_DEATH_UNKNOWN,  // nothing the trace can name: a trap nobody sees
  WD_DEATH_KINDS
};

struct WD_Place {
  uint16_t square;  // y * 64 + x
  uint32_t count;
  // The first time: the seed, the step, and for a void view the eye height,
  // the view angle and the square outside the map the ray reached.
  uint32_t seed, step;
  GLK_Unit eyeHeight;
  int16_t angle;
  int16_t edgeX, edgeY;
};

struct WD_PlaceList {
  WD_Place places[WD_LISTED];
  uint8_t count;   // distinct places kept
  uint32_t total;  // all events, also of places not kept
};

inline WD_Place *WD_note(WD_PlaceList *list, uint16_t square, uint32_t seed, uint32_t step) {
  ++list->total;
  for (uint8_t i = 0; i < list->count; ++i)
    if (list->places[i].square == square) {
      ++list->places[i].count;
      return nullptr;
    }
  if (list->count == WD_LISTED) return nullptr;
  WD_Place *p = &list->places[list->count++];
  *p = {};
  p->square = square;
  p->count = 1;
  p->seed = seed;
  p->step = step;
  return p;
}

// Everything the runs of one level found.
struct WD_Report {
  const KRN_Level *levelPointer;
  uint8_t level;  // its number
  uint32_t runs, exits, steps;
  uint32_t deaths[WD_DEATH_KINDS];
  uint32_t fightsBySource[HT_SOURCE_UNKNOWN + 1];
  WD_PlaceList trapDeaths, stuck, voids;
  bool visited[KRN_MAP_SQUARES];
};

struct WD_Wanderer {
  WD_Random rng;
  uint32_t seed, step;
  uint8_t mode;
  uint32_t modeLeft;
  int32_t heading;    // the angle it wants to look along
  uint32_t turnLeft;  // roaming: steps to the next random turn
  uint32_t lostWall;  // following: steps since the hand last felt a wall
  bool jumpMood;      // whether steps are jumped now or walked round
  GLK_Vector2D anchor;
  uint32_t anchorStep;
  GLK_Vector2D lastPosition;
  bool walked;                       // the up key was held on the previous step
  uint32_t bumpSteps;                // steps in a row it walked without getting anywhere
  int16_t ambleX, ambleY;            // the square ambled toward, -1 none
  int8_t ambleDX, ambleDY;           // the way it ambles
  uint32_t doorSteps;                // of them, before a door
  int32_t rideSquare;                // the lift it stands on, -1 none
  uint32_t rideLeft;                 // steps still to ride it
  uint32_t waitSteps;                // steps waited before a crusher or a lift
  bool window[KRN_MAP_SQUARES];      // the squares stood on since windowStart
  bool lastWindow[KRN_MAP_SQUARES];  // and in the window before
  uint32_t escapeStep;               // when it began to get out
  uint32_t windowStart, windowSquares;
};

inline WD_Random WD_random(uint64_t seed) {
  WD_Random r{seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull};
  if (r.s == 0) r.s = 1;
  for (int i = 0; i < 8; ++i) r.next();
  return r;
}

inline int32_t WD_wrap(int32_t angle) { return ((angle % 1024) + 1024) % 1024; }
// The turn from angle a to angle b, -512 ... 511.
inline int32_t WD_turn(int32_t a, int32_t b) { return WD_wrap(b - a + 512) - 512; }

inline int16_t WD_squareOf(GLK_Unit v) { return int16_t(GLK_divRoundDown(v, GLK_SQUARE_UNITS)); }

// The square at distance ahead along angle from the player.
inline void WD_squareAhead(int32_t angle, double distance, int16_t *x, int16_t *y) {
  const GLK_Camera &c = KRN_player.camera;
  const double a = angle * 2 * 3.14159265358979323846 / 1024;
  *x = WD_squareOf(GLK_Unit(std::lround(c.position.x + std::cos(a) * distance)));
  *y = WD_squareOf(GLK_Unit(std::lround(c.position.y - std::sin(a) * distance)));
}

inline uint8_t WD_propertyAhead(int32_t angle, double distance) {
  int16_t x = 0, y = 0;
  WD_squareAhead(angle, distance, &x, &y);
  uint8_t property = 0;
  KRN_getMapTile(KRN_currentLevel.levelPointer, x, y, &property);
  return property;
}

// What square (sx, sy) is to the player, holding his cards and standing
// where he stands; WD_look: the square at distance ahead along angle.
inline uint8_t WD_lookAt(int16_t sx, int16_t sy) {
  const GLK_Camera &c = KRN_player.camera;
  const int16_t hx = WD_squareOf(c.position.x), hy = WD_squareOf(c.position.y);
  if (sx == hx && sy == hy) return WD_OPEN;
  if (sx < 0 || sy < 0 || sx >= KRN_MAP_SIZE || sy >= KRN_MAP_SIZE) return WD_WALL;
  const KRN_Level &level = *KRN_currentLevel.levelPointer;
  uint8_t property = 0, here = 0;
  const KRN_TileDefinition tile = KRN_getMapTile(&level, sx, sy, &property);
  KRN_getMapTile(&level, hx, hy, &here);
  GLK_Unit floor = KRN_floorCollisionHeightAt(sx, sy);
  const GLK_Unit ceiling = KRN_ceilingHeightAt(sx, sy);
  if (property == KRN_TILE_PROPERTY_DOOR) {
    // A door opens before the player who may pass it.
    const uint8_t lock = LR_doorLock(level, uint8_t(sx), uint8_t(sy));
    if (lock != 0 && !((KRN_player.cards >> (lock - 1)) & 1)) return WD_WALL;
    floor = GLK_Unit(tile & 0x1F) * 256 - LR_DOOR_DEPTH +
            (floor - KRN_floorHeightAt(sx, sy));  // a barrel in a doorway still stands there
  }
  const GLK_Unit feet = c.height - GLK_EYE_HEIGHT;
  if (property == KRN_TILE_PROPERTY_SQUEEZER) {
    // From outside, entered only while the block is high and rising; from
    // one crusher square the next is never waited for.
    if (here == KRN_TILE_PROPERTY_SQUEEZER) {
      if (ceiling - floor < LR_BODY) return WD_WALL;
    } else {
      const GLK_Unit low = GLK_Unit(tile & 0x1F) * 256, high = low + GLK_Unit(tile & 0x1F00);
      const uint32_t now = KRN_game.frameTime - KRN_currentLevel.timeStart;
      const bool rising = KRN_movingWallHeight(low, high, now + KRN_MS_PER_FRAME) > ceiling;
      if (ceiling - floor < 1800 || !rising) return WD_WAIT;
    }
  }
  const GLK_Unit roomAbove = KRN_ceilingHeightAt(hx, hy) - feet;
  if (ceiling - floor < LR_BODY || ceiling < (floor > feet ? floor : feet) + LR_BODY)
    return property == KRN_TILE_PROPERTY_SQUEEZER ? WD_WAIT : WD_WALL;
  const GLK_Unit rise = floor - feet;
  if (rise <= LR_CLIMB) return WD_OPEN;
  const bool lift = property == KRN_TILE_PROPERTY_ELEVATOR;
  if (rise <= LR_CLIMB + LR_JUMP - 16 && roomAbove >= LR_BODY + LR_JUMP) return WD_STEP;
  return lift ? WD_WAIT : WD_WALL;
}

inline uint8_t WD_look(int32_t angle, double distance) {
  int16_t sx = 0, sy = 0;
  WD_squareAhead(angle, distance, &sx, &sy);
  return WD_lookAt(sx, sy);
}

inline bool WD_passable(const WD_Wanderer *w, uint8_t seen) {
  return seen == WD_OPEN || (seen == WD_STEP && (w->jumpMood || w->mode == WD_ESCAPE));
}

inline void WD_pickMode(WD_Wanderer *w) {
  const uint32_t r = w->rng.below(10);
  w->mode = r < 3 ? WD_ROAM : r < 5 ? WD_AMBLE : r < 8 ? WD_FOLLOW_RIGHT : WD_FOLLOW_LEFT;
  w->ambleX = -1;
  w->modeLeft = 200 + w->rng.below(1300);
  w->lostWall = 0;
  w->jumpMood = w->rng.chance(600);
}

// A new heading that looks open, tried in a random order; back the way it
// came if none does.
inline int32_t WD_openHeading(WD_Wanderer *w, int32_t from) {
  const uint32_t first = w->rng.below(8);
  for (uint32_t k = 0; k < 8; ++k) {
    const int32_t a =
        WD_wrap(from + int32_t((first + k) % 8) * 128 + int32_t(w->rng.below(65)) - 32);
    if (WD_wrap(a - from + 64) < 128) continue;  // not straight on into what stopped it
    if (WD_passable(w, WD_look(a, WD_PROBE))) return a;
  }
  return WD_wrap(from + 512);
}

// The heading of a hand on the wall: hand +1 the left, -1 the right.
inline int32_t WD_follow(WD_Wanderer *w, int32_t direction, int32_t hand, bool bumped) {
  const bool sideOpen = WD_passable(w, WD_look(direction + hand * 256, WD_PROBE));
  const bool frontOpen = !bumped && WD_passable(w, WD_look(direction, WD_PROBE));
  if (!sideOpen) {
    w->lostWall = 0;
    return frontOpen ? direction : direction - hand * 160;  // along it, or turn away
  }
  // The wall ended at the hand: round its corner, and after a circle's worth
  // without one, straight on till the next.
  if (w->lostWall < 40) {
    ++w->lostWall;
    return frontOpen ? direction + hand * 24 : direction - hand * 160;
  }
  return frontOpen ? direction : direction - hand * 160;
}

inline bool WD_known(const WD_Wanderer *w, uint16_t square) {
  return w->window[square] || w->lastWindow[square];
}

// Getting out: the first square of the shortest way (by the level search's
// steps, within WD_NEAR squares) to the nearest square not stood on in this
// window, as a player makes for the opening he has not tried yet. False when
// there is none.
constexpr int16_t WD_NEAR = 8;
inline bool WD_towardNew(const WD_Wanderer *w, int16_t hx, int16_t hy, int16_t *nx, int16_t *ny) {
  constexpr int16_t SIDE = 2 * WD_NEAR + 1;
  int16_t from[SIDE * SIDE];
  int16_t queue[SIDE * SIDE];
  for (int16_t &f : from) f = -1;
  const KRN_Level &level = *KRN_currentLevel.levelPointer;
  const uint8_t cards = KRN_player.cards & 7;
  auto index = [&](int16_t x, int16_t y) {
    return int16_t((y - hy + WD_NEAR) * SIDE + x - hx + WD_NEAR);
  };
  uint16_t head = 0, tail = 0;
  from[index(hx, hy)] = index(hx, hy);
  queue[tail++] = index(hx, hy);
  static constexpr int8_t DX[4] = {1, 0, -1, 0}, DY[4] = {0, -1, 0, 1};
  while (head < tail) {
    const int16_t i = queue[head++];
    const int16_t x = int16_t(i % SIDE + hx - WD_NEAR), y = int16_t(i / SIDE + hy - WD_NEAR);
    if (x >= 0 && y >= 0 && x < KRN_MAP_SIZE && y < KRN_MAP_SIZE &&
        !WD_known(w, uint16_t(y * KRN_MAP_SIZE + x))) {
      int16_t j = i;
      while (from[j] != index(hx, hy)) j = from[j];
      *nx = int16_t(j % SIDE + hx - WD_NEAR);
      *ny = int16_t(j / SIDE + hy - WD_NEAR);
      return true;
    }
    const LR_Square here = LR_square(level, x, y, cards, true);
    for (int d = 0; d < 4; ++d) {
      const int16_t ax = int16_t(x + DX[d]), ay = int16_t(y + DY[d]);
      if (std::abs(ax - hx) > WD_NEAR || std::abs(ay - hy) > WD_NEAR) continue;
      const int16_t k = index(ax, ay);
      if (from[k] >= 0 || !LR_step(here, LR_square(level, ax, ay, cards, true))) continue;
      from[k] = i;
      queue[tail++] = k;
    }
  }
  return false;
}

// Ambling: the heading to the centre of the next square; at a centre (or
// stopped) the next square is a random open neighbour, straight on more
// often than not, back only when nothing else is open.
inline int32_t WD_amble(WD_Wanderer *w, bool bumped) {
  const GLK_Camera &c = KRN_player.camera;
  const int16_t hx = WD_squareOf(c.position.x), hy = WD_squareOf(c.position.y);
  const GLK_Unit ex = KRN_squareCenter(w->ambleX) - c.position.x;
  const GLK_Unit ey = KRN_squareCenter(w->ambleY) - c.position.y;
  if (w->ambleX < 0 || bumped || std::abs(ex) + std::abs(ey) < 160 ||
      std::abs(w->ambleX - hx) + std::abs(w->ambleY - hy) > 1) {
    static constexpr int8_t DX[4] = {1, 0, -1, 0}, DY[4] = {0, -1, 0, 1};
    int8_t choice = -1, back = -1;
    const uint32_t first = w->rng.below(4);
    int16_t nx = 0, ny = 0;
    if (w->mode == WD_ESCAPE && WD_towardNew(w, hx, hy, &nx, &ny))
      for (int8_t d = 0; d < 4; ++d)
        if (hx + DX[d] == nx && hy + DY[d] == ny) choice = d;
    const bool pinned = choice >= 0;
    for (uint32_t k = 0; k < 4 && !pinned; ++k) {
      const int8_t d = int8_t((first + k) % 4);
      if (!WD_passable(w, WD_lookAt(int16_t(hx + DX[d]), int16_t(hy + DY[d])))) continue;
      if (DX[d] == -w->ambleDX && DY[d] == -w->ambleDY && (w->ambleDX || w->ambleDY)) {
        back = d;
        continue;
      }
      if (choice < 0 || (DX[d] == w->ambleDX && DY[d] == w->ambleDY && w->rng.chance(700)))
        choice = d;
    }
    if (choice < 0) choice = back;
    if (choice < 0) return WD_openHeading(w, c.direction);
    w->ambleX = int16_t(hx + DX[choice]);
    w->ambleY = int16_t(hy + DY[choice]);
    w->ambleDX = DX[choice];
    w->ambleDY = DY[choice];
  }
  const double dx = KRN_squareCenter(w->ambleX) - c.position.x;
  const double dy = KRN_squareCenter(w->ambleY) - c.position.y;
  return WD_wrap(int32_t(std::lround(std::atan2(-dy, dx) * 512 / 3.14159265358979323846)));
}

inline void WD_start(WD_Wanderer *w, uint32_t seed) {
  *w = {};
  w->seed = seed;
  w->rng = WD_random(seed);
  w->anchor = w->lastPosition = KRN_player.camera.position;
  w->heading = KRN_player.camera.direction;
  w->rideSquare = -1;
  WD_pickMode(w);
}

// Sets the keys and the mouse for the next step.
inline void WD_steer(WD_Wanderer *w) {
  const GLK_Camera &c = KRN_player.camera;
  memset(HL_keys, 0, sizeof(HL_keys));
  HL_mouseX = HL_mouseY = 0;
  ++w->step;

  // Where it has got to: a new place resets the clock of being stuck.
  if (std::abs(c.position.x - w->anchor.x) > WD_ANCHOR_RADIUS ||
      std::abs(c.position.y - w->anchor.y) > WD_ANCHOR_RADIUS) {
    w->anchor = c.position;
    w->anchorStep = w->step;
  }
  // Out on ground not stood on in this window or the one before: free again.
  const uint16_t standing =
      uint16_t(WD_squareOf(c.position.y) * KRN_MAP_SIZE + WD_squareOf(c.position.x));
  if (w->mode == WD_ESCAPE && !WD_known(w, standing)) WD_pickMode(w);
  const GLK_Unit moved =
      std::abs(c.position.x - w->lastPosition.x) + std::abs(c.position.y - w->lastPosition.y);
  // Held up before a door, it waits for the door to open.
  const bool door = WD_propertyAhead(c.direction, WD_PROBE) == KRN_TILE_PROPERTY_DOOR;
  w->doorSteps = door && w->walked && moved < 24 ? w->doorSteps + 1 : 0;
  const bool waiting = door && w->doorSteps < 60;
  w->bumpSteps = w->walked && moved < 24 && !waiting ? w->bumpSteps + 1 : 0;
  w->lastPosition = c.position;
  const bool bumped = w->bumpSteps >= 8;
  if (bumped) w->bumpSteps = 0;

  // Long in one place, or half a window on a few squares: every way out in turn.
  const bool confined =
      w->step - w->windowStart > WD_STUCK_STEPS / 2 && w->windowSquares <= WD_STUCK_SQUARES;
  if ((w->step - w->anchorStep > WD_RESTLESS_STEPS || confined) && w->mode != WD_ESCAPE) {
    w->mode = WD_ESCAPE;
    w->modeLeft = WD_STUCK_STEPS;
    w->escapeStep = w->step;
  }
  if (w->modeLeft == 0) WD_pickMode(w);
  --w->modeLeft;
  if (w->mode != WD_ESCAPE && w->rng.chance(2)) WD_pickMode(w);  // a change of mind

  const int32_t direction = c.direction;
  const int16_t hx = WD_squareOf(c.position.x), hy = WD_squareOf(c.position.y);
  const int32_t square = hy * KRN_MAP_SIZE + hx;
  uint8_t here = 0;
  KRN_getMapTile(KRN_currentLevel.levelPointer, hx, hy, &here);

  // A lift stepped on is ridden for a while, looking round.
  if (here == KRN_TILE_PROPERTY_ELEVATOR && square != w->rideSquare) {
    w->rideSquare = square;
    w->rideLeft = w->mode != WD_ESCAPE && w->rng.chance(600) ? 60 + w->rng.below(180) : 0;
  }
  if (here != KRN_TILE_PROPERTY_ELEVATOR) w->rideSquare = -1;
  if (w->rideLeft > 0) {
    --w->rideLeft;
    HL_mouseX = int16_t((int32_t(w->rng.below(9)) - 4) * 4);
    w->walked = false;
    return;
  }

  // Where to look.
  switch (w->mode) {
    case WD_ROAM:
      if (w->turnLeft == 0) {
        w->heading = WD_wrap(w->heading + int32_t(w->rng.below(1025)) - 512);
        w->turnLeft = 60 + w->rng.below(400);
      }
      --w->turnLeft;
      {
        const uint8_t seen = WD_look(w->heading, WD_PROBE);
        if (bumped || (seen != WD_WAIT && !WD_passable(w, seen)))
          w->heading = WD_openHeading(w, direction);
      }
      break;
    case WD_AMBLE: w->heading = WD_amble(w, bumped); break;
    case WD_FOLLOW_RIGHT:
    case WD_FOLLOW_LEFT:
      w->heading = WD_wrap(WD_follow(w, direction, w->mode == WD_FOLLOW_LEFT ? 1 : -1, bumped));
      break;
    case WD_ESCAPE: {
      // Every 125 steps another way: a random heading, either hand, ambling.
      const uint32_t phase = ((w->step - w->escapeStep) / 125) % 4;
      if (phase == 0) {
        if (bumped || w->step % 40 == 0) w->heading = WD_openHeading(w, direction);
      } else if (phase == 3) {
        w->heading = WD_amble(w, bumped);
      } else {
        w->heading = WD_wrap(WD_follow(w, direction, phase == 1 ? -1 : 1, bumped));
      }
      break;
    }
  }

  const int32_t turn = WD_turn(direction, w->heading);
  const int32_t t = turn > WD_MAX_TURN ? WD_MAX_TURN : turn < -WD_MAX_TURN ? -WD_MAX_TURN : turn;
  HL_mouseX = int16_t(t * 4);
  const uint8_t ahead = WD_look(direction, WD_PROBE);
  // Before a crusher that is low or a lift that is not there: wait a while
  // (a crusher from a crusher square is never waited for).
  if (ahead == WD_WAIT) {
    if (++w->waitSteps >= 240) {  // long enough: somewhere else
      w->heading = WD_openHeading(w, direction);
      w->waitSteps = 0;
    }
    w->walked = false;
    return;
  }
  w->waitSteps = 0;
  const bool go = turn > -96 && turn < 96;
  HL_keys[KRN_KEY_UP] = go;
  w->walked = go;
  // Steps are jumped; a jump for nothing now and then, and against whatever
  // stops it while getting out.
  HL_keys[KRN_KEY_JUMP] = go && ((ahead == WD_STEP && (w->jumpMood || w->mode == WD_ESCAPE)) ||
                                 w->rng.chance(4) || (w->mode == WD_ESCAPE && w->rng.chance(60)));
}

// ---- The void beyond the map's edge -----------------------------------------

inline GLK_Unit WD_floorCeilingAt(int16_t x, int16_t y) {
  return GLK_packFloorCeil(KRN_floorHeightAt(x, y), KRN_ceilingHeightAt(x, y));
}

// Whether the ray along angle at the camera's eye height runs out of the map
// before a floor above the eye or a ceiling below it stops it, within the
// reach of the game's own casts; *edge is the square outside it reached.
inline bool WD_seesVoid(const GLK_Camera &c, int32_t angle, int16_t *edgeX, int16_t *edgeY) {
  GLK_HitResult hits[64];
  GLK_RayConstraints constraints = KRN_game.rayConstraints;
  if (constraints.maxHits > 64) constraints.maxHits = 64;
  uint16_t count = 0;
  const GLK_Ray ray{c.position, GLK_angleToDirection(angle)};
  GLK_castRayMultiHit(ray, WD_floorCeilingAt, nullptr, hits, &count, constraints);
  for (uint16_t i = 0; i < count; ++i) {
    const int16_t x = int16_t(hits[i].square.x), y = int16_t(hits[i].square.y);
    if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) {
      *edgeX = x;
      *edgeY = y;
      return true;
    }
    if (KRN_floorHeightAt(x, y) >= c.height || KRN_ceilingHeightAt(x, y) <= c.height) return false;
  }
  return false;
}

// Looks across the player's view for the void; notes the first ray that finds it.
inline void WD_watchView(const WD_Wanderer *w, WD_Report *report) {
  const GLK_Camera &c = KRN_player.camera;
  const int32_t half =
      GLK_SQUARE_UNITS / 8;  // an eighth of a turn each side: the quarter-turn view
  for (int32_t r = 0; r < WD_VIEW_RAYS; ++r) {
    const int32_t angle = WD_wrap(c.direction - half + (2 * half * r) / (WD_VIEW_RAYS - 1));
    int16_t ex = 0, ey = 0;
    if (!WD_seesVoid(c, angle, &ex, &ey)) continue;
    const uint16_t square =
        uint16_t(WD_squareOf(c.position.y) * KRN_MAP_SIZE + WD_squareOf(c.position.x));
    if (WD_Place *p = WD_note(&report->voids, square, w->seed, w->step)) {
      p->eyeHeight = c.height;
      p->angle = int16_t(angle);
      p->edgeX = ex;
      p->edgeY = ey;
    }
    return;
  }
}

// ---- Runs -----------------------------------------------------------------------

inline LR_Search WD_search;

// Whether the level search finds a way from square back to the start or on
// to the exit, with the cards the player holds.
inline bool WD_wayOut(uint16_t square) {
  const KRN_Level &level = *KRN_currentLevel.levelPointer;
  LR_search(level, uint8_t(square % KRN_MAP_SIZE), uint8_t(square / KRN_MAP_SIZE),
            KRN_player.cards & 7, KRN_LEVEL_ELEMENT_NONE, true, WD_search);
  if (LR_reached(WD_search, level.playerStart[0], level.playerStart[1])) return true;
  for (const KRN_LevelElement &e : level.elements)
    if (e.type == KRN_LEVEL_ELEMENT_EXIT && LR_reached(WD_search, e.coords[0], e.coords[1]))
      return true;
  return false;
}

inline WD_Wanderer WD_wanderer;
inline HT_Trace WD_trace;

// How one run went.
struct WD_RunResult {
  uint8_t end;      // WD_END_*
  uint32_t steps;   // played
  uint16_t square;  // where it ended
};

// Plays the level of report (built-in or a copy) for up to steps steps from
// its start, the game's dice and the wanderer's own set from seed; adds what
// it met to report and returns how the run ended.
inline WD_RunResult WD_run(uint32_t seed, uint32_t steps, WD_Report *report) {
  const uint8_t level = report->level;
  HL_reset();
  KRN_game = {};
  KRN_currentLevel = {};
  KRN_player = {};
  KRN_init();  // sets up level 5 and plays it, as the program does
  if (report->levelPointer != &KRN_levels[5]) KRN_setAndInitLevel(report->levelPointer);
  KRN_game.selectedLevel = level;
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  KRN_game.currentRandom = uint8_t(seed * 37u + level);
  WD_Wanderer *w = &WD_wanderer;
  WD_start(w, seed * 1000003u + level);
  w->seed = seed;
  WD_trace = {};
  HT_Hit hit{}, lastHit{};
  ++report->runs;
  uint8_t end = WD_END_TIME;
  // KRN_WANDER_TRACE=n shows where the wanderer is every n steps, for judging it.
  const char *traceSetting = std::getenv("KRN_WANDER_TRACE");
  const bool trace = traceSetting != nullptr && std::atoi(traceSetting) > 0;
  const uint32_t traceEvery = trace ? uint32_t(std::atoi(traceSetting)) : 1;
  for (uint32_t i = 0; i < steps; ++i) {
    const GLK_Camera &c = KRN_player.camera;
    report->visited[WD_squareOf(c.position.y) * KRN_MAP_SIZE + WD_squareOf(c.position.x)] = true;
    if (w->step % WD_VIEW_EVERY == 0) WD_watchView(w, report);
    WD_steer(w);
    if (trace && i % traceEvery == 0)
      std::fprintf(stderr, "seed %u step %u: square (%d, %d), feet %d, mode %u\n", seed, i,
                   WD_squareOf(c.position.x), WD_squareOf(c.position.y),
                   int(c.height - GLK_EYE_HEIGHT), w->mode);
    HT_before(&WD_trace);
    HL_step(false);
    ++report->steps;
    if (HT_after(&WD_trace, &hit)) lastHit = hit;
    if (KRN_game.state == KRN_GAME_STATE_WIN) {
      end = WD_END_EXIT;
      break;
    }
    if (KRN_player.health == 0 || KRN_game.state == KRN_GAME_STATE_LOSE) {
      end = WD_END_DEATH;
      break;
    }
    const uint16_t now = uint16_t(WD_squareOf(KRN_player.camera.position.y) * KRN_MAP_SIZE +
                                  WD_squareOf(KRN_player.camera.position.x));
    if (!w->window[now]) {
      w->window[now] = true;
      ++w->windowSquares;
    }
    if (w->step - w->windowStart >= WD_STUCK_STEPS) {
      if (w->windowSquares <= WD_STUCK_SQUARES || !WD_wayOut(now)) {
        end = WD_END_STUCK;
        break;
      }
      memcpy(w->lastWindow, w->window, sizeof(w->window));
      memset(w->window, 0, sizeof(w->window));
      w->windowSquares = 0;
      w->windowStart = w->step;
    }
  }
  const GLK_Camera &c = KRN_player.camera;
  const uint16_t square =
      uint16_t(WD_squareOf(c.position.y) * KRN_MAP_SIZE + WD_squareOf(c.position.x));
  if (end == WD_END_EXIT) ++report->exits;
  if (end == WD_END_STUCK)
    if (WD_Place *p = WD_note(&report->stuck, square, seed, w->step))
      p->edgeX = int16_t(w->windowSquares);  // how many squares it was held to
  if (end == WD_END_DEATH) {
    const uint8_t kind = lastHit.source == HT_SOURCE_CRUSHER ? WD_DEATH_CRUSHER
                         : lastHit.monster >= 0              ? WD_DEATH_FIGHT
                                                             : WD_DEATH_UNKNOWN;
    ++report->deaths[kind];
    if (kind == WD_DEATH_FIGHT) ++report->fightsBySource[lastHit.source];
    else if (WD_Place *p = WD_note(&report->trapDeaths, square, seed, w->step))
      p->edgeX = kind;  // what killed it, for the report
  }
  return {end, w->step, square};
}

// Runs seeds 1 ... seeds of a level (number is what the report calls it);
// with runs, a line per run too.
inline void WD_runLevel(const KRN_Level *level, uint8_t number, uint32_t seeds, uint32_t steps,
                        WD_Report *report, FILE *runs = nullptr) {
  *report = {};
  report->levelPointer = level;
  report->level = number;
  for (uint32_t s = 1; s <= seeds; ++s) {
    const WD_RunResult r = WD_run(s, steps, report);
    static const char *const ends[] = {"time up", "exit", "died", "stuck"};
    if (runs)
      std::fprintf(runs, "level %u seed %u: %s after %u steps at (%u, %u)\n", number, s,
                   ends[r.end], r.steps, r.square % KRN_MAP_SIZE, r.square / KRN_MAP_SIZE);
  }
}

inline bool WD_clean(const WD_Report &r) {
  return r.deaths[WD_DEATH_CRUSHER] == 0 && r.deaths[WD_DEATH_UNKNOWN] == 0 && r.stuck.total == 0 &&
         r.voids.total == 0;
}

// The report of one level: a summary line, then a line per trap, stuck
// square and place with a view of the void.
inline void WD_print(FILE *out, const WD_Report &r) {
  static LR_Search reach;
  LR_searchFromStart(*r.levelPointer, reach);
  uint32_t reachable = 0, visited = 0;
  for (uint16_t s = 0; s < KRN_MAP_SQUARES; ++s) {
    const bool can = LR_reached(reach, uint8_t(s % KRN_MAP_SIZE), uint8_t(s / KRN_MAP_SIZE));
    reachable += can;
    visited += r.visited[s];
  }
  const uint32_t fights = r.deaths[WD_DEATH_FIGHT];
  std::fprintf(out,
               "level %u: exit reached in %u of %u runs; deaths %u (fights %u: %u shot, %u blast, "
               "%u blade; crushed %u; unknown %u); stuck %u; void views %u; squares visited %u "
               "of %u reachable\n",
               r.level, r.exits, r.runs,
               fights + r.deaths[WD_DEATH_CRUSHER] + r.deaths[WD_DEATH_UNKNOWN], fights,
               r.fightsBySource[HT_SOURCE_PROJECTILE], r.fightsBySource[HT_SOURCE_EXPLOSION],
               r.fightsBySource[HT_SOURCE_MELEE], r.deaths[WD_DEATH_CRUSHER],
               r.deaths[WD_DEATH_UNKNOWN], r.stuck.total, r.voids.total, visited, reachable);
  for (uint8_t i = 0; i < r.trapDeaths.count; ++i) {
    const WD_Place &p = r.trapDeaths.places[i];
    std::fprintf(out, "  %s at (%u, %u): %u runs, first seed %u step %u\n",
                 p.edgeX == WD_DEATH_CRUSHER ? "crushed" : "killed by nothing seen",
                 p.square % KRN_MAP_SIZE, p.square / KRN_MAP_SIZE, p.count, p.seed, p.step);
  }
  for (uint8_t i = 0; i < r.stuck.count; ++i) {
    const WD_Place &p = r.stuck.places[i];
    std::fprintf(out, "  stuck at (%u, %u): %u runs, first seed %u step %u, held to %d squares\n",
                 p.square % KRN_MAP_SIZE, p.square / KRN_MAP_SIZE, p.count, p.seed, p.step,
                 p.edgeX);
  }
  for (uint8_t i = 0; i < r.voids.count; ++i) {
    const WD_Place &p = r.voids.places[i];
    std::fprintf(out,
                 "  void seen from (%u, %u): %u looks, first seed %u step %u, eye at %d, "
                 "looking at %d, past the edge at (%d, %d)\n",
                 p.square % KRN_MAP_SIZE, p.square / KRN_MAP_SIZE, p.count, p.seed, p.step,
                 int(p.eyeHeight), int(p.angle), p.edgeX, p.edgeY);
  }
}
