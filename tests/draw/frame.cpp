// The in-game frame: map instead of the world, sprites, weapon, heads-up
// bar and indication frames.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "content/attributes.h"
#include "draw/draw_helpers.h"
#include "draw/room_fixture.h"
#include "game/draw.h"

namespace {

// A copy of the 800 x 600 screen (480000 pixels). It keeps the last frame while the tests mark
// HL_screen again and draw something else there to compare with it.
uint16_t gFrame[480000];

// Draws a frame and keeps it.
void drawFrame() {
  // Marking first leaves each pixel the frame misses at UNTOUCHED, where drawnIn can tell it, and
  // sets HL_outOfBoundsWrites back to 0.
  markScreen();
  KRN_draw();
  memcpy(gFrame, HL_screen, sizeof(gFrame));
}

// True when every pixel the given drawing writes on a marked screen, above
// the bar, has the same value in the kept frame.
template <typename Fn>
bool frameContains(Fn drawing, int maxRow = 535) {
  // This wipes the frame from HL_screen, so the comparison reads gFrame, and drawFrame has to run
  // first. Only rows below maxRow are compared: a weapon blitted at y 394 with scale 5 is 160 rows
  // high and reaches row 553, but from row 535 on the bar covers it.
  markScreen();
  drawing();
  int compared = 0;
  for (int y = 0; y < maxRow; ++y)
    for (int x = 0; x < 800; ++x)
      if (drawn(x, y)) {
        if (HL_screen[y * 800 + x] != gFrame[y * 800 + x]) return false;
        ++compared;
      }
  // A drawing that puts no pixel above maxRow counts as not contained; otherwise an empty drawing
  // would match every frame.
  return compared > 0;
}

}  // namespace

TEST(Frame, MapKeyShowsOnlyTheMapAndTouchesNothing) {
  startInRoom();
  // A value to recognise later: if the map frame cleared or filled the depth buffer, entry 400
  // would no longer be 7.
  memset(KRN_game.zBuffer, 7, sizeof(KRN_game.zBuffer));
  const GLK_Camera camera = KRN_player.camera;
  HL_keys[KRN_KEY_MAP] = 1;
  drawFrame();
  markScreen();
  KRN_drawMap();
  EXPECT_EQ(memcmp(gFrame, HL_screen, sizeof(gFrame)), 0);
  EXPECT_EQ(KRN_game.zBuffer[400], 7);
  EXPECT_EQ(memcmp(&camera, &KRN_player.camera, sizeof(camera)), 0);
  // The key is released first, so that only the game state can bring up the map in the second
  // half.
  HL_keys[KRN_KEY_MAP] = 0;
  KRN_game.state = KRN_GAME_STATE_MAP;
  drawFrame();
  EXPECT_EQ(memcmp(gFrame, HL_screen, sizeof(gFrame)), 0);
}

TEST(Frame, EveryPixelOnceAndTheCameraRestored) {
  startInRoom();
  // At 200 the sine is not zero, so the frame has to move the eye. Without a bob the camera would
  // compare equal even if it were never put back.
  KRN_player.headBobFrame = 200;
  const GLK_Camera camera = KRN_player.camera;
  drawFrame();
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 480000);
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
  EXPECT_EQ(memcmp(&camera, &KRN_player.camera, sizeof(camera)), 0);
}

TEST(Frame, HeadBobMovesTheWorldButNotTheBar) {
  startInRoom();
  drawFrame();
  const uint64_t level = HL_screenHash();
  KRN_player.headBobFrame = 256;  // sine at its top: the eye 200 units higher
  drawFrame();
  EXPECT_NE(HL_screenHash(), level);
  for (int x = 0; x < 800; x += 7) EXPECT_TRUE(hasColor(x, 599, 2)) << x;
}

