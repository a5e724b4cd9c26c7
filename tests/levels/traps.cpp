// The traps a level must not set for a player who comes to it the first
// time, checked on every built-in level with the game's own reach numbers
// (climb and jump heights of the body, walking speed, the crushers' and lifts'
// motion) and, where the body's motion decides, in the real game core:
//   - the map's edge: no square he reaches lets him see over it;
//   - crushers: crossed walking in their open phase, onto a square that asks
//     for no jump, with their block or sill in view on the way to them;
//   - pens of ranged monsters: entered only through a doorway he chooses,
//     come to under cover;
//   - drops: a drop he can't climb back has a way back up a few squares off;
//   - lifts: boarded from the ground in any phase without sliding off, and
//     wearing a texture none of the walls beside them has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "content/level_format.h"
#include "content/monster_kinds.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"
#include "headless/headless.h"
#include "play/play_fixture.h"
#include "shared/level_reach.h"

namespace {

constexpr int8_t DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
constexpr double PI = 3.14159265358979323846;

// The eye above the feet, and its highest point in a jump.
constexpr int32_t EYE = GLK_EYE_HEIGHT;
constexpr int32_t EYE_JUMPING = GLK_EYE_HEIGHT + LR_JUMP;
// How many squares off a way back up from a drop may start: a few.
constexpr uint32_t WAY_BACK_SQUARES = 8;
// The largest place apart that counts as a pen rather than a street.
constexpr uint32_t PEN_SQUARES = 64;
// How far off the way to a crusher its block or sill must be in view.
constexpr int CRUSHER_VIEW_SQUARES = 3;
// How far a player leans off the straight way into a lift, in angle units
// (1024 a turn): about 20 degrees, as one does without aiming.
constexpr GLK_Unit LEAN = 57;

LR_Search reach;

bool inMap(int x, int y) { return x >= 0 && y >= 0 && x < KRN_MAP_SIZE && y < KRN_MAP_SIZE; }

uint8_t propertyAt(const KRN_Level &level, int x, int y) {
  uint8_t property = 0;
  KRN_getMapTile(&level, int16_t(x), int16_t(y), &property);
  return property;
}

bool reached(int x, int y) { return inMap(x, y) && LR_reached(reach, uint8_t(x), uint8_t(y)); }

// A reached square of fixed floor with nothing standing on it.
bool walkable(const KRN_Level &level, int x, int y) {
  return reached(x, y) && propertyAt(level, x, y) == KRN_TILE_PROPERTY_NORMAL &&
         !LR_hasCollidingItem(level, uint8_t(x), uint8_t(y));
}

// Level 6 stands for its copies 7 to 9.
bool isCopy(int n) {
  return n > 6 && std::memcmp(&KRN_levels[n], &KRN_levels[6], sizeof(KRN_Level)) == 0;
}

// The travel (ceiling field in units) of a moving square.
int32_t travelOf(const KRN_Level &level, int x, int y) {
  uint8_t property = 0;
  const KRN_TileDefinition tile = KRN_getMapTile(&level, int16_t(x), int16_t(y), &property);
  return int32_t((tile >> 8) & 0x1F) * KRN_TILE_HEIGHT_STEP;
}
int32_t tileFloorOf(const KRN_Level &level, int x, int y) {
  uint8_t property = 0;
  return int32_t(KRN_getMapTile(&level, int16_t(x), int16_t(y), &property) & 0x1F) *
         KRN_TILE_HEIGHT_STEP;
}

// Steps of the level time in one up-and-down cycle of a moving surface of
// the given travel, measured on the game's own motion: the step after which
// the surface first stands as it did at time 0, rising again.
uint32_t cycleSteps(int32_t travel) {
  const GLK_Unit at0 = KRN_movingWallHeight(0, travel, 0);
  bool wentDown = false;
  for (uint32_t s = 1; s < 100000; ++s) {
    const GLK_Unit h = KRN_movingWallHeight(0, travel, s * KRN_MS_PER_FRAME);
    wentDown |= h < at0;
    if (wentDown && h >= at0) return s;
  }
  return 0;
}

// Static heights for the sight lines: doors open (a player near one opens
// it), lifts at the bottom, crushers at the height sightCrusher sets.
const KRN_Level *sightLevel;
bool sightCrusherHigh;
bool sightDoorsShut;
GLK_Unit sightFloor(int16_t x, int16_t y) {
  if (!inMap(x, y)) return KRN_floorHeightAt(x, y);
  const int32_t floor = tileFloorOf(*sightLevel, x, y);
  return propertyAt(*sightLevel, x, y) == KRN_TILE_PROPERTY_DOOR && !sightDoorsShut
             ? floor - LR_DOOR_DEPTH
             : floor;
}
GLK_Unit sightCeiling(int16_t x, int16_t y) {
  if (!inMap(x, y)) return KRN_ceilingHeightAt(x, y);
  const uint8_t property = propertyAt(*sightLevel, x, y);
  if (property == KRN_TILE_PROPERTY_SQUEEZER)
    return tileFloorOf(*sightLevel, x, y) + (sightCrusherHigh ? travelOf(*sightLevel, x, y) : 0);
  if (property == KRN_TILE_PROPERTY_ELEVATOR) return KRN_CEILING_MAX_HEIGHT;
  const int32_t field = travelOf(*sightLevel, x, y) / KRN_TILE_HEIGHT_STEP;
  return field == 31 ? KRN_CEILING_MAX_HEIGHT : tileFloorOf(*sightLevel, x, y) + field * 256;
}

bool inSight(GLK_Vector2D from, GLK_Unit fromHeight, GLK_Vector2D to, GLK_Unit toHeight) {
  GLK_RayConstraints constraints;
  GLK_initRayConstraints(&constraints);
  constraints.maxHits = 32;
  constraints.maxSteps = 64;
  return GLK_castRay3D(from, fromHeight, to, toHeight, sightFloor, sightCeiling, constraints) ==
         GLK_SQUARE_UNITS;
}

GLK_Vector2D centreOf(int x, int y) { return {KRN_squareCenter(x), KRN_squareCenter(y)}; }

// Puts a fresh player, without monsters, on the centre of (x, y) looking at angle.
void placePlayer(int x, int y, GLK_Unit angle) {
  KRN_player.camera.position = centreOf(x, y);
  KRN_player.camera.height = KRN_floorCollisionHeightAt(int16_t(x), int16_t(y)) + EYE;
  KRN_player.camera.direction = angle & 1023;
  KRN_recomputePLayerDirection();
  KRN_player.verticalSpeed = KRN_player.previousVerticalSpeed = 0;
}

GLK_Unit angleOf(int dx, int dy) {
  return int32_t(std::lround(std::atan2(-double(dy), double(dx)) * 512 / PI)) & 1023;
}

}  // namespace

