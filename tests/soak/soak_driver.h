// The soak driver: plays the whole core on the headless front end with seeded
// random keys and mouse movement (walking, fighting, the menu, the map, deaths
// and restarts), and checks after every step that the game's records are still
// sound. Shared by the short soak test and the long soak tool.
#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "content/attributes.h"
#include "content/constants.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/hit_side.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "headless/headless.h"
#include "shared/driver_random.h"
#include "shared/pilot.h"

using SoakRandom = DriverRandom;

inline SoakRandom soakRandom(uint64_t seed) {
  SoakRandom r{seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull};
  if (r.s == 0) r.s = 1;
  for (int i = 0; i < 8; ++i) r.next();
  return r;
}

// What the driver is doing for the next few hundred steps.
enum : uint8_t {
  SOAK_EXPLORE,  // walk ahead, turn now and then, shoot at times
  SOAK_FIGHT,    // fire held, turning and strafing
  SOAK_CHAOS,    // every key flips at random, wild mouse
  SOAK_LOOK,     // action held with up and down, jumps, free look
  SOAK_MENU,     // into the menu, wander its lines, then back to play
  SOAK_MAP,      // hold the map key, or the menu's map screen
  SOAK_RESTART,  // through the menu: play the level again from its start
  SOAK_IDLE,     // hands off
  SOAK_HUNT,     // straight at the nearest monster, shooting or not
  SOAK_ROUTE,    // the level's way to its exit (cards, locks, lifts), shooting at times
  SOAK_MODE_COUNT
};

struct SoakCounts {
  uint32_t steps;          // game steps run
  uint32_t stepsOnLevel;   // of them, with the soak's level loaded
  uint32_t drawn;          // frames drawn
  uint32_t levelStarts;    // set-ups of any level after the first
  uint32_t deaths;         // entries into the lose state
  uint32_t wins;           // entries into the win state
  uint32_t menus;          // entries into the menu
  uint32_t maps;           // entries into the map state or steps with the map key held
  uint32_t quits;          // the menu's exit line chosen (the driver plays on)
  uint32_t stateSteps[8];  // steps spent in each game state (7: unknown)
  uint32_t kills;          // monsters that died
  uint32_t cards;          // key cards picked up (or handed over by a boss)
  uint32_t teleports;      // arrivals by teleport
  uint32_t liftSteps;      // steps of play standing on an elevator square
  uint32_t routeSteps;     // steps the route pilot steered
  uint8_t minHealth;       // lowest health the player had
  uint8_t maxProjectiles;  // most projectile records in use at once
};

struct SoakDriver {
  uint8_t level;       // the level this soak plays
  uint32_t drawEvery;  // draw a frame on every Nth step (1: every step)
  SoakRandom rng;
  uint8_t mode;
  uint32_t modeStepsLeft;
  uint8_t macroPhase;  // press / release alternation of the menu macros
  uint8_t lastState;
  const KRN_Level *lastLevel;
  uint32_t lastFrameStart;
  uint8_t lastDead;       // monsters with health 0 after the previous step
  GLK_Camera lastCamera;  // the player's camera after the previous step
  uint32_t playingRun;    // steps in a row begun in play on the same level start
  uint8_t lastCards;      // the player's cards after the previous step
  uint8_t lastTeleported;
  bool routeOnly;  // every mode is the route (soak tool: "route")
  SoakCounts counts;
  char failure[256];  // the first broken invariant, empty while all hold
};

// Every level starts with empty guns, and a random walk finds few pick-ups;
// so that the fights, the rockets and the plasma get played too, most level
// starts hand the player a random load of ammunition within its caps, as the
// pick-ups could have.
inline void soakSupply(SoakDriver *d) {
  if (!d->rng.chance(700)) return;
  for (uint8_t a = 0; a < 3; ++a) KRN_player.ammo[a] = uint8_t(d->rng.below(KRN_ammoCap(a) + 1u));
}

// ---- Starting --------------------------------------------------------------

// A fresh core as the program starts it, then the soak's level from its start.
// startTimeMs sets the clock the program starts at (the 32-bit counter may be
// close to wrapping).
inline void soakStart(SoakDriver *d, uint8_t level, uint64_t seed, uint32_t drawEvery,
                      uint32_t startTimeMs = 0) {
  memset(d, 0, sizeof(*d));
  d->level = level < KRN_NUMBER_OF_LEVELS ? level : 0;
  d->drawEvery = drawEvery == 0 ? 1 : drawEvery;
  d->rng = soakRandom(seed);
  HL_reset();
  HL_timeMs = startTimeMs;
  KRN_game = {};
  KRN_currentLevel = {};
  KRN_player = {};
  KRN_lastHitSource = {};
  KRN_init();
  if (d->level != 5) KRN_setAndInitLevel(&KRN_levels[d->level]);
  KRN_game.selectedLevel = d->level;
  KRN_setGameState(KRN_GAME_STATE_PLAYING);
  d->mode = SOAK_EXPLORE;
  d->modeStepsLeft = 100;
  d->lastState = KRN_game.state;
  d->lastLevel = KRN_currentLevel.levelPointer;
  d->lastFrameStart = KRN_currentLevel.frameStart;
  d->counts.minHealth = KRN_player.health;
  d->lastCamera = KRN_player.camera;
  d->lastCards = KRN_player.cards & 7;
  soakSupply(d);
}

