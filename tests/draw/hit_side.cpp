// The hurt frame marks the side of the screen the last hit came from: a
// bullet, a monster's blow or an explosion, seen from any view direction.
#include <cstring>

#include "draw/draw_helpers.h"
#include "game/draw.h"
#include "game/hit_side.h"
#include "play/play_fixture.h"

namespace {

KRN_Level level;

constexpr uint8_t HURT = 175;

// Open ground with the player on square (32, 32) looking at angle.
void startOnOpenGround(GLK_Unit angle) {
  playClear(&level, 32, 32);
  playStart(&level);
  playStep(30);  // the eye settles at standing height
  KRN_player.camera.direction = angle;
}

// A pixel of each edge's strip that the chequer leaves out, and one of the
// wedge just inside the strip's middle: both are drawn only on the marked edge.
struct EdgePixels {
  int gapX, gapY, wedgeX, wedgeY;
};
constexpr EdgePixels edges[4] = {
    {401, 0, 400, 18 + 5},      // front: top
    {799, 301, 799 - 23, 300},  // right
    {401, 599, 400, 599 - 23},  // behind: bottom
    {0, 301, 23, 300},          // left
};

// The side the drawn frame marks: the one edge with its gap and wedge
// pixels in the hurt colour, NONE when no edge has them, 99 when several do.
int markedSide() {
  markScreen();
  KRN_draw();
  int side = KRN_HIT_SIDE_NONE;
  for (uint8_t e = 0; e < 4; ++e) {
    const bool gap = hasColor(edges[e].gapX, edges[e].gapY, HURT);
    const bool wedge = hasColor(edges[e].wedgeX, edges[e].wedgeY, HURT);
    EXPECT_EQ(gap, wedge) << "edge " << int(e);
    if (!gap) continue;
    side = side == KRN_HIT_SIDE_NONE ? e : 99;
  }
  return side;
}

enum Kind : uint8_t { BULLET, BLOW, EXPLOSION };

// Hurts the player with a hit of the kind from offset (dx, dy) units.
void hitFrom(Kind kind, GLK_Unit dx, GLK_Unit dy) {
  const GLK_Camera &c = KRN_player.camera;
  const GLK_Vector2D from = {c.position.x + dx, c.position.y + dy};
  const uint8_t health = KRN_player.health;
  switch (kind) {
    case BULLET: {
      // Aimed at the eye; the level update carries it there.
      const GLK_Vector2D toward = GLK_normalize(GLK_Vector2D{-dx, -dy});
      ASSERT_TRUE(KRN_launchProjectile(KRN_PROJECTILE_BULLET, from, c.height, toward, 0, 0));
      for (int i = 0; i < 100 && KRN_player.health == health; ++i) playStep();
      break;
    }
    case BLOW: {
      // A swordsman standing there strikes at once.
      KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
      m.stateType =
          uint8_t(((KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN - 32) << 4) | KRN_MONSTER_STATE_STANDING);
      m.coords[0] = uint8_t(from.x / 256);
      m.coords[1] = uint8_t(from.y / 256);
      m.health = 100;
      KRN_monsterPerformAI(&m);
      m.stateType = KRN_MONSTER_STATE_INACTIVE;
      break;
    }
    case EXPLOSION: KRN_createExplosion(from.x, from.y, c.height); break;
  }
  ASSERT_LT(KRN_player.health, health) << "no hit";
}

}  // namespace