TEST(Frame, HudNumbersAndColours) {
  startInRoom();
  // 20 is the last health shown in red and 21 the first in the normal colour. Both begin with "2",
  // so pixel (20, 556) lies on the same digit and only its colour changes.
  KRN_player.health = 20;
  KRN_player.weapon = KRN_WEAPON_KNIFE;
  KRN_player.ammo[KRN_AMMO_BULLETS] = 55;
  drawFrame();
  EXPECT_TRUE(hasColor(400, 535, 5));
  EXPECT_TRUE(hasColor(400, 536, 2));
  EXPECT_TRUE(hasColor(400, 599, 2));
  EXPECT_TRUE(hasColor(20, 556, 175));  // "2" of 20 in red
  EXPECT_TRUE(hasColor(690, 568, 4));   // the knife shows "0", whose first column is full
  KRN_player.health = 21;
  KRN_player.weapon = KRN_WEAPON_MACHINE_GUN;
  drawFrame();
  EXPECT_TRUE(hasColor(20, 556, 4));
  EXPECT_TRUE(hasColor(690, 568, 2));  // "5" of 55 has a gap there
  EXPECT_TRUE(hasColor(690, 556, 4));
}

TEST(Frame, CardsHeldAndBlinkingRequests) {
  startInRoom();
  // The cards sit 30 pixels apart, at x 170, 200 and 230, each 24 wide: red covers 170 to 193, and
  // 194 is bar again. A held card shows in both blink phases, a requested one only while blink is
  // 1.
  KRN_player.cards = 0x01 | 0x10;  // red held, green asked for
  KRN_game.blink = 0;
  drawFrame();
  EXPECT_TRUE(hasColor(170, 556, 93));
  EXPECT_TRUE(hasColor(193, 579, 93));
  EXPECT_TRUE(hasColor(194, 556, 2));
  EXPECT_TRUE(hasColor(200, 556, 2));
  EXPECT_TRUE(hasColor(230, 556, 2));
  KRN_game.blink = 1;
  drawFrame();
  EXPECT_TRUE(hasColor(200, 556, 124));
  EXPECT_TRUE(hasColor(230, 556, 2));
  KRN_player.cards = 0x04;
  drawFrame();
  EXPECT_TRUE(hasColor(230, 556, 60));
}

TEST(Frame, HurtFrameWinsOverThePickUpFrame) {
  startInRoom();
  // Both frames last 32 steps: at an age of 31 the colour still shows, at 32 it is gone. With both
  // at age 5 the hurt colour wins, and in the lose state it shows even at age 500.
  const struct {
    uint32_t sinceHurt, sinceItem;
    uint8_t state;
    int color;  // at (0, 599); -1: the bar
  } cases[] = {{0, 100, KRN_GAME_STATE_PLAYING, 175}, {31, 100, KRN_GAME_STATE_PLAYING, 175},
               {32, 100, KRN_GAME_STATE_PLAYING, -1}, {32, 31, KRN_GAME_STATE_PLAYING, 207},
               {5, 5, KRN_GAME_STATE_PLAYING, 175},   {32, 32, KRN_GAME_STATE_PLAYING, -1},
               {500, 500, KRN_GAME_STATE_LOSE, 175}};
  for (const auto &k : cases) {
    KRN_player.lastHurtFrame = KRN_game.frame - k.sinceHurt;
    KRN_player.lastItemTakenFrame = KRN_game.frame - k.sinceItem;
    KRN_game.state = k.state;
    drawFrame();
    EXPECT_TRUE(hasColor(0, 599, k.color < 0 ? 2 : uint8_t(k.color)))
        << k.sinceHurt << " " << k.sinceItem;
  }
}

// A level start shows neither the hurt nor the pick-up frame, and the weapon
// rests without recoil or muzzle flash, whatever the step counter stands at
// (also just after 0 and just before it wraps).
TEST(Frame, ALevelStartsWithoutFramesRecoilOrFlash) {
  for (uint32_t frame : {0u, 5u, 31u, 1000u, 0xFFFFFFF0u}) {
    HL_reset();
    KRN_init();
    // The counter is set before the level setup, which must cope with any value. At 5, for
    // example, a last hurt step left at 0 would be only 5 steps old and would show the hurt frame.
    KRN_game.frame = frame;
    KRN_setAndInitLevel(&roomLevel());
    KRN_player.camera.height = 800;
    KRN_game.state = KRN_GAME_STATE_PLAYING;
    drawFrame();
    EXPECT_TRUE(hasColor(0, 599, 2)) << frame;  // the bar, no border over it
    EXPECT_TRUE(hasColor(1, 598, 2)) << frame;
    EXPECT_FALSE(hasColor(0, 0, 175) || hasColor(0, 0, 207)) << frame;
    // The machine gun at rest (bob 20), nothing of the flash above it.
    EXPECT_TRUE(frameContains([] { KRN_blitImage(KRN_weaponImages[2], 320, 394, 5); })) << frame;
    // Row 445 is where the flash stands at the moment of a shot: 394 at rest, plus 100 of recoil,
    // less the 49 rows it sits above the weapon's top.
    EXPECT_FALSE(frameContains([] { KRN_blitImage(KRN_effectSprites[0], 320, 394 + 100 - 49, 5); }))
        << frame;
  }
}

