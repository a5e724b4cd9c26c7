// Level elements are points: contact with the player is a taxicab distance
// and a fixed reach. Pushes go through the camera collision, so that nothing
// is ever pushed into a wall.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"

GLK_Unit KRN_taxicabDistance(GLK_Unit x0, GLK_Unit y0, GLK_Unit z0, GLK_Unit x1, GLK_Unit y1,
                             GLK_Unit z1) {
  // Summed in 64 bits: far-apart points saturate instead of overflowing.
  auto absDiff = [](GLK_Unit a, GLK_Unit b) {
    const int64_t d = int64_t(a) - int64_t(b);
    return d < 0 ? -d : d;
  };
  const int64_t sum = absDiff(x0, x1) + absDiff(y0, y1) + absDiff(z0, z1);
  return sum > INT32_MAX ? INT32_MAX : GLK_Unit(sum);
}

uint8_t KRN_elementCollides(GLK_Unit pointX, GLK_Unit pointY, GLK_Unit pointZ, GLK_Unit elementX,
                            GLK_Unit elementY, GLK_Unit elementHeight) {
  return KRN_taxicabDistance(pointX, pointY, pointZ, elementX, elementY, elementHeight) <=
         KRN_ELEMENT_COLLISION_DISTANCE;
}

uint8_t KRN_isInActiveDistanceFromPlayer(GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  const GLK_Camera &c = KRN_player.camera;
  return KRN_taxicabDistance(x, y, z, c.position.x, c.position.y, c.height) <= KRN_ACTIVE_DISTANCE;
}

GLK_Vector2D KRN_resolveCollisionWithElement(GLK_Vector2D position, GLK_Vector2D moveOffset,
                                             GLK_Vector2D elementPos) {
  const GLK_Unit dx = GLK_abs(elementPos.x - position.x);
  const GLK_Unit dy = GLK_abs(elementPos.y - position.y);
  // Cancel only the component heading toward the element along the axis on
  // which it lies farther away: the player slides along it.
  if (dy < dx) {
    if ((moveOffset.x <= 0) != (position.x < elementPos.x)) moveOffset.x = 0;
  } else {
    if ((moveOffset.y <= 0) != (position.y < elementPos.y)) moveOffset.y = 0;
  }
  return moveOffset;
}

// Length of (dx, dy). GLK_len needs a sum of squares below 2^31; longer
// vectors (an explosion far across the map) are measured in 64 bits.
static GLK_Unit KRN_vectorLength(int64_t dx, int64_t dy) {
  if (dx > -32768 && dx < 32768 && dy > -32768 && dy < 32768)
    return GLK_len(GLK_Vector2D{GLK_Unit(dx), GLK_Unit(dy)});
  const int64_t far = int64_t(1) << 31;
  if (dx <= -far || dx >= far || dy <= -far || dy >= far) return INT32_MAX;
  const uint64_t v = uint64_t(dx * dx) + uint64_t(dy * dy);
  // Largest root whose square does not exceed v, by bisection.
  uint64_t lo = 0, hi = uint64_t(1) << 32;
  while (lo + 1 < hi) {
    const uint64_t mid = (lo + hi) / 2;
    if (mid * mid <= v) lo = mid;
    else hi = mid;
  }
  return lo > uint64_t(INT32_MAX) ? INT32_MAX : GLK_Unit(lo);
}

// Longest piece of a push that the collision checks in one move: well under a
// square, so no square is stepped over.
constexpr int64_t KRN_PUSH_PIECE_UNITS = 256;

uint8_t KRN_pushAway(GLK_Unit pos[3], GLK_Unit centerX, GLK_Unit centerY,
                     GLK_Unit preferredDirection, GLK_Unit distance) {
  const int64_t fx = int64_t(pos[0]) - centerX;
  const int64_t fy = int64_t(pos[1]) - centerY;
  GLK_Unit l = KRN_vectorLength(fx, fy);
  GLK_Vector2D fromCenter;
  if (l < KRN_PUSH_MIN_DISTANCE) {
    // Too near the centre to tell a direction: push the preferred way.
    fromCenter = GLK_angleToDirection(preferredDirection);
    l = GLK_SQUARE_UNITS;
  } else {
    if (l >= distance) return 0;
    fromCenter = GLK_Vector2D{GLK_Unit(fx), GLK_Unit(fy)};
  }

  // A vector of length distance away from the centre (the body moves by it,
  // not to it).
  const GLK_Vector2D offset = {GLK_Unit(int64_t(fromCenter.x) * distance / l),
                               GLK_Unit(int64_t(fromCenter.y) * distance / l)};

  GLK_Camera camera;
  GLK_initCamera(&camera);
  camera.position.x = pos[0];
  camera.position.y = pos[1];
  camera.height = pos[2];
  // A move is checked against the squares it ends in only, so a push longer
  // than a piece could carry the body through a wall: move in pieces.
  const int64_t longest = std::max(std::abs(int64_t(offset.x)), std::abs(int64_t(offset.y)));
  const int64_t pieces =
      std::max<int64_t>(1, (longest + KRN_PUSH_PIECE_UNITS - 1) / KRN_PUSH_PIECE_UNITS);
  for (int64_t i = 0; i < pieces; ++i) {
    // Differences of rounded fractions: the pieces add up to the whole offset.
    const GLK_Vector2D piece = {GLK_Unit(offset.x * (i + 1) / pieces - offset.x * i / pieces),
                                GLK_Unit(offset.y * (i + 1) / pieces - offset.y * i / pieces)};
    GLK_moveCameraWithCollision(&camera, piece, 0, KRN_floorCollisionHeightAt, KRN_ceilingHeightAt,
                                1, 1);
  }
  pos[0] = camera.position.x;
  pos[1] = camera.position.y;
  pos[2] = camera.height;
  return 1;
}

uint8_t KRN_pushPlayerAway(GLK_Unit centerX, GLK_Unit centerY, GLK_Unit distance) {
  GLK_Camera &c = KRN_player.camera;
  GLK_Unit pos[3] = {c.position.x, c.position.y, c.height};
  // A player standing on the centre is pushed backwards.
  const uint8_t pushed = KRN_pushAway(pos, centerX, centerY, c.direction - 512, distance);
  c.position.x = pos[0];
  c.position.y = pos[1];
  c.height = pos[2];
  return pushed;
}