// Angle 0 looks along +x with +y on the left of the screen; angle 256 looks
// along -y with +x on the left.
TEST(HitSide, HitsMarkTheSideTheyCameFrom) {
  constexpr GLK_Unit S = 1024;
  const struct {
    const char *name;
    Kind kind;
    GLK_Unit angle, dx, dy;
    int side;
  } cases[] = {
      {"bullet ahead", BULLET, 0, 6 * S, 0, KRN_HIT_SIDE_FRONT},
      {"bullet from the left", BULLET, 0, 0, 6 * S, KRN_HIT_SIDE_LEFT},
      {"bullet from the right", BULLET, 0, 0, -6 * S, KRN_HIT_SIDE_RIGHT},
      {"bullet from behind", BULLET, 0, -6 * S, 0, KRN_HIT_SIDE_BEHIND},
      {"bullet ahead, a little left", BULLET, 0, 6 * S, 5 * S, KRN_HIT_SIDE_FRONT},
      {"bullet left, a little ahead", BULLET, 0, 5 * S, 6 * S, KRN_HIT_SIDE_LEFT},
      {"bullet behind, a little right", BULLET, 0, -8 * S, -3 * S, KRN_HIT_SIDE_BEHIND},
      {"bullet ahead, turned", BULLET, 256, 0, -6 * S, KRN_HIT_SIDE_FRONT},
      {"bullet from the left, turned", BULLET, 256, 6 * S, 0, KRN_HIT_SIDE_LEFT},
      {"bullet from behind, turned", BULLET, 256, 0, 6 * S, KRN_HIT_SIDE_BEHIND},
      {"bullet from the right, turned back", BULLET, 512, 0, 6 * S, KRN_HIT_SIDE_RIGHT},
      {"bullet from the left, diagonal view", BULLET, 128, 0, 6 * S, KRN_HIT_SIDE_LEFT},
      {"bullet ahead, diagonal view", BULLET, 128, 6 * S, -6 * S, KRN_HIT_SIDE_FRONT},
      {"blow ahead", BLOW, 0, S, 0, KRN_HIT_SIDE_FRONT},
      {"blow from the right", BLOW, 0, 0, -S, KRN_HIT_SIDE_RIGHT},
      {"blow from behind, turned", BLOW, 768, 0, -S, KRN_HIT_SIDE_BEHIND},
      {"explosion on the left", EXPLOSION, 0, 0, 900, KRN_HIT_SIDE_LEFT},
      {"explosion behind", EXPLOSION, 0, -900, 100, KRN_HIT_SIDE_BEHIND},
      {"explosion on the right, turned", EXPLOSION, 256, -900, 0, KRN_HIT_SIDE_RIGHT},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    startOnOpenGround(k.angle);
    ASSERT_EQ(markedSide(), KRN_HIT_SIDE_NONE);
    hitFrom(k.kind, k.dx, k.dy);
    EXPECT_EQ(int(KRN_lastHitSide()), k.side);
    EXPECT_EQ(markedSide(), k.side);
  }
}

// The mark follows the view: turning toward the shooter brings it to the top.
// It lasts as long as the hurt frame, and a later hurt without a known
// source (or a level set up afresh) shows no side.
TEST(HitSide, TheMarkTurnsWithTheViewAndEndsWithTheHurtFrame) {
  startOnOpenGround(0);
  hitFrom(BULLET, 0, 6 * 1024);
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_LEFT);
  KRN_player.camera.direction = 768;  // now looking along +y
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_FRONT);
  KRN_player.camera.direction = 256;
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_BEHIND);

  const uint32_t hit = KRN_player.lastHurtFrame;
  KRN_game.frame = hit + KRN_INDICATION_FRAMES - 1;
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_BEHIND);
  KRN_game.frame = hit + KRN_INDICATION_FRAMES;
  EXPECT_EQ(int(KRN_lastHitSide()), KRN_HIT_SIDE_NONE);
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_NONE);
  EXPECT_TRUE(hasColor(1, 599, 2));  // the bar, no frame over it

  // A hurt of unknown source soon after a known one: the frame, but no side.
  KRN_game.frame = hit + 10;
  KRN_playerChangeHealth(-5);
  EXPECT_EQ(markedSide(), KRN_HIT_SIDE_NONE);
  EXPECT_TRUE(hasColor(0, 599, HURT));  // the hurt frame itself shows

  startOnOpenGround(0);
  EXPECT_EQ(int(KRN_lastHitSide()), KRN_HIT_SIDE_NONE);
}