// Every mode from the next step on is the route, or modes are picked at random again.
inline void soakRouteOnly(SoakDriver *d, bool on) {
  d->routeOnly = on;
  if (on) d->modeStepsLeft = 0;
}

// ---- Input -----------------------------------------------------------------

inline void soakRelease() { memset(HL_keys, 0, sizeof(HL_keys)); }

// Taps a key: held on one step, released on the next, so that every tap is
// seen as just pressed.
inline void soakTap(SoakDriver *d, uint8_t key) {
  if (d->macroPhase++ % 2 == 0) HL_keys[key] = 1;
}

// Menu macro: highlight `item`, then choose it; for "play level" also choose
// the soak's level first. Only acts in the menu.
inline void soakMenuChoose(SoakDriver *d, uint8_t item) {
  soakRelease();
  if (KRN_game.selectedMenuItem < item) soakTap(d, KRN_KEY_DOWN);
  else if (KRN_game.selectedMenuItem > item) soakTap(d, KRN_KEY_UP);
  else if (item == 2 && KRN_game.selectedLevel < d->level) soakTap(d, KRN_KEY_RIGHT);
  else if (item == 2 && KRN_game.selectedLevel > d->level) soakTap(d, KRN_KEY_LEFT);
  else soakTap(d, KRN_KEY_ACTION);
}

inline int16_t soakMouse(SoakDriver *d, bool wild) {
  if (wild && d->rng.chance(20)) {
    static constexpr int16_t extremes[] = {32767, -32768, 32766, -32767, 4096, -4096};
    return extremes[d->rng.below(6)];
  }
  const uint32_t range = wild ? 400 : 24;
  return int16_t(int32_t(d->rng.below(2 * range + 1)) - int32_t(range));
}

// The route pilot of the soak (one: its search is large).
inline LR_Pilot soakPilot;

inline void soakPickMode(SoakDriver *d) {
  // Weights: mostly play, now and then the menu, the map and restarts. The
  // route is followed until the level is won or lost (thousands of steps),
  // so a small weight gives it about a third of the steps.
  static constexpr uint16_t weights[SOAK_MODE_COUNT] = {250, 150, 150, 80, 60, 50, 12, 30, 200, 30};
  uint32_t total = 0;
  for (uint16_t w : weights) total += w;
  uint32_t r = d->rng.below(total);
  uint8_t m = 0;
  while (r >= weights[m]) r -= weights[m++];
  if (d->routeOnly) m = SOAK_ROUTE;
  d->mode = m;
  d->modeStepsLeft = m == SOAK_ROUTE ? 40000 : 20 + d->rng.below(m == SOAK_CHAOS ? 200 : 600);
  if (m == SOAK_ROUTE) LR_pilotStart(&soakPilot);
  // A hunt shoots back when the phase is odd.
  d->macroPhase = m == SOAK_HUNT ? uint8_t(d->rng.below(2)) : 0;
  soakRelease();
}

// Turns toward the nearest monster that still stands and walks at it; in half
// of the hunts it shoots, in the other half it only takes the blows.
inline void soakHunt(SoakDriver *d) {
  const KRN_Player &p = KRN_player;
  int32_t best = -1;
  double bestDistance = 1e30, dx = 0, dy = 0;
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount && i < KRN_MAX_MONSTERS; ++i) {
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[i];
    const uint8_t s = m.stateType & KRN_MONSTER_STATE_MASK;
    if (s == KRN_MONSTER_STATE_DEAD || s == KRN_MONSTER_STATE_DYING) continue;
    const double mx = m.coords[0] * 256.0 + 128 - p.camera.position.x;
    const double my = m.coords[1] * 256.0 + 128 - p.camera.position.y;
    const double distance = std::fabs(mx) + std::fabs(my);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      dx = mx;
      dy = my;
    }
  }
  if (best < 0) {  // nothing left standing: wander
    HL_keys[KRN_KEY_UP] = 1;
    HL_mouseX = soakMouse(d, false);
    return;
  }
  const int32_t wanted = int32_t(std::lround(std::atan2(-dy, dx) * 512 / 3.14159265358979)) & 1023;
  const int32_t turn = ((wanted - p.camera.direction) % 1024 + 1536) % 1024 - 512;
  // A little wobble gets the walk round corners now and then.
  HL_mouseX = int16_t(turn * 4 + soakMouse(d, false) * 8);
  HL_keys[KRN_KEY_UP] = bestDistance > 1500 || d->rng.chance(300);
  HL_keys[KRN_KEY_JUMP] = d->rng.chance(15);
  HL_keys[KRN_KEY_STRAFE_LEFT] = d->rng.chance(80);
  HL_keys[KRN_KEY_FIRE] = (d->macroPhase & 1) && turn > -40 && turn < 40 && d->rng.chance(700);
}