// ---- The map's edge -----------------------------------------------------------

// Beyond the map there is no ground and no wall, only the sky: whatever
// stands at the edge must be out of reach and taller than the eye of a
// player jumping on any square he reaches from which it is in sight.
TEST(Traps, NoSquareShowsTheGroundBeyondTheMapsEdge) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    playStart(&level);
    sightLevel = &level;
    sightCrusherHigh = true;
    int32_t highestEye = 0;
    uint32_t seenOver = 0;
    for (int y = 0; y < KRN_MAP_SIZE; ++y)
      for (int x = 0; x < KRN_MAP_SIZE; ++x)
        if (reached(x, y)) {
          const LR_Square s = LR_square(level, int16_t(x), int16_t(y), 7, true);
          if (s.high + EYE_JUMPING > highestEye) highestEye = s.high + EYE_JUMPING;
        }
    for (int ey = 0; ey < KRN_MAP_SIZE; ++ey)
      for (int ex = 0; ex < KRN_MAP_SIZE; ++ex) {
        if (ex != 0 && ey != 0 && ex != KRN_MAP_SIZE - 1 && ey != KRN_MAP_SIZE - 1) continue;
        EXPECT_FALSE(reached(ex, ey)) << "level " << n << ": the player reaches the map's edge at ("
                                      << ex << ", " << ey << ")";
        if (reached(ex, ey)) ++seenOver;
        const LR_Square edge = LR_square(level, int16_t(ex), int16_t(ey), 7, true);
        if (edge.low >= highestEye) continue;  // taller than any eye on the level
        int seenFromX = -1, seenFromY = -1;
        for (int y = 0; y < KRN_MAP_SIZE && seenFromX < 0; ++y)
          for (int x = 0; x < KRN_MAP_SIZE && seenFromX < 0; ++x) {
            if (!reached(x, y) || (x == ex && y == ey)) continue;
            const LR_Square s = LR_square(level, int16_t(x), int16_t(y), 7, true);
            const int32_t eye = s.high + EYE_JUMPING < s.ceiling - GLK_HEAD_ROOM
                                    ? s.high + EYE_JUMPING
                                    : s.ceiling - GLK_HEAD_ROOM;
            if (eye <= edge.low) continue;
            if (inSight(centreOf(x, y), eye, centreOf(ex, ey), edge.low + 1))
              seenFromX = x, seenFromY = y;
          }
        if (seenFromX >= 0 && seenOver++ < 3)
          ADD_FAILURE() << "level " << n << ": from (" << seenFromX << ", " << seenFromY
                        << ") a player sees over the map's edge at (" << ex << ", " << ey << "), "
                        << edge.low << " high";
      }
    EXPECT_EQ(seenOver, 0u) << "level " << n << ": edge squares seen over";
  }
}

