// The source of the last hit on the player and its side of the view.
#include "game/hit_side.h"

#include "game/draw.h"
#include "game/game.h"

KRN_HitSource KRN_lastHitSource;

// How far back along its flight a projectile's source is taken to be: far
// enough that the few hundred units the player moves while the frame shows
// do not turn the side round.
constexpr GLK_Unit KRN_HIT_BACKTRACK_DISTANCE = 4 * GLK_SQUARE_UNITS;

void KRN_noteHitFrom(GLK_Unit x, GLK_Unit y) {
  KRN_lastHitSource.from = GLK_Vector2D{x, y};
  KRN_lastHitSource.frame = KRN_game.frame;
  KRN_lastHitSource.known = 1;
}

void KRN_noteHitFromProjectile(const KRN_ProjectileRecord *projectile) {
  GLK_Unit x = projectile->position[0], y = projectile->position[1];
  const GLK_Vector2D flight = {projectile->direction[0], projectile->direction[1]};
  // A shot falling straight down came from where it is.
  if (flight.x != 0 || flight.y != 0) {
    const GLK_Vector2D d = GLK_normalize(flight);
    x -= (d.x * KRN_HIT_BACKTRACK_DISTANCE) / GLK_SQUARE_UNITS;
    y -= (d.y * KRN_HIT_BACKTRACK_DISTANCE) / GLK_SQUARE_UNITS;
  }
  KRN_noteHitFrom(x, y);
}

uint8_t KRN_sideOfView(GLK_Vector2D point, const GLK_Camera &camera) {
  const int64_t toX = int64_t(point.x) - camera.position.x;
  const int64_t toY = int64_t(point.y) - camera.position.y;
  const int64_t c = GLK_cos(camera.direction), s = GLK_sin(camera.direction);
  // Along the view and to its left, as the projection onto the screen has them.
  const int64_t depth = toX * c - toY * s;
  const int64_t left = toX * s + toY * c;
  const int64_t absDepth = depth < 0 ? -depth : depth, absLeft = left < 0 ? -left : left;
  if (absDepth >= absLeft) return depth >= 0 ? KRN_HIT_SIDE_FRONT : KRN_HIT_SIDE_BEHIND;
  return left > 0 ? KRN_HIT_SIDE_LEFT : KRN_HIT_SIDE_RIGHT;
}

uint8_t KRN_lastHitSide() {
  const KRN_HitSource &h = KRN_lastHitSource;
  // Only the hit that set the hurt frame counts: a later hurt without a
  // noted source, or a level set up since, leaves the mark off.
  if (!h.known || h.frame != KRN_player.lastHurtFrame ||
      KRN_game.frame - h.frame >= KRN_INDICATION_FRAMES)
    return KRN_HIT_SIDE_NONE;
  return KRN_sideOfView(h.from, KRN_player.camera);
}