// Sets HL_keys, HL_wheel and the mouse for the next step.
inline void soakInput(SoakDriver *d) {
  SoakRandom &r = d->rng;
  const uint8_t state = KRN_game.state;
  const bool wrongLevel = KRN_currentLevel.levelPointer != &KRN_levels[d->level];

  if (d->modeStepsLeft == 0) soakPickMode(d);
  d->modeStepsLeft--;

  // States that wait for a key get one soon, whatever the mode, so that the
  // soak keeps playing: the win banner, the story, the sinking view.
  if (state == KRN_GAME_STATE_WIN || state == KRN_GAME_STATE_INTRO ||
      state == KRN_GAME_STATE_LOSE) {
    // After a win, the level again from its start, as a player would go on
    // (rather than back to its exit through "continue").
    if (state == KRN_GAME_STATE_WIN && d->mode != SOAK_RESTART) {
      d->mode = SOAK_RESTART;
      d->modeStepsLeft = 2000;
    }
    if (d->mode != SOAK_CHAOS || r.chance(50)) {
      soakRelease();
      if (r.chance(300)) HL_keys[KRN_KEY_ACTION] = 1;
      if (state == KRN_GAME_STATE_LOSE && r.chance(5)) HL_keys[KRN_KEY_MENU] = 1;
      return;
    }
  }
  if (state == KRN_GAME_STATE_OUTRO) {  // nothing leaves it: a fresh start of the level
    KRN_setAndInitLevel(&KRN_levels[d->level]);
    KRN_setGameState(KRN_GAME_STATE_PLAYING);
    return;
  }
  // Back to the soak's own level when the menu took the game elsewhere.
  if (wrongLevel && d->mode != SOAK_CHAOS && d->mode != SOAK_MENU) d->mode = SOAK_RESTART;

  switch (d->mode) {
    case SOAK_EXPLORE:
      if (state == KRN_GAME_STATE_MENU || state == KRN_GAME_STATE_MAP) {
        if (state == KRN_GAME_STATE_MAP) {
          soakRelease();
          HL_keys[KRN_KEY_FIRE] = 1;
        } else {
          soakMenuChoose(d, 0);  // continue
        }
        break;
      }
      HL_keys[KRN_KEY_UP] = r.chance(950);
      if (r.chance(30)) HL_keys[KRN_KEY_LEFT] = !HL_keys[KRN_KEY_LEFT];
      if (r.chance(30)) HL_keys[KRN_KEY_RIGHT] = !HL_keys[KRN_KEY_RIGHT];
      HL_keys[KRN_KEY_FIRE] = r.chance(100);
      HL_keys[KRN_KEY_JUMP] = r.chance(10);
      HL_keys[KRN_KEY_MENU] = 0;
      HL_keys[KRN_KEY_SWITCH] = 0;
      HL_mouseX = soakMouse(d, false);
      break;
    case SOAK_FIGHT:
      if (state != KRN_GAME_STATE_PLAYING) {
        if (state == KRN_GAME_STATE_MENU) soakMenuChoose(d, 0);
        if (state == KRN_GAME_STATE_MAP) HL_keys[KRN_KEY_FIRE] = 1;
        break;
      }
      HL_keys[KRN_KEY_FIRE] = r.chance(900);
      HL_keys[KRN_KEY_UP] = 0;
      HL_keys[KRN_KEY_MENU] = 0;
      HL_keys[KRN_KEY_SWITCH] = 0;
      if (r.chance(50)) HL_keys[KRN_KEY_STRAFE_LEFT] = !HL_keys[KRN_KEY_STRAFE_LEFT];
      if (r.chance(50)) HL_keys[KRN_KEY_STRAFE_RIGHT] = !HL_keys[KRN_KEY_STRAFE_RIGHT];
      if (r.chance(20)) HL_keys[KRN_KEY_DOWN] = !HL_keys[KRN_KEY_DOWN];
      if (r.chance(15)) HL_wheel = int8_t(HL_wheel + (r.chance(500) ? 1 : -1));
      HL_mouseX = soakMouse(d, false);
      HL_mouseY = soakMouse(d, false);
      break;
    case SOAK_CHAOS:
      for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k)
        if (r.chance(k == KRN_KEY_MENU || k == KRN_KEY_SWITCH ? 20 : 120)) HL_keys[k] = !HL_keys[k];
      if (r.chance(30)) HL_wheel = int8_t(uint8_t(HL_wheel) + uint8_t(r.below(7)) - 3u);
      HL_mouseX = soakMouse(d, true);
      HL_mouseY = soakMouse(d, true);
      break;
    case SOAK_LOOK:
      if (state != KRN_GAME_STATE_PLAYING) {
        if (state == KRN_GAME_STATE_MENU) soakMenuChoose(d, 0);
        if (state == KRN_GAME_STATE_MAP) HL_keys[KRN_KEY_FIRE] = 1;
        break;
      }
      HL_keys[KRN_KEY_ACTION] = r.chance(800);
      if (r.chance(60)) HL_keys[KRN_KEY_UP] = !HL_keys[KRN_KEY_UP];
      if (r.chance(60)) HL_keys[KRN_KEY_DOWN] = !HL_keys[KRN_KEY_DOWN];
      HL_keys[KRN_KEY_JUMP] = r.chance(100);
      HL_keys[KRN_KEY_FREE_LOOK] = r.chance(20);
      HL_keys[KRN_KEY_MENU] = 0;
      HL_keys[KRN_KEY_SWITCH] = 0;
      HL_mouseY = soakMouse(d, false);
      break;
    case SOAK_MENU:
      if (state == KRN_GAME_STATE_PLAYING) {
        soakRelease();
        soakTap(d, KRN_KEY_MENU);
      } else if (state == KRN_GAME_STATE_MENU) {
        // Wander the lines; near the end of the visit, continue.
        if (d->modeStepsLeft < 20) {
          soakMenuChoose(d, 0);
        } else {
          soakRelease();
          static constexpr uint8_t menuKeys[] = {KRN_KEY_UP, KRN_KEY_DOWN, KRN_KEY_LEFT,
                                                 KRN_KEY_RIGHT, KRN_KEY_ACTION};
          if (r.chance(200)) soakTap(d, menuKeys[r.below(5)]);
        }
      } else if (state == KRN_GAME_STATE_MAP) {
        soakRelease();
        HL_keys[KRN_KEY_FIRE] = r.chance(100);
      }
      break;
    case SOAK_MAP:
      if (state == KRN_GAME_STATE_PLAYING) {
        soakRelease();
        HL_keys[KRN_KEY_MAP] = 1;
        HL_keys[KRN_KEY_UP] = r.chance(500);
        // Now and then the menu's map screen instead of the key.
        if (r.chance(5)) HL_keys[KRN_KEY_MENU] = 1;
      } else if (state == KRN_GAME_STATE_MENU) {
        soakMenuChoose(d, d->modeStepsLeft > 40 ? 1 : 0);
      } else if (state == KRN_GAME_STATE_MAP) {
        soakRelease();
        HL_keys[KRN_KEY_FIRE] = d->modeStepsLeft < 30;
      }
      break;
    case SOAK_RESTART:
      if (state == KRN_GAME_STATE_PLAYING) {
        if (!wrongLevel && KRN_game.frame == KRN_currentLevel.frameStart + 1) {
          d->modeStepsLeft = 0;  // done: the level starts again
          break;
        }
        soakRelease();
        soakTap(d, KRN_KEY_MENU);
      } else if (state == KRN_GAME_STATE_MENU) {
        soakMenuChoose(d, 2);
      } else if (state == KRN_GAME_STATE_MAP) {
        soakRelease();
        HL_keys[KRN_KEY_FIRE] = 1;
      }
      if (d->modeStepsLeft == 0 && wrongLevel) d->modeStepsLeft = 50;  // keep at it
      break;
    case SOAK_HUNT:
      if (state != KRN_GAME_STATE_PLAYING) {
        if (state == KRN_GAME_STATE_MENU) soakMenuChoose(d, 0);
        if (state == KRN_GAME_STATE_MAP) HL_keys[KRN_KEY_FIRE] = 1;
        break;
      }
      soakRelease();
      soakHunt(d);
      break;
    case SOAK_ROUTE:
      // Out of play (won, lost, in the menu): the route is done.
      if (state != KRN_GAME_STATE_PLAYING || wrongLevel) {
        d->modeStepsLeft = 0;
        break;
      }
      if (soakPilot.level != KRN_currentLevel.levelPointer) LR_pilotStart(&soakPilot);
      soakRelease();
      if (!LR_pilotSteer(&soakPilot)) {
        // No way from here (the search is costly): explore for a while.
        d->mode = SOAK_EXPLORE;
        d->modeStepsLeft = 500;
        break;
      }
      HL_keys[KRN_KEY_FIRE] = r.chance(150);  // at whatever stands in the way
      d->counts.routeSteps++;
      break;
    default:  // SOAK_IDLE
      soakRelease();
      break;
  }
}