TEST(Frame, IndicationBorderIsChequered) {
  markScreen();
  KRN_drawIndicationBorder(18, 175);
  for (auto p : {std::pair{0, 0}, {1, 1}, {0, 599}, {0, 18}, {799, 18}, {798, 0}, {798, 599}})
    EXPECT_TRUE(hasColor(p.first, p.second, 175)) << p.first << "," << p.second;
  for (auto p : {std::pair{1, 0}, {1, 599}, {0, 19}, {799, 19}, {799, 0}, {799, 599}})
    EXPECT_FALSE(drawn(p.first, p.second)) << p.first << "," << p.second;
  EXPECT_EQ(drawnIn(18, 18, 782, 582), 0);
  // The strips are 18 wide, so 764 x 564 pixels stay free inside; the chequer fills half of the
  // other 49104, which is 24552.
  EXPECT_EQ(drawnIn(0, 0, 800, 600), (480000 - 764 * 564) / 2);
  markScreen();
  KRN_drawIndicationBorder(0, 175);
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 0);
}

TEST(Frame, WeaponRecoilKnifeAndFlash) {
  startInRoom();
  const uint8_t *flash = KRN_effectSprites[0];
  // Guns stand at 374 + bob + recoil, and the recoil falls from 100 to 0 over the cool-down. For
  // the machine gun's 16 steps, step 7 gives 100 * 9 / 16 = 56 and step 8 gives 50. The knife
  // ignores the bob while it strikes: 439 for steps 0 to 15, 479 for 16 to 31, then back to 374.
  const struct {
    uint8_t weapon;
    uint32_t sinceShot;
    int16_t bob;
    int weaponY, flashY;  // flashY 0: no flash
  } cases[] = {
      {KRN_WEAPON_MACHINE_GUN, 100, 20, 394, 0},  // at rest
      {KRN_WEAPON_MACHINE_GUN, 16, 0, 374, 0},    // cool-down over
      {KRN_WEAPON_MACHINE_GUN, 0, 20, 494, 445},  // the shot
      {KRN_WEAPON_MACHINE_GUN, 7, 20, 394 + 56, 394 + 56 - 49},
      {KRN_WEAPON_MACHINE_GUN, 8, 20, 444, 0},  // half the cool-down: the flash is gone
      {KRN_WEAPON_SHOTGUN, 0, 0, 474, 425},
      {KRN_WEAPON_PLASMA_GUN, 0, 40, 514, 0},  // plasma has no flash
      {KRN_WEAPON_KNIFE, 0, 40, 439, 0},
      {KRN_WEAPON_KNIFE, 15, 0, 439, 0},
      {KRN_WEAPON_KNIFE, 16, 40, 479, 0},
      {KRN_WEAPON_KNIFE, 31, 0, 479, 0},
      {KRN_WEAPON_KNIFE, 32, 0, 374, 0},
  };
  for (const auto &k : cases) {
    KRN_player.weapon = k.weapon;
    KRN_player.weaponCooldownStartFrame = KRN_game.frame - k.sinceShot;
    markScreen();
    KRN_drawWeapon(k.bob);
    const uint64_t drawnWeapon = HL_screenHash();
    markScreen();
    // The flash goes first so that the weapon covers it where they overlap; in the other order the
    // hashes would differ.
    if (k.flashY) KRN_blitImage(flash, 320, int16_t(k.flashY), 5);
    KRN_blitImage(KRN_weaponImages[k.weapon], 320, int16_t(k.weaponY), 5);
    EXPECT_EQ(HL_screenHash(), drawnWeapon) << int(k.weapon) << " T " << k.sinceShot;
  }
}