// ---- Crushers -----------------------------------------------------------------

namespace {

// One way across a run of crusher squares: from the square before it, along
// (dx, dy), to the landing after its last square.
struct Crossing {
  int fromX, fromY, dx, dy, length;  // length: crusher squares in the run
  int landX, landY;
};

// Calls f(crossing) for every way across a crusher in the level whose square
// before is walkable and reached.
template <typename F>
void forEachCrossing(const KRN_Level &level, F &&f) {
  for (int y = 0; y < KRN_MAP_SIZE; ++y)
    for (int x = 0; x < KRN_MAP_SIZE; ++x) {
      if (propertyAt(level, x, y) != KRN_TILE_PROPERTY_SQUEEZER) continue;
      for (int d = 0; d < 4; ++d) {
        const int bx = x - DX[d], by = y - DY[d];
        if (!walkable(level, bx, by)) continue;
        Crossing c{bx, by, DX[d], DY[d], 0, x, y};
        while (inMap(c.landX, c.landY) &&
               propertyAt(level, c.landX, c.landY) == KRN_TILE_PROPERTY_SQUEEZER) {
          c.landX += DX[d];
          c.landY += DY[d];
          ++c.length;
        }
        if (!reached(c.landX, c.landY)) continue;  // a dead end, not a way across
        f(c);
      }
    }
}

}  // namespace

// A crusher is crossed at walking speed while its block is high and rising,
// as the player is told, from every side it is reached: he starts from the
// middle of the square before it, holds forward and never jumps, and must come
// out on the landing with all his health. The landing and the crusher's own
// floor therefore need no jump.
TEST(Traps, EveryCrusherIsCrossedWalkingInItsOpenPhase) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    forEachCrossing(level, [&](const Crossing &c) {
      const int qx = c.fromX + c.dx, qy = c.fromY + c.dy;
      const int lastX = c.landX - c.dx, lastY = c.landY - c.dy;
      const LR_Square before = LR_square(level, int16_t(c.fromX), int16_t(c.fromY), 7, true);
      const LR_Square crusher = LR_square(level, int16_t(qx), int16_t(qy), 7, true);
      const LR_Square last = LR_square(level, int16_t(lastX), int16_t(lastY), 7, true);
      const LR_Square landing = LR_square(level, int16_t(c.landX), int16_t(c.landY), 7, true);
      EXPECT_LE(crusher.low - before.low, LR_CLIMB)
          << "level " << n << ": the crusher (" << qx << ", " << qy << ") is a jump up from ("
          << c.fromX << ", " << c.fromY << ")";
      EXPECT_LE(landing.low - last.low, LR_CLIMB)
          << "level " << n << ": right after the crusher (" << lastX << ", " << lastY
          << ") the landing (" << c.landX << ", " << c.landY << ") is a jump up, "
          << landing.low - last.low << " units";
      const int32_t travel = travelOf(level, qx, qy);
      const uint32_t cycle = cycleSteps(travel);
      ASSERT_GT(cycle, 0u);
      const int32_t low = tileFloorOf(level, qx, qy);
      uint32_t tried = 0, failed = 0, firstFailure = 0;
      for (uint32_t wait = 0; wait < cycle; wait += 3) {
        // Start only while the block is high and rising.
        const GLK_Unit h0 = KRN_movingWallHeight(low, low + travel, wait * KRN_MS_PER_FRAME);
        const GLK_Unit h1 = KRN_movingWallHeight(low, low + travel, (wait + 1) * KRN_MS_PER_FRAME);
        if (h0 - low < travel / 2 || h1 <= h0) continue;
        ++tried;
        playStart(&level);
        KRN_currentLevel.monsterRecordCount = 0;
        KRN_player.cards = 7;
        placePlayer(c.fromX, c.fromY, angleOf(c.dx, c.dy));
        playStep(int(wait));
        placePlayer(c.fromX, c.fromY, angleOf(c.dx, c.dy));
        const uint8_t health = KRN_player.health;
        HL_keys[KRN_KEY_UP] = 1;
        bool out = false;
        for (int s = 0; s < 40 * (c.length + 2) && !out && KRN_player.health == health; ++s) {
          playStep();
          out = KRN_player.squarePosition[0] == c.landX && KRN_player.squarePosition[1] == c.landY;
        }
        releaseKeys();
        if (!out || KRN_player.health != health) {
          if (failed++ == 0) firstFailure = wait;
        }
      }
      EXPECT_GT(tried, 0u);
      EXPECT_EQ(failed, 0u) << "level " << n << ": walking from (" << c.fromX << ", " << c.fromY
                            << ") across the crusher (" << qx << ", " << qy << ") to ("
                            << c.landX << ", " << c.landY << ") fails " << failed << " of "
                            << tried << " times, first when started at step " << firstFailure
                            << " of its cycle";
    });
  }
}