// ---- Invariants ------------------------------------------------------------

inline bool soakFail(SoakDriver *d, const char *what) {
  if (d->failure[0] == 0) {
    snprintf(d->failure, sizeof(d->failure),
             "level %u, step %u, state %u: %s (player at %d,%d height %d, square %d,%d)", d->level,
             d->counts.steps, KRN_game.state, what, KRN_player.camera.position.x,
             KRN_player.camera.position.y, KRN_player.camera.height,
             KRN_player.camera.position.x / 1024, KRN_player.camera.position.y / 1024);
  }
  return false;
}

// Index of the loaded built-in level, -1 for none or a level not built in.
inline int soakLevelIndex(const KRN_Level *level) {
  for (int i = 0; i < KRN_NUMBER_OF_LEVELS; ++i)
    if (level == &KRN_levels[i]) return i;
  return -1;
}

// A square the player's body can stand in: inside the map and not a wall
// that never moves (a fixed square with less room than the body needs).
inline bool soakSquareWalkable(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= KRN_MAP_SIZE || y >= KRN_MAP_SIZE) return false;
  uint8_t property = 0;
  KRN_getMapTile(KRN_currentLevel.levelPointer, int16_t(x), int16_t(y), &property);
  if (property != KRN_TILE_PROPERTY_NORMAL) return true;  // doors and moving squares change
  return KRN_ceilingHeightAt(int16_t(x), int16_t(y)) - KRN_floorHeightAt(int16_t(x), int16_t(y)) >=
         GLK_EYE_HEIGHT + GLK_HEAD_ROOM;
}