TEST(Frame, WeaponSinksInTheLoseState) {
  startInRoom();
  KRN_game.state = KRN_GAME_STATE_LOSE;
  KRN_game.stateChangeTime = 5000;
  // The weapon sinks 80 rows a second from 374, without bob: after 1500 ms it is 120 lower, at
  // 494.
  const struct {
    uint32_t t;
    int weaponY;
  } cases[] = {{0, 374}, {1000, 454}, {1500, 494}};
  for (const auto &k : cases) {
    KRN_game.frameTime = 5000 + k.t;
    drawFrame();
    EXPECT_TRUE(frameContains([&] {
      KRN_blitImage(KRN_weaponImages[2], 320, int16_t(k.weaponY), 5);
    })) << k.t;
  }
  // Long after, the weapon stays under the bar instead of coming back.
  KRN_game.frameTime = 5000 + 1000000;
  drawFrame();
  // At 80 rows a second the weapon would now be at row 80374, more than an int16_t holds, so the
  // sinking has to stop somewhere. Row limit 600 takes in the whole screen.
  EXPECT_FALSE(frameContains([&] { KRN_blitImage(KRN_weaponImages[2], 320, 374, 5); }, 600));
}

TEST(Frame, MonstersShowByStateAndItemsByActiveBit) {
  startInRoom();
  ASSERT_EQ(KRN_currentLevel.monsterRecordCount, 1);
  ASSERT_EQ(KRN_currentLevel.itemRecordCount, 1);
  KRN_MonsterRecord &walker = KRN_currentLevel.monsterRecords[0];
  drawFrame();
  const uint64_t empty = HL_screenHash();  // the walker is inactive, the barrel not active

  // The high four bits hold the monster's type and must survive; only the state in the low four
  // changes.
  walker.stateType = uint8_t((walker.stateType & 0xF0) | KRN_MONSTER_STATE_STANDING);
  drawFrame();
  EXPECT_NE(HL_screenHash(), empty);
  // The walker four squares ahead, drawn at its projected place and size.
  const GLK_Vector2D where = {walker.coords[0] * 256 + 128, walker.coords[1] * 256 + 128};
  const GLK_Unit height = 0 + (2 + 3) * 128;
  GLK_Camera eye = KRN_player.camera;
  // KRN_draw puts the camera back, so the bob it used has to be added to this copy; without it the
  // sprite would be projected to other rows than in the frame.
  eye.height += (GLK_sin(KRN_player.headBobFrame) * 200) / 1024;  // the head bob of the frame
  const GLK_PixelInfo p = GLK_mapToScreen(where, height, eye);
  const int16_t size = int16_t(GLK_perspectiveScaleVertical(5 * 150, p.depth));
  EXPECT_TRUE(frameContains([&] {
    // The frame left its own depths here. Filling them with the farthest value keeps them from
    // hiding any part of the reference sprite.
    memset(KRN_game.zBuffer, 255, sizeof(KRN_game.zBuffer));
    KRN_drawScaledSprite(KRN_monsterSprites[0], int16_t(p.position.x), int16_t(p.position.y), size,
                         KRN_fogValueDiminish(p.depth), p.depth);
  }));

  // The walker is hidden again before the item is switched on, so a changed hash can only come
  // from the item.
  walker.stateType = uint8_t((walker.stateType & 0xF0) | KRN_MONSTER_STATE_INACTIVE);
  KRN_currentLevel.itemRecords[0] |= KRN_ITEM_RECORD_ACTIVE_BIT;
  drawFrame();
  EXPECT_NE(HL_screenHash(), empty);
  KRN_currentLevel.itemRecords[0] &= KRN_ITEM_RECORD_INDEX_MASK;
  drawFrame();
  EXPECT_EQ(HL_screenHash(), empty);
}

