// Where the last hit on the player came from, so that the hurt frame can
// show the side of the screen it came from. A record of its own beside the
// player's: the hit code notes the source, the frame drawing reads it.
#pragma once
#include <cstdint>

#include "game/level_records.h"
#include "glintkit/glintkit.h"

struct KRN_HitSource {
  GLK_Vector2D from;  // world point the hit came from
  uint32_t frame;     // KRN_game.frame of the hit
  uint8_t known;      // 0 until a hit has been noted
};

extern KRN_HitSource KRN_lastHitSource;

// Sides of the view, as the edges of the screen that stand for them.
enum : uint8_t {
  KRN_HIT_SIDE_FRONT = 0,   // top edge
  KRN_HIT_SIDE_RIGHT = 1,   // right edge
  KRN_HIT_SIDE_BEHIND = 2,  // bottom edge
  KRN_HIT_SIDE_LEFT = 3,    // left edge
  KRN_HIT_SIDE_NONE = 255,
};

// Called by the hit code just before it takes health off the player: the hit
// came from the world point (x, y) (a monster striking, an explosion's centre).
void KRN_noteHitFrom(GLK_Unit x, GLK_Unit y);
// The same for a flying projectile that hits the player: it came from back
// along its flight.
void KRN_noteHitFromProjectile(const KRN_ProjectileRecord *projectile);

// The side of the camera's view on which the world point lies: front or
// behind within 45 degrees of the view direction, else left or right.
uint8_t KRN_sideOfView(GLK_Vector2D point, const GLK_Camera &camera);

// The side of the view of the hit that last hurt the player, while its hurt
// frame shows (KRN_INDICATION_FRAMES from the hit); KRN_HIT_SIDE_NONE when the
// last hurt had no noted source or is over.
uint8_t KRN_lastHitSide();