// A square a monster may stand on: not under an item that blocks (barrels,
// columns: their collision bit), and, where nothing moves, with the room a
// monster needs. Doors, lifts and squeezers move on while monsters stand in
// them, so only their items count.
inline bool soakSquareEnterable(int32_t x, int32_t y) {
  if (KRN_getItemCollisionMapBit(uint8_t(x), uint8_t(y))) return false;
  uint8_t property = 0;
  KRN_getMapTile(KRN_currentLevel.levelPointer, int16_t(x), int16_t(y), &property);
  if (property != KRN_TILE_PROPERTY_NORMAL) return true;
  return KRN_ceilingHeightAt(int16_t(x), int16_t(y)) - KRN_floorHeightAt(int16_t(x), int16_t(y)) >=
         KRN_MONSTER_MIN_SPACE;
}

// Checks every record of the running game; false (and d->failure names the
// culprit) when one is broken.
inline bool soakCheck(SoakDriver *d) {
  char what[160];
  const KRN_CurrentLevel &l = KRN_currentLevel;
  const KRN_Player &p = KRN_player;

  if (KRN_game.state > KRN_GAME_STATE_MAP) return soakFail(d, "unknown game state");
  if (HL_outOfBoundsWrites != 0) return soakFail(d, "pixel written outside the screen");
  if (l.levelPointer == nullptr) return soakFail(d, "no level loaded");

  if (l.doorRecordCount > KRN_MAX_DOORS) return soakFail(d, "too many door records");
  if (l.itemRecordCount > KRN_MAX_ITEMS) return soakFail(d, "too many item records");
  if (l.monsterRecordCount > KRN_MAX_MONSTERS) return soakFail(d, "too many monster records");
  if (l.projectileRecordCount > KRN_MAX_PROJECTILES)
    return soakFail(d, "too many projectile records");

  for (uint8_t i = 0; i < l.projectileRecordCount; ++i)
    if (l.projectileRecords[i].type >= KRN_PROJECTILE_TYPE_COUNT) {
      snprintf(what, sizeof(what), "projectile record %u of %u not live (type %u)", i,
               l.projectileRecordCount, l.projectileRecords[i].type);
      return soakFail(d, what);
    }
  for (uint8_t i = 0; i < l.doorRecordCount; ++i) {
    const KRN_DoorRecord &r = l.doorRecords[i];
    uint8_t property = 0;
    if (r.coords[0] >= KRN_MAP_SIZE || r.coords[1] >= KRN_MAP_SIZE ||
        (KRN_getMapTile(l.levelPointer, r.coords[0], r.coords[1], &property), property) !=
            KRN_TILE_PROPERTY_DOOR) {
      snprintf(what, sizeof(what), "door record %u on square %u,%u is no door", i, r.coords[0],
               r.coords[1]);
      return soakFail(d, what);
    }
  }
  for (uint8_t i = 0; i < l.itemRecordCount; ++i) {
    const uint8_t e = l.itemRecords[i] & KRN_ITEM_RECORD_INDEX_MASK;
    if (!KRN_isItemElement(l.levelPointer->elements[e].type)) {
      snprintf(what, sizeof(what), "item record %u names element %u of type %u", i, e,
               l.levelPointer->elements[e].type);
      return soakFail(d, what);
    }
  }
  for (uint8_t i = 0; i < l.monsterRecordCount; ++i) {
    const KRN_MonsterRecord &m = l.monsterRecords[i];
    const uint8_t s = m.stateType & KRN_MONSTER_STATE_MASK;
    if (s == 3 || s > KRN_MONSTER_STATE_DEAD || (m.stateType >> 4) >= KRN_MONSTER_TYPE_COUNT ||
        (s == KRN_MONSTER_STATE_DEAD && m.health != 0)) {
      snprintf(what, sizeof(what), "monster record %u: state %u, type row %u, health %u", i, s,
               m.stateType >> 4, m.health);
      return soakFail(d, what);
    }
    // Coordinates are quarter squares, so the square always lies in the map;
    // it must be one a monster may enter.
    if (!soakSquareEnterable(m.coords[0] / 4, m.coords[1] / 4)) {
      snprintf(what, sizeof(what),
               "monster record %u (state %u) on square %u,%u, which it may not enter", i, s,
               m.coords[0] / 4, m.coords[1] / 4);
      return soakFail(d, what);
    }
  }

  if (p.health > KRN_PLAYER_MAX_HEALTH) return soakFail(d, "health above 150");
  for (uint8_t a = 0; a < 3; ++a)
    if (p.ammo[a] > KRN_ammoCap(a)) {
      snprintf(what, sizeof(what), "ammunition %u at %u, above its cap %u", a, p.ammo[a],
               KRN_ammoCap(a));
      return soakFail(d, what);
    }
  if (p.weapon >= KRN_WEAPON_COUNT) return soakFail(d, "no such weapon");
  if (p.camera.direction < 0 || p.camera.direction >= 1024)
    return soakFail(d, "view angle not wrapped");
  if (p.camera.shear < -600 || p.camera.shear > 600) return soakFail(d, "shear beyond 600");

  const int32_t sx = p.camera.position.x / 1024, sy = p.camera.position.y / 1024;
  if (p.camera.position.x < 0 || p.camera.position.y < 0 || sx >= KRN_MAP_SIZE ||
      sy >= KRN_MAP_SIZE)
    return soakFail(d, "player outside the map");
  if (!soakSquareWalkable(sx, sy)) return soakFail(d, "player inside a wall");

  if (KRN_game.selectedLevel >= KRN_NUMBER_OF_LEVELS) return soakFail(d, "no such level selected");
  if (KRN_game.selectedMenuItem >= 7) return soakFail(d, "menu highlight past the last line");
  return true;
}