TEST(Frame, EffectsSwellAndBulletsAreNeverDrawn) {
  startInRoom();
  drawFrame();
  const uint64_t empty = HL_screenHash();
  KRN_ProjectileRecord &q = KRN_currentLevel.projectileRecords[0];
  KRN_currentLevel.projectileRecordCount = 1;
  q = {};
  q.position[0] = 36 * 1024;
  q.position[1] = 32 * 1024 + 512;
  q.position[2] = 700;
  // Explosions and dust grow as their life runs down: at life 12 they have no size yet, at 6 or 1
  // they show. Fireballs and plasma show at the lives tried here, bullets do not.
  const struct {
    uint8_t type, life;
    bool visible;
  } cases[] = {{KRN_PROJECTILE_BULLET, 20, false},  {KRN_PROJECTILE_EXPLOSION, 12, false},
               {KRN_PROJECTILE_EXPLOSION, 6, true}, {KRN_PROJECTILE_DUST, 12, false},
               {KRN_PROJECTILE_DUST, 1, true},      {KRN_PROJECTILE_FIREBALL, 20, true},
               {KRN_PROJECTILE_PLASMA, 3, true}};
  for (const auto &k : cases) {
    q.type = k.type;
    q.doubleFramesToLive = k.life;
    drawFrame();
    EXPECT_EQ(HL_screenHash() != empty, k.visible) << int(k.type) << " life " << int(k.life);
  }
}

TEST(Sprites, MonsterPictures) {
  // Type 32 alternates pictures 2 and 0 while moving but stands on 0 in frame 0 too, while type 34
  // moves with picture 6 in both frames. Dying (17) and dead (18) pictures are shared between
  // types, and an unknown type such as 99 falls back to 16.
  const struct {
    uint8_t type, state, frame, image;
  } cases[] = {
      {32, KRN_MONSTER_STATE_STANDING, 0, 0},   {32, KRN_MONSTER_STATE_ATTACKING, 1, 1},
      {32, KRN_MONSTER_STATE_MOVING_N, 1, 0},   {32, KRN_MONSTER_STATE_MOVING_S, 0, 2},
      {33, KRN_MONSTER_STATE_MOVING_E, 0, 5},   {34, KRN_MONSTER_STATE_MOVING_W, 0, 6},
      {34, KRN_MONSTER_STATE_MOVING_W, 1, 6},   {34, KRN_MONSTER_STATE_ATTACKING, 0, 7},
      {35, KRN_MONSTER_STATE_MOVING_NE, 0, 8},  {36, KRN_MONSTER_STATE_ATTACKING, 0, 12},
      {36, KRN_MONSTER_STATE_MOVING_SE, 0, 11}, {37, KRN_MONSTER_STATE_MOVING_SW, 1, 13},
      {37, KRN_MONSTER_STATE_ATTACKING, 0, 15}, {38, KRN_MONSTER_STATE_ATTACKING, 0, 16},
      {33, KRN_MONSTER_STATE_DEAD, 0, 18},      {38, KRN_MONSTER_STATE_DEAD, 1, 18},
      {36, KRN_MONSTER_STATE_DYING, 0, 17},     {99, KRN_MONSTER_STATE_STANDING, 0, 16},
  };
  for (const auto &k : cases)
    EXPECT_EQ(KRN_getMonsterSprite(k.type, k.state, k.frame), KRN_monsterSprites[k.image])
        << int(k.type) << " state " << int(k.state);
}

TEST(Sprites, ItemPictures) {
  const struct {
    int type;
    int image;  // -1: none
    uint8_t size;
  } cases[] = {{1, 0, 0},   {2, 1, 0},   {3, 2, 0},   {4, 3, 0},   {5, 4, 0},   {6, 5, 2},
               {7, 6, 3},   {8, 7, 2},   {9, 8, 1},   {10, 9, 3},  {11, 10, 2}, {12, 11, 2},
               {13, 12, 0}, {14, 12, 0}, {15, 12, 0}, {16, -1, 0}, {17, -1, 0}, {18, -1, 0},
               {19, -1, 0}, {0, -1, 0},  {255, -1, 0}, {KRN_ITEM_KIND_COUNT + 1, -1, 0}};
  // Every item kind has a case; the last case is the first code after the kinds.
  for (uint8_t t = 1; t <= KRN_ITEM_KIND_COUNT; ++t)
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                            [&](const auto &k) { return k.type == t; }))
        << "no picture case for the " << KRN_itemKinds[t - 1].name;
  for (const auto &k : cases) {
    const uint8_t *sprite;
    uint8_t size = 99;
    KRN_getItemSprite(uint8_t(k.type), &sprite, &size);
    EXPECT_EQ(sprite, k.image < 0 ? nullptr : KRN_itemSprites[k.image]) << int(k.type);
    EXPECT_EQ(size, k.size) << int(k.type);
  }
}