// On every way to a crusher, three squares before it (or as far back as the
// way runs straight), the crusher shows itself on its side toward him, in
// every phase: the face of its sill, where the sill stands above the square
// before it, or the face of its block, where even at its highest the block
// hangs below that square's ceiling. (Its floor alone is the flat floor
// colour every floor has, and a block risen into a shaft shows nothing.)
TEST(Traps, EveryCrusherIsSeenThreeSquaresOut) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    playStart(&level);
    sightLevel = &level;
    sightCrusherHigh = true;
    forEachCrossing(level, [&](const Crossing &c) {
      const int qx = c.fromX + c.dx, qy = c.fromY + c.dy;
      int k = 1;
      while (k < CRUSHER_VIEW_SQUARES && walkable(level, qx - c.dx * (k + 1), qy - c.dy * (k + 1)))
        ++k;
      const int ax = qx - c.dx * k, ay = qy - c.dy * k;
      const GLK_Vector2D eye = centreOf(ax, ay);
      const GLK_Unit eyeHeight = sightFloor(int16_t(ax), int16_t(ay)) + EYE;
      const int32_t sill = tileFloorOf(level, qx, qy);
      const int32_t blockHigh = sill + travelOf(level, qx, qy);
      const int32_t beforeFloor = sightFloor(int16_t(c.fromX), int16_t(c.fromY));
      const int32_t beforeCeiling = sightCeiling(int16_t(c.fromX), int16_t(c.fromY));
      // Points on the crusher's side toward him, just before it, across its width.
      bool seen = false;
      for (GLK_Unit across : {-384, 0, 384}) {
        const GLK_Vector2D p = {KRN_squareCenter(qx) - c.dx * (GLK_SQUARE_UNITS / 2 + 4) + c.dy * across,
                                KRN_squareCenter(qy) - c.dy * (GLK_SQUARE_UNITS / 2 + 4) + c.dx * across};
        if (sill > beforeFloor) seen |= inSight(eye, eyeHeight, p, (sill + beforeFloor) / 2);
        if (blockHigh < beforeCeiling)
          seen |= inSight(eye, eyeHeight, p, (blockHigh + beforeCeiling) / 2);
      }
      EXPECT_TRUE(seen) << "level " << n << ": from (" << ax << ", " << ay
                        << ") neither the sill's nor the block's face of the crusher (" << qx
                        << ", " << qy << ") is in sight";
    });
  }
}

// ---- Pens of ranged monsters ---------------------------------------------------