// Most a body rises in one step without a teleport: a floor step walked up,
// a jump's first push and an elevator or a door rising under it.
constexpr GLK_Unit SOAK_MAX_RISE = GLK_CLIMB_HEIGHT + 85 + 64;
// Most it moves sideways in one step: walking and strafing, or an explosion's push.
constexpr GLK_Unit SOAK_MAX_SHIFT = 1200 + 2 * KRN_PLAYER_MOVE_UNITS_PER_FRAME + 2;
// A door moves its floor up to 34 units after the player has moved.
constexpr GLK_Unit SOAK_DOOR_RISE = 34;

// The player's body after a step of play that followed one: it stands on the
// floor of its square or above (unless squeezed, which the game reports), and
// it got there by walking, jumping, riding or being pushed, not by a leap.
inline bool soakCheckBody(SoakDriver *d, const GLK_Camera &before) {
  const GLK_Camera &c = KRN_player.camera;
  char what[160];
  // An explosion's push always costs health; several in one step (a barrel
  // chain, two flying bombs) may each push him a whole 1200 units, and each
  // push may climb a step.
  const bool hurt = KRN_player.lastHurtFrame + 1 == KRN_game.frame;
  if (c.height - before.height > (hurt ? 2 * SOAK_MAX_RISE : SOAK_MAX_RISE)) {
    snprintf(what, sizeof(what), "the eye rose %d units in one step", c.height - before.height);
    return soakFail(d, what);
  }
  const int64_t dx = int64_t(c.position.x) - before.position.x,
                dy = int64_t(c.position.y) - before.position.y;
  if (!hurt && (dx > SOAK_MAX_SHIFT || dx < -SOAK_MAX_SHIFT || dy > SOAK_MAX_SHIFT ||
                dy < -SOAK_MAX_SHIFT)) {
    snprintf(what, sizeof(what), "the player moved %lld,%lld units in one step", (long long)dx,
             (long long)dy);
    return soakFail(d, what);
  }
  // The floors and ceilings under the body's box.
  GLK_Unit highestFloor = -GLK_FAR_VALUE, lowestCeiling = GLK_FAR_VALUE;
  for (int32_t oy = -GLK_CAMERA_RADIUS; oy <= GLK_CAMERA_RADIUS; oy += 2 * GLK_CAMERA_RADIUS)
    for (int32_t ox = -GLK_CAMERA_RADIUS; ox <= GLK_CAMERA_RADIUS; ox += 2 * GLK_CAMERA_RADIUS) {
      const int16_t x = int16_t((c.position.x + ox) / 1024),
                    y = int16_t((c.position.y + oy) / 1024);
      const GLK_Unit f = KRN_floorCollisionHeightAt(x, y), h = KRN_ceilingHeightAt(x, y);
      if (f > highestFloor) highestFloor = f;
      if (h < lowestCeiling) lowestCeiling = h;
    }
  const bool squeezed = highestFloor + GLK_EYE_HEIGHT + GLK_HEAD_ROOM > lowestCeiling;
  const int16_t sx = int16_t(c.position.x / 1024), sy = int16_t(c.position.y / 1024);
  if (!squeezed &&
      c.height < KRN_floorCollisionHeightAt(sx, sy) + GLK_EYE_HEIGHT - SOAK_DOOR_RISE) {
    snprintf(what, sizeof(what), "the eye is %d units above the floor of its square",
             c.height - KRN_floorCollisionHeightAt(sx, sy));
    return soakFail(d, what);
  }
  return true;
}

