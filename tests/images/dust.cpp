// The dust a bullet leaves where it hits the player stands about 1.3 squares
// in front of him, right on the line to the shooter, and swells for its whole
// life. Its picture has to be sparse enough that the shooter stays in view
// behind it.
#include <gtest/gtest.h>

#include <cstring>

#include "content/attributes.h"
#include "content/image.h"
#include "draw/room_fixture.h"
#include "game/draw.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "headless/headless.h"

namespace {

constexpr int VIEW_ROWS = 535;  // above the heads-up bar
constexpr GLK_Unit TANK_DISTANCE = 6 * 1024;
constexpr GLK_Unit DUST_DISTANCE = 1331;  // 1.3 squares
constexpr uint8_t TANK_ROW = KRN_LEVEL_ELEMENT_MONSTER_TANK - 32;

uint16_t gWithout[800 * VIEW_ROWS];  // no tank, no dust
uint16_t gTank[800 * VIEW_ROWS];     // the tank alone

void drawInto(uint16_t *out) {
  KRN_draw();
  memcpy(out, HL_screen, sizeof(uint16_t) * 800 * VIEW_ROWS);
}

void setTankActive(KRN_MonsterRecord &tank, bool active) {
  tank.stateType = uint8_t((TANK_ROW << 4) |
                           (active ? KRN_MONSTER_STATE_STANDING : KRN_MONSTER_STATE_INACTIVE));
}

}  // namespace

// A tank six squares ahead in the test room, the player looking straight at
// it; a dust puff 1.3 squares from the eye on the line to the tank's centre,
// at every moment of its life, leaves at least half of the tank's pixels.
TEST(Dust, ATankBehindAFreshPuffStaysInView) {
  startInRoom();
  ASSERT_GE(KRN_currentLevel.monsterRecordCount, 1);
  KRN_MonsterRecord &tank = KRN_currentLevel.monsterRecords[0];
  tank.coords[0] = 38 * 4 + 2;
  tank.coords[1] = 32 * 4 + 2;
  tank.health = 48;
  const GLK_Vector2D tankAt = KRN_monsterCenter(tank);
  const uint8_t size = KRN_monsterSizeClass(KRN_monsterAttributeTable[TANK_ROW]);
  const GLK_Unit tankHeight = KRN_monsterFloor(tank) + (size + 3) * 128;

  KRN_player.camera.position = {tankAt.x - TANK_DISTANCE, tankAt.y};
  KRN_player.camera.direction = 0;  // along +x, at the tank
  KRN_player.camera.shear = 0;
  const GLK_Unit eye = KRN_player.camera.height;  // no head bob at phase 0

  setTankActive(tank, false);
  drawInto(gWithout);
  setTankActive(tank, true);
  drawInto(gTank);
  int tankPixels = 0;
  for (int i = 0; i < 800 * VIEW_ROWS; ++i) tankPixels += gTank[i] != gWithout[i];
  ASSERT_GT(tankPixels, 400) << "the tank is not in view";

  KRN_ProjectileRecord dust{};
  dust.type = KRN_PROJECTILE_DUST;
  dust.position[0] = uint16_t(KRN_player.camera.position.x + DUST_DISTANCE);
  dust.position[1] = uint16_t(tankAt.y);
  dust.position[2] = uint16_t(eye + ((tankHeight - eye) * DUST_DISTANCE) / TANK_DISTANCE);
  const uint8_t life = KRN_projectileLife(KRN_projectileAttributeTable[KRN_PROJECTILE_DUST]);
  for (uint8_t left = life - 1; left >= 1; --left) {
    dust.doubleFramesToLive = left;
    KRN_currentLevel.projectileRecordCount = 0;
    ASSERT_TRUE(KRN_createProjectile(dust));
    KRN_draw();
    int kept = 0, changed = 0;
    for (int i = 0; i < 800 * VIEW_ROWS; ++i) {
      changed += HL_screen[i] != gTank[i];
      if (gTank[i] != gWithout[i]) kept += HL_screen[i] == gTank[i];
    }
    EXPECT_GT(changed, 0) << "the puff is not drawn, life left " << int(left);
    EXPECT_GE(2 * kept, tankPixels)
        << "life left " << int(left) << ": " << kept << " of " << tankPixels << " tank pixels";
  }
}