namespace {

// The squares reached from (x, y) by steps to a 4-neighbour that
// canStep(fromX, fromY, toX, toY) allows: marked in reached; returns their count.
template <typename CanStep>
uint32_t floodSquares(int x, int y, bool *reached, CanStep canStep) {
  for (int i = 0; i < KRN_MAP_SQUARES; ++i) reached[i] = false;
  static uint16_t queue[KRN_MAP_SQUARES];
  uint32_t head = 0, tail = 0;
  reached[y * KRN_MAP_SIZE + x] = true;
  queue[tail++] = uint16_t(y * KRN_MAP_SIZE + x);
  while (head < tail) {
    const int sx = queue[head] % KRN_MAP_SIZE, sy = queue[head] / KRN_MAP_SIZE;
    ++head;
    for (int d = 0; d < 4; ++d) {
      const int nx = sx + DX[d], ny = sy + DY[d];
      if (!inMap(nx, ny) || reached[ny * KRN_MAP_SIZE + nx] || !canStep(sx, sy, nx, ny)) continue;
      reached[ny * KRN_MAP_SIZE + nx] = true;
      queue[tail++] = uint16_t(ny * KRN_MAP_SIZE + nx);
    }
  }
  return tail;
}

// The squares a monster standing on (x, y) can walk to by the game's rule
// for a monster's step; doors, lifts and crushers stop it.
uint32_t monsterPlace(const KRN_Level &level, int x, int y, bool *inPlace) {
  return floodSquares(x, y, inPlace, [&](int sx, int sy, int nx, int ny) {
    if (propertyAt(level, nx, ny) != KRN_TILE_PROPERTY_NORMAL) return false;
    const LR_Square here = LR_square(level, int16_t(sx), int16_t(sy), 0, true);
    const LR_Square next = LR_square(level, int16_t(nx), int16_t(ny), 0, true);
    return std::abs(next.low - here.low) <= KRN_MONSTER_STEP_HEIGHT &&
           next.ceiling - next.low >= KRN_MONSTER_MIN_SPACE;
  });
}

}  // namespace

// A pen is a small place where monsters that shoot stand and which they
// can't leave. The player may get into it only through a door square, which
// he walks into by choice, coming to it out of sight of every monster penned
// there: the door shut, the square before it is covered.
TEST(Traps, APenOfRangedMonstersIsEnteredOnlyThroughADoorwayWithCover) {
  static bool inPlace[KRN_MAP_SQUARES];
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    playStart(&level);
    sightLevel = &level;
    for (const KRN_LevelElement &m : level.elements) {
      const KRN_MonsterKind *kind = KRN_monsterKindOf(m.type);
      if (kind == nullptr || !kind->shoots()) continue;
      const uint32_t size = monsterPlace(level, m.coords[0], m.coords[1], inPlace);
      if (size > PEN_SQUARES) continue;  // it roams a street, not a pen
      for (int y = 0; y < KRN_MAP_SIZE; ++y)
        for (int x = 0; x < KRN_MAP_SIZE; ++x) {
          if (!inPlace[y * KRN_MAP_SIZE + x]) continue;
          const LR_Square inside = LR_square(level, int16_t(x), int16_t(y), 7, true);
          for (int d = 0; d < 4; ++d) {
            const int ox = x + DX[d], oy = y + DY[d];
            if (!reached(ox, oy) || inPlace[oy * KRN_MAP_SIZE + ox]) continue;
            if (!LR_step(LR_square(level, int16_t(ox), int16_t(oy), 7, true), inside)) continue;
            const bool doorway = propertyAt(level, ox, oy) == KRN_TILE_PROPERTY_DOOR;
            EXPECT_TRUE(doorway) << "level " << n << ": from (" << ox << ", " << oy
                                 << ") the player walks into the pen of the monster on ("
                                 << int(m.coords[0]) << ", " << int(m.coords[1]) << ") at (" << x
                                 << ", " << y << ") without passing a door";
            if (!doorway) continue;
            // The doorway is his choice only if he comes to it covered: the
            // square before the door, the door shut, out of every penned
            // shooter's sight.
            const int fx = ox - (x - ox), fy = oy - (y - oy);
            for (const KRN_LevelElement &o : level.elements) {
              const KRN_MonsterKind *k = KRN_monsterKindOf(o.type);
              if (k == nullptr || !k->shoots() || !inPlace[o.coords[1] * KRN_MAP_SIZE + o.coords[0]])
                continue;
              sightDoorsShut = true;
              const bool seen = inSight(centreOf(fx, fy), sightFloor(int16_t(fx), int16_t(fy)) + EYE,
                                        centreOf(o.coords[0], o.coords[1]),
                                        sightFloor(o.coords[0], o.coords[1]) + KRN_MONSTER_HOVER_HEIGHT);
              sightDoorsShut = false;
              EXPECT_FALSE(seen)
                  << "level " << n << ": coming to the door (" << ox << ", " << oy << ") at ("
                  << fx << ", " << fy << ") the player is in sight of the monster on ("
                  << int(o.coords[0]) << ", " << int(o.coords[1]) << ")";
            }
          }
        }
    }
  }
}