// Bookkeeping after `steps` game steps (the counts of the soak, the menu's
// exit line), then the checks of every record.
inline bool soakAfterStep(SoakDriver *d, uint32_t steps) {
  // The body: only over a step of play that followed a step of play on the
  // same level start (the menu and the win banner leave the body where it was
  // while elevators move on, and the first player step of a level lifts the
  // eye from the floor to standing height), and without a teleport.
  const bool sameStart = KRN_currentLevel.levelPointer == d->lastLevel &&
                         KRN_currentLevel.frameStart == d->lastFrameStart;
  d->playingRun =
      steps == 1 && sameStart && d->lastState == KRN_GAME_STATE_PLAYING ? d->playingRun + 1 : 0;
  const bool played =
      d->playingRun >= 2 && KRN_game.state == KRN_GAME_STATE_PLAYING && !KRN_player.justTeleported;
  const GLK_Camera before = d->lastCamera;
  d->lastCamera = KRN_player.camera;
  SoakCounts &c = d->counts;
  c.steps += steps;
  c.stateSteps[KRN_game.state < 7 ? KRN_game.state : 7] += steps;
  if (KRN_currentLevel.levelPointer == &KRN_levels[d->level]) c.stepsOnLevel += steps;
  if (KRN_game.state != d->lastState) {
    if (KRN_game.state == KRN_GAME_STATE_LOSE) c.deaths++;
    if (KRN_game.state == KRN_GAME_STATE_WIN) c.wins++;
    if (KRN_game.state == KRN_GAME_STATE_MENU) c.menus++;
    if (KRN_game.state == KRN_GAME_STATE_MAP) c.maps++;
  }
  if (KRN_game.state == KRN_GAME_STATE_PLAYING && HL_keys[KRN_KEY_MAP]) c.maps++;
  if (KRN_currentLevel.levelPointer != d->lastLevel ||
      KRN_currentLevel.frameStart != d->lastFrameStart) {
    c.levelStarts++;
    soakSupply(d);
  }
  if (KRN_quitRequested) {  // the menu's exit line: the soak plays on
    c.quits++;
    KRN_quitRequested = 0;
  }
  if (KRN_player.health < c.minHealth) c.minHealth = KRN_player.health;
  const uint8_t cards = KRN_player.cards & 7;
  if (sameStart) c.cards += uint32_t(std::popcount(uint32_t(cards & ~d->lastCards)));
  d->lastCards = cards;
  if (KRN_player.justTeleported && !d->lastTeleported) c.teleports++;
  d->lastTeleported = KRN_player.justTeleported;
  if (KRN_game.state == KRN_GAME_STATE_PLAYING) {
    uint8_t property = 0;
    KRN_getMapTile(KRN_currentLevel.levelPointer, int16_t(KRN_player.camera.position.x / 1024),
                   int16_t(KRN_player.camera.position.y / 1024), &property);
    if (property == KRN_TILE_PROPERTY_ELEVATOR) c.liftSteps += steps;
  }
  if (KRN_currentLevel.projectileRecordCount > c.maxProjectiles)
    c.maxProjectiles = KRN_currentLevel.projectileRecordCount;
  uint8_t dead = 0;
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount && i < KRN_MAX_MONSTERS; ++i)
    dead += KRN_currentLevel.monsterRecords[i].health == 0;
  if (KRN_currentLevel.levelPointer == d->lastLevel &&
      KRN_currentLevel.frameStart == d->lastFrameStart && dead > d->lastDead)
    c.kills += dead - d->lastDead;
  d->lastDead = dead;
  d->lastState = KRN_game.state;
  d->lastLevel = KRN_currentLevel.levelPointer;
  d->lastFrameStart = KRN_currentLevel.frameStart;
  if (played && !soakCheckBody(d, before)) return false;
  return soakCheck(d);
}

// ---- Stepping --------------------------------------------------------------

// One game step with fresh input, as the main loop runs it; draws when the
// step number is a multiple of drawEvery. Returns the result of the checks.
inline bool soakStep(SoakDriver *d) {
  soakInput(d);
  const bool draw = d->counts.steps % d->drawEvery == 0;
  d->counts.drawn += draw;
  return soakAfterStep(d, HL_step(draw));
}

// ---- The state hash --------------------------------------------------------

// The fields of the game's records, each named once: hashed (field, records,
// level) or passed over as scratch of one frame (scratch). The hash and the
// field count below walk the same lists, so a field added to a record fails
// the build until it is listed here.
template <typename V>
constexpr void soakVisit(V &v, const GLK_Vector2D &r) {
  v.field(r.x);
  v.field(r.y);
}
template <typename V>
constexpr void soakVisit(V &v, const GLK_Camera &r) {
  v.field(r.position);
  v.field(r.direction);
  v.field(r.resolution);
  v.field(r.shear);
  v.field(r.height);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_DoorRecord &r) {
  v.field(r.coords);
  v.field(r.state);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_MonsterRecord &r) {
  v.field(r.stateType);
  v.field(r.coords);
  v.field(r.health);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_ProjectileRecord &r) {
  v.field(r.type);
  v.field(r.doubleFramesToLive);
  v.field(r.position);
  v.field(r.direction);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_HitSource &r) {
  v.field(r.from);
  v.field(r.frame);
  v.field(r.known);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_Game &g) {
  v.field(g.state);
  v.field(g.stateChangeTime);
  v.field(g.currentRandom);
  v.field(g.spriteAnimationFrame);
  v.field(g.soundsPlayedThisFrame);
  v.scratch(g.rayConstraints);  // set for every frame drawn
  v.field(g.keyStates);
  v.scratch(g.zBuffer);
  v.scratch(g.backgroundScaleMap);
  v.field(g.backgroundScroll);
  v.scratch(g.spriteSamplingPoints);
  v.field(g.frameTime);
  v.field(g.frame);
  v.field(g.lastFrameTimeMs);
  v.field(g.selectedMenuItem);
  v.field(g.selectedLevel);
  v.field(g.antiSpam);
  v.field(g.settings);
  v.field(g.blink);
  v.field(g.clockLetGoMs);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_CurrentLevel &l) {
  v.level(l.levelPointer);
  v.scratch(l.textures);  // follow from the level
  v.field(l.timeStart);
  v.field(l.frameStart);
  v.field(l.floorColor);
  v.field(l.ceilingColor);
  v.records(l.doorRecords, l.doorRecordCount);
  v.field(l.doorRecordCount);
  v.field(l.checkedDoorIndex);
  v.records(l.itemRecords, l.itemRecordCount);
  v.field(l.itemRecordCount);
  v.field(l.checkedItemIndex);
  v.records(l.monsterRecords, l.monsterRecordCount);
  v.field(l.monsterRecordCount);
  v.field(l.checkedMonsterIndex);
  v.records(l.projectileRecords, l.projectileRecordCount);
  v.field(l.projectileRecordCount);
  v.field(l.bossCount);
  v.field(l.backgroundImage);
  v.field(l.teleportCount);
  v.field(l.mapRevealMask);
  v.field(l.itemCollisionMap);
}
template <typename V>
constexpr void soakVisit(V &v, const KRN_Player &p) {
  v.field(p.camera);
  v.field(p.squarePosition);
  v.field(p.direction);
  v.field(p.verticalSpeed);
  v.field(p.previousVerticalSpeed);
  v.field(p.headBobFrame);
  v.field(p.weapon);
  v.field(p.health);
  v.field(p.weaponCooldownStartFrame);
  v.field(p.lastHurtFrame);
  v.field(p.lastItemTakenFrame);
  v.field(p.ammo);
  v.field(p.cards);
  v.field(p.justTeleported);
}