// ---- Drops and lifts ------------------------------------------------------------

// A step down that can't be climbed back (off a roof's edge) is either walled
// by a parapet, so that there is no such step, or has a way back up to where
// he stood, lifts and all, starting a few squares from where he lands.
TEST(Traps, EveryDropHasAWayBackUpNearby) {
  static LR_Search back;
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    for (int y = 0; y < KRN_MAP_SIZE; ++y)
      for (int x = 0; x < KRN_MAP_SIZE; ++x) {
        if (!reached(x, y)) continue;
        const LR_Square top = LR_square(level, int16_t(x), int16_t(y), 7, true);
        for (int d = 0; d < 4; ++d) {
          const int bx = x + DX[d], by = y + DY[d];
          if (!inMap(bx, by)) continue;
          const LR_Square below = LR_square(level, int16_t(bx), int16_t(by), 7, true);
          if (!LR_step(top, below) || LR_step(below, top)) continue;
          // The shortest way back, walking and riding, without teleports.
          LR_search(level, uint8_t(bx), uint8_t(by), 7, KRN_LEVEL_ELEMENT_NONE, false, back);
          // Walked back from where he stood to where he landed, the squares
          // before the way has come back up to his height.
          uint32_t steps = UINT32_MAX;
          const uint16_t state = uint16_t((y * KRN_MAP_SIZE + x) * 8 + 7);
          if (back.parent[state] != 0) {
            uint32_t length = 0, up = 0;
            for (uint16_t s = state; uint16_t(back.parent[s] - 1) != s && length < LR_STATES;
                 s = uint16_t(back.parent[s] - 1)) {
              ++length;
              const int16_t sx = int16_t((s / 8) % KRN_MAP_SIZE), sy = int16_t((s / 8) / KRN_MAP_SIZE);
              if (LR_square(level, sx, sy, 7, true).high >= top.low) up = length;
            }
            steps = length - up;
          }
          EXPECT_LE(steps, WAY_BACK_SQUARES)
              << "level " << n << ": dropping from (" << x << ", " << y << ") to (" << bx << ", "
              << by << ") the way back up takes "
              << (steps == UINT32_MAX ? std::string("missing")
                                      : std::to_string(steps) + " squares to begin");
        }
      }
  }
}

namespace {

// The lift square (x, y) belongs to: its squares marked in group; returns them.
uint32_t liftGroup(const KRN_Level &level, int x, int y, bool *group) {
  return floodSquares(x, y, group, [&](int, int, int nx, int ny) {
    return propertyAt(level, nx, ny) == KRN_TILE_PROPERTY_ELEVATOR;
  });
}

}  // namespace