namespace soakFields {
// Stands for any field in a brace initializer; never called.
struct Any {
  template <typename T>
  constexpr operator T() const;
};
// The number of fields of the record T: the most {Any} initializers it takes
// (an array or a record field takes one).
template <typename T, typename... A>
constexpr size_t inRecord() {
  if constexpr (requires { T{{A{}}..., {Any{}}}; }) return inRecord<T, A..., Any>();
  else return sizeof...(A);
}
// The number of fields soakVisit names.
struct Counter {
  size_t n = 0;
  template <typename T>
  constexpr void field(const T &) {
    ++n;
  }
  template <typename T>
  constexpr void scratch(const T &) {
    ++n;
  }
  template <typename T>
  constexpr void records(const T &, uint8_t) {
    ++n;
  }
  constexpr void level(const KRN_Level *) { ++n; }
};
template <typename T>
constexpr size_t named() {
  const T record{};
  Counter c;
  soakVisit(c, record);
  return c.n;
}
template <typename T>
constexpr bool allNamed() {
  return named<T>() == inRecord<T>();
}
}  // namespace soakFields
static_assert(soakFields::allNamed<GLK_Vector2D>(), "a field of GLK_Vector2D is not hashed");
static_assert(soakFields::allNamed<GLK_Camera>(), "a field of GLK_Camera is not hashed");
static_assert(soakFields::allNamed<KRN_DoorRecord>(), "a field of KRN_DoorRecord is not hashed");
static_assert(soakFields::allNamed<KRN_MonsterRecord>(),
              "a field of KRN_MonsterRecord is not hashed");
static_assert(soakFields::allNamed<KRN_ProjectileRecord>(),
              "a field of KRN_ProjectileRecord is not hashed");
static_assert(soakFields::allNamed<KRN_HitSource>(), "a field of KRN_HitSource is not hashed");
static_assert(soakFields::allNamed<KRN_Game>(), "a field of KRN_Game is not hashed");
static_assert(soakFields::allNamed<KRN_CurrentLevel>(),
              "a field of KRN_CurrentLevel is not hashed");
static_assert(soakFields::allNamed<KRN_Player>(), "a field of KRN_Player is not hashed");

// FNV-1a over every field of the game's records (the level by its number, not
// its address), field by field so that padding never counts; of the record
// arrays only the live records.
struct SoakHash {
  uint64_t h = 14695981039346656037ull;
  void bytes(const void *p, size_t n) {
    const uint8_t *b = static_cast<const uint8_t *>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <typename T>
  void field(const T &v) {
    if constexpr (std::is_arithmetic_v<T>) {
      bytes(&v, sizeof(v));
    } else if constexpr (std::is_array_v<T>) {
      for (const auto &e : v) field(e);
    } else {
      soakVisit(*this, v);
    }
  }
  template <typename T>
  void scratch(const T &) {}
  template <typename T, size_t N>
  void records(const T (&r)[N], uint8_t count) {
    for (size_t i = 0; i < count && i < N; ++i) field(r[i]);
  }
  void level(const KRN_Level *l) { field(soakLevelIndex(l)); }
};

inline uint64_t soakStateHash() {
  SoakHash s;
  soakVisit(s, KRN_game);
  soakVisit(s, KRN_currentLevel);
  soakVisit(s, KRN_player);
  soakVisit(s, KRN_lastHitSource);
  return s.h;
}

// Plays `steps` steps of one level (only along its route with routeOnly);
// false at the first broken invariant.
inline bool soakRun(SoakDriver *d, uint8_t level, uint32_t steps, uint64_t seed, uint32_t drawEvery,
                    bool routeOnly = false) {
  soakStart(d, level, seed, drawEvery);
  soakRouteOnly(d, routeOnly);
  if (!soakCheck(d)) return false;
  for (uint32_t i = 0; i < steps; ++i)
    if (!soakStep(d)) return false;
  return true;
}