// A player on the ground beside a lift walks at it, looking straight at it or
// leaning a little to either side, whatever the lift is doing when he starts;
// once he stands on it he lets go and waits. Within two of its cycles he must
// have got onto it and ridden it to the top: a lift that is up when he comes
// must not let him slide along its side and off past it.
TEST(Traps, EveryLiftIsBoardedFromTheGroundInAnyPhase) {
  static bool group[KRN_MAP_SQUARES], seen[KRN_MAP_SQUARES];
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    LR_searchFromStart(level, reach);
    for (bool &s : seen) s = false;
    for (int y = 0; y < KRN_MAP_SIZE; ++y)
      for (int x = 0; x < KRN_MAP_SIZE; ++x) {
        if (propertyAt(level, x, y) != KRN_TILE_PROPERTY_ELEVATOR || seen[y * KRN_MAP_SIZE + x])
          continue;
        liftGroup(level, x, y, group);
        for (int i = 0; i < KRN_MAP_SQUARES; ++i) seen[i] |= group[i];
        const int32_t low = tileFloorOf(level, x, y), travel = travelOf(level, x, y);
        const uint32_t cycle = cycleSteps(travel);
        ASSERT_GT(cycle, 0u);
        for (int ly = 0; ly < KRN_MAP_SIZE; ++ly)
          for (int lx = 0; lx < KRN_MAP_SIZE; ++lx) {
            if (!group[ly * KRN_MAP_SIZE + lx]) continue;
            for (int d = 0; d < 4; ++d) {
              const int gx = lx - DX[d], gy = ly - DY[d];
              if (!walkable(level, gx, gy)) continue;
              // The ground: a square from which the lift's bottom is walked onto.
              const LR_Square ground = LR_square(level, int16_t(gx), int16_t(gy), 7, true);
              if (low - ground.low > LR_CLIMB || ground.low - low > LR_CLIMB) continue;
              uint32_t tried = 0, failed = 0;
              GLK_Unit failedLean = 0;
              uint32_t failedWait = 0;
              for (uint32_t wait = 0; wait < cycle; wait += cycle / 8 + 1)
                for (GLK_Unit lean : {GLK_Unit(0), LEAN, GLK_Unit(-LEAN)}) {
                  ++tried;
                  playStart(&level);
                  KRN_currentLevel.monsterRecordCount = 0;
                  KRN_player.cards = 7;
                  placePlayer(gx, gy, angleOf(DX[d], DY[d]));
                  playStep(int(wait));
                  placePlayer(gx, gy, angleOf(DX[d], DY[d]) + lean);
                  HL_keys[KRN_KEY_UP] = 1;
                  bool rode = false;
                  for (uint32_t s = 0; s < 2 * cycle + 60 && !rode; ++s) {
                    playStep();
                    const int px = KRN_player.squarePosition[0], py = KRN_player.squarePosition[1];
                    const bool onLift = inMap(px, py) && group[py * KRN_MAP_SIZE + px];
                    if (onLift) releaseKeys();
                    rode = onLift && KRN_player.camera.height - EYE >= low + travel - 64;
                  }
                  releaseKeys();
                  if (!rode && failed++ == 0) failedLean = lean, failedWait = wait;
                }
              EXPECT_EQ(failed, 0u)
                  << "level " << n << ": walking from (" << gx << ", " << gy << ") at the lift ("
                  << lx << ", " << ly << ") the player does not ride it up " << failed << " of "
                  << tried << " times, first leaning " << failedLean << " after waiting "
                  << failedWait << " steps";
            }
          }
      }
  }
}

// A lift reads as a lift, not as a piece of the wall it stands by: the
// texture of its sides is one that no square beside it shows on its own sides.
TEST(Traps, EveryLiftWearsATextureNoWallBesideItHas) {
  for (int n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    if (isCopy(n)) continue;
    const KRN_Level &level = KRN_levels[n];
    for (int y = 0; y < KRN_MAP_SIZE; ++y)
      for (int x = 0; x < KRN_MAP_SIZE; ++x) {
        if (propertyAt(level, x, y) != KRN_TILE_PROPERTY_ELEVATOR) continue;
        uint8_t property = 0;
        const uint8_t lift = (KRN_getMapTile(&level, int16_t(x), int16_t(y), &property) >> 5) & 7;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + DX[d], ny = y + DY[d];
          if (!inMap(nx, ny) || propertyAt(level, nx, ny) == KRN_TILE_PROPERTY_ELEVATOR) continue;
          const KRN_TileDefinition beside = KRN_getMapTile(&level, int16_t(nx), int16_t(ny), &property);
          const uint8_t floorTexture = (beside >> 5) & 7, ceilingTexture = (beside >> 13) & 7;
          const bool ceilingShows = ((beside >> 8) & 0x1F) != 31;
          for (uint8_t t : {floorTexture, ceilingTexture}) {
            if (t == KRN_TRANSPARENT_TEXTURE || lift == KRN_TRANSPARENT_TEXTURE) continue;
            if (t == ceilingTexture && t != floorTexture && !ceilingShows) continue;
            EXPECT_NE(level.textureIndices[lift], level.textureIndices[t])
                << "level " << n << ": the lift (" << x << ", " << y
                << ") wears the texture of the wall of (" << nx << ", " << ny << ")";
          }
        }
      }
  }
}
