// The player step: jumping and gravity, looking, the head bob, pick-ups,
// teleports, the exit, being squeezed, and dying and retrying.
#include <vector>

#include <gtest/gtest.h>

#include "content/attributes.h"
#include "game/world.h"
#include "play_fixture.h"

namespace {

KRN_Level level;

TEST(Player, JumpRisesAt85ThenLoses8EachStepAndLands) {
  playClear(&level);
  playStart(&level);
  playStep();  // the first step raises the eye from the floor
  ASSERT_EQ(KRN_player.camera.height, 800);
  ASSERT_EQ(KRN_player.verticalSpeed, 0);

  HL_keys[KRN_KEY_JUMP] = 1;
  playStep();
  releaseKeys();
  const GLK_Unit rising[] = {85, 77, 69, 61, 53, 45, 37, 29, 21, 13, 5};
  GLK_Unit height = 800;
  for (size_t k = 0; k < std::size(rising); ++k) {
    if (k > 0) playStep();
    height += rising[k];
    EXPECT_EQ(KRN_player.verticalSpeed, rising[k]) << k;
    EXPECT_EQ(KRN_player.camera.height, height) << k;
  }
  int steps = 0;
  while ((KRN_player.verticalSpeed != 0 || KRN_player.previousVerticalSpeed != 0) && steps < 60) {
    playStep();
    ++steps;
  }
  EXPECT_LT(steps, 60);
  EXPECT_EQ(KRN_player.camera.height, 800);

  // Holding jump on the floor jumps again at once.
  HL_keys[KRN_KEY_JUMP] = 1;
  playStep();
  EXPECT_EQ(KRN_player.verticalSpeed, 85);
}

TEST(Player, AHeldJumpWaitsForBothSpeedsToBeZeroAfterLanding) {
  // From 800 above the floor a jump rises 85 + 77 + ... + 5 = 495 in 11
  // steps and falls 3 + 11 + ... + 83 = 473 in 11; the next fall of 91 is
  // cut to the 22 left: speed -22. On the step after, the speed is 0 but
  // the previous one -22, and only on the step after that are both 0: the
  // held key jumps again 11 + 11 + 3 = 25 steps after the last jump.
  playClear(&level);
  playStart(&level);
  playStep();
  ASSERT_EQ(KRN_player.camera.height, 800);
  HL_keys[KRN_KEY_JUMP] = 1;
  std::vector<int> jumps;
  for (int step = 0; step < 60; ++step) {
    const GLK_Unit speed = KRN_player.verticalSpeed, previous = KRN_player.previousVerticalSpeed;
    playStep();
    if (KRN_player.verticalSpeed == KRN_PLAYER_JUMP_SPEED) {
      EXPECT_EQ(speed, 0) << step;
      EXPECT_EQ(previous, 0) << step;
      jumps.push_back(step);
    }
  }
  releaseKeys();
  EXPECT_EQ(jumps, (std::vector<int>{0, 25, 50}));
}

TEST(Player, WithTwoTeleportsTheFirstTouchMovesWhateverTheDraw) {
  // The target is the n-th other teleport, n = random mod (2 - 1) + 1 = 1
  // for any draw; seed 0 draws 7, seed 1 draws 20 (odd and even).
  for (uint8_t seed : {0, 1}) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_TELEPORT, 3, 3);
    buildElement(&level, 1, KRN_LEVEL_ELEMENT_TELEPORT, 20, 10);
    playStart(&level);
    playStep();  // the teleports are near from the first update on
    ASSERT_EQ(KRN_player.squarePosition[0], 3);
    KRN_game.currentRandom = seed;
    playStep();
    EXPECT_EQ(KRN_player.squarePosition[0], 20) << int(seed);
    EXPECT_EQ(KRN_player.squarePosition[1], 10) << int(seed);
    EXPECT_EQ(KRN_player.justTeleported, 1) << int(seed);
  }
}

TEST(Player, ShearKeysAndTheReturnToLevel) {
  playClear(&level);
  playStart(&level);
  KRN_game.settings &= uint8_t(~KRN_SETTINGS_FREE_LOOK);
  HL_keys[KRN_KEY_ACTION] = 1;
  HL_keys[KRN_KEY_UP] = 1;
  playStep(3);
  EXPECT_EQ(KRN_player.camera.shear, 90);
  EXPECT_EQ(KRN_player.camera.position.x, 3 * 1024 + 512);  // looking, not walking
  playStep(30);
  EXPECT_EQ(KRN_player.camera.shear, 600);
  releaseKeys();
  KRN_player.camera.shear = 100;
  const int16_t back[] = {70, 40, 10, 0, 0};
  for (int16_t s : back) {
    playStep();
    EXPECT_EQ(KRN_player.camera.shear, s);
  }
  // Free look keeps the view where it was left.
  HL_keys[KRN_KEY_FREE_LOOK] = 1;
  KRN_player.camera.shear = -100;
  playStep(4);
  EXPECT_EQ(KRN_player.camera.shear, -100);
  EXPECT_TRUE(KRN_game.settings & KRN_SETTINGS_FREE_LOOK);
}

TEST(Player, HeadBobSettlesBackToZero) {
  playClear(&level);
  playStart(&level);
  HL_keys[KRN_KEY_UP] = 1;
  playStep(3);
  EXPECT_EQ(KRN_player.headBobFrame, 45);
  releaseKeys();
  const uint16_t settling[] = {512 - 45 + 16, 512 - 45 + 32, 0, 0};
  for (uint16_t f : settling) {
    playStep();
    EXPECT_EQ(KRN_player.headBobFrame, f);
  }
}

TEST(Player, HealthPackIsTakenBelow150Only) {
  struct Case {
    uint8_t health, expected, itemsLeft;
  } cases[] = {{140, 150, 0}, {150, 150, 1}, {10, 30, 0}};
  for (const Case &c : cases) {
    playClear(&level);
    buildElement(&level, 0, KRN_LEVEL_ELEMENT_HEALTH_PACK, 3, 3);
    playStart(&level);
    KRN_player.health = c.health;
    const std::string out = playStepCaptured(2);  // the item is near from the first update on
    EXPECT_EQ(KRN_player.health, c.expected) << int(c.health);
    EXPECT_EQ(KRN_currentLevel.itemRecordCount, c.itemsLeft) << int(c.health);
    EXPECT_EQ(soundCount(KRN_SOUND_CLICK, 255), 1 - c.itemsLeft);
    EXPECT_EQ(countLines(out, "removing item"), 1 - c.itemsLeft);
  }
}

TEST(Player, AmmunitionAndCardsArePickedUp) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BULLET_BOX, 3, 3);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_ROCKET_PACK, 3, 3);
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_PLASMA_CELL, 3, 3);
  buildElement(&level, 3, KRN_LEVEL_ELEMENT_CARD_GREEN, 3, 3);
  buildElement(&level, 4, KRN_LEVEL_ELEMENT_BULLET_BOX, 3, 3);
  playStart(&level);
  KRN_player.ammo[KRN_AMMO_BULLETS] = 195;
  KRN_player.ammo[KRN_AMMO_ROCKETS] = 97;
  KRN_player.ammo[KRN_AMMO_PLASMA] = 149;
  playStepCaptured(2);
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_BULLETS], 200);  // the second box stays
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_ROCKETS], 100);
  EXPECT_EQ(KRN_player.ammo[KRN_AMMO_PLASMA], 150);
  EXPECT_EQ(KRN_player.cards, 0x02);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 1);
  EXPECT_EQ(KRN_player.lastItemTakenFrame, 1u);
}

TEST(Player, TwoTeleportsSendBackOnlyAfterLeaving) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_TELEPORT, 6, 3);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_TELEPORT, 20, 10);
  playStart(&level);
  HL_keys[KRN_KEY_UP] = 1;
  int steps = 0;
  while (KRN_player.squarePosition[0] != 20 && steps < 40) {
    playStep();
    ++steps;
  }
  ASSERT_EQ(KRN_player.squarePosition[0], 20);
  EXPECT_EQ(KRN_player.squarePosition[1], 10);
  EXPECT_EQ(KRN_player.camera.height, 800);
  EXPECT_EQ(KRN_player.justTeleported, 1);
  EXPECT_EQ(soundCount(KRN_SOUND_PLASMA, 255), 1);

  // Standing on the arrival teleport sends nobody back.
  releaseKeys();
  playStep(20);
  EXPECT_EQ(KRN_player.squarePosition[0], 20);
  EXPECT_EQ(KRN_player.justTeleported, 1);

  // Off it and back on: away to the other one.
  HL_keys[KRN_KEY_UP] = 1;
  playStep(12);
  EXPECT_EQ(KRN_player.justTeleported, 0);
  releaseKeys();
  HL_keys[KRN_KEY_DOWN] = 1;
  steps = 0;
  while (KRN_player.squarePosition[0] != 6 && steps < 40) {
    playStep();
    ++steps;
  }
  EXPECT_EQ(KRN_player.squarePosition[0], 6);
  EXPECT_EQ(KRN_player.squarePosition[1], 3);
  EXPECT_EQ(KRN_player.justTeleported, 1);
}

TEST(Player, ExitWinsAndWinLeadsToTheMenuAfter2500ms) {
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_EXIT, 3, 3);
  playStart(&level);
  playStep(2);
  ASSERT_EQ(KRN_game.state, KRN_GAME_STATE_WIN);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 1);  // the exit stays
  HL_keys[KRN_KEY_ACTION] = 1;
  playStep(156);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_WIN);  // 2496 ms
  playStep();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU);  // 2512 ms
}

// A squeezer on the start square: its ceiling comes down to the floor.
void startSqueezed() {
  playClear(&level);
  buildSquare(&level, 3, 3, TILE_GROUND, KRN_TILE_PROPERTY_SQUEEZER);
  playStart(&level);
}

// Steps until the squeezer kills the player; returns what was printed.
std::string stepUntilDead() {
  std::string out;
  for (int i = 0; i < 200 && KRN_game.state == KRN_GAME_STATE_PLAYING; ++i)
    out += playStepCaptured();
  return out;
}

TEST(Lose, SqueezedPlayerSinksAndRetriesTheLevel) {
  startSqueezed();
  const std::string out = stepUntilDead();
  ASSERT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE);
  EXPECT_EQ(KRN_player.health, 0);
  EXPECT_EQ(countLines(out, "player is squeezed"), 1);

  // The view sinks from 800 over the floor to the floor in 2000 ms and
  // looks down to 150.
  const uint32_t died = KRN_game.stateChangeTime;
  while (HL_timeMs + 16 - died < 1008) playStep();
  playStep();
  ASSERT_EQ(KRN_game.frameTime - died, 1008u);
  EXPECT_EQ(KRN_player.camera.height, (2000 - 1008) * 800 / 2000);
  EXPECT_EQ(KRN_player.camera.shear, 1008 * 150 / 2000);

  // The action key does nothing before the end of the animation.
  HL_keys[KRN_KEY_ACTION] = 1;
  playStep();
  releaseKeys();
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE);
  while (KRN_game.frameTime - died < 2000) playStep();
  EXPECT_EQ(KRN_player.camera.height, 0);
  EXPECT_EQ(KRN_player.camera.shear, 150);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE);

  HL_keys[KRN_KEY_ACTION] = 1;
  const std::string again = playStepCaptured();
  EXPECT_EQ(countLines(again, "setting and initializing level"), 1);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_PLAYING);
  EXPECT_EQ(KRN_player.health, 100);
  EXPECT_EQ(KRN_currentLevel.frameStart, KRN_game.frame - 1);
}

TEST(Player, SqueezedOnlyWhenTheGapIsBelow1000) {
  // A squeezer from floor 0 to ceiling field 6 (1536): its ceiling is
  // 768 + sin(t * speed / 1536) * 768 / 1024 above the floor; at level time
  // 3680 ms the gap is exactly 1000, at 3696 ms it is 951. The level's
  // clock starts at 3664 ms, where the ceiling still comes down from higher.
  playClear(&level);
  level.tileDictionary[3] = KRN_makeTileDefinition(0, 1, 6, 1);
  buildSquare(&level, 3, 3, 3, KRN_TILE_PROPERTY_SQUEEZER);
  playStart(&level);
  const auto levelTime = [] { return KRN_game.frameTime - KRN_currentLevel.timeStart; };
  KRN_currentLevel.timeStart = KRN_game.frameTime + KRN_MS_PER_FRAME - 3664;
  std::string out = playStepCaptured();
  ASSERT_EQ(levelTime(), 3664u);
  EXPECT_GT(KRN_ceilingHeightAt(3, 3) - KRN_floorHeightAt(3, 3), 1000);
  out += playStepCaptured();
  ASSERT_EQ(levelTime(), 3680u);
  EXPECT_EQ(KRN_ceilingHeightAt(3, 3) - KRN_floorHeightAt(3, 3), 1000);
  EXPECT_EQ(KRN_player.health, 100);
  EXPECT_EQ(countLines(out, "player is squeezed"), 0);
  out = playStepCaptured();
  ASSERT_EQ(levelTime(), 3696u);
  EXPECT_EQ(KRN_ceilingHeightAt(3, 3) - KRN_floorHeightAt(3, 3), 951);
  EXPECT_EQ(KRN_player.health, 0);
  EXPECT_EQ(countLines(out, "player is squeezed"), 1);
}

TEST(Lose, MenuKeyLeadsToTheMenu) {
  startSqueezed();
  stepUntilDead();
  ASSERT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE);
  HL_keys[KRN_KEY_MENU] = 1;
  playStep(100);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_LOSE);  // not during the animation
  playStep(30);
  EXPECT_EQ(KRN_game.state, KRN_GAME_STATE_MENU);
}

TEST(Player, TurningWalkingStrafingAndMouseLook) {
  // One step from angle 0 at the square's centre: the turn keys turn by 9, the
  // walking vector is (cos a, -sin a) * 119 / 1024 (sin 0 is -6, so 0 across),
  // strafing right goes toward -y (the right-hand side when looking along +x),
  // and the mouse turns by a quarter of its movement, truncated toward zero.
  enum Key : int { NONE = -1 };
  const struct {
    int key1, key2;
    int16_t mouseX;
    GLK_Unit startAngle, angle, dx, dy;
  } cases[] = {
      {KRN_KEY_LEFT, NONE, 0, 0, 1014, 0, 0},  // -9, wrapped the engine's way
      {KRN_KEY_RIGHT, NONE, 0, 0, 9, 0, 0},
      {KRN_KEY_UP, NONE, 0, 0, 0, 119, 0},
      {KRN_KEY_DOWN, NONE, 0, 0, 0, -119, 0},
      {KRN_KEY_UP, NONE, 0, 128, 128, 83, -83},  // 722 * 119 / 1024 on both axes
      {KRN_KEY_STRAFE_LEFT, NONE, 0, 0, 0, 0, 119},
      {KRN_KEY_STRAFE_RIGHT, NONE, 0, 0, 0, 0, -119},
      {KRN_KEY_ACTION, KRN_KEY_RIGHT, 0, 0, 0, 0, -119},  // action turns turning into strafing
      {NONE, NONE, 40, 0, 10, 0, 0},
      {NONE, NONE, -7, 0, 1022, 0, 0},  // -1: the engine's wrap puts it at 1022
  };
  for (const auto &c : cases) {
    playClear(&level, 20, 20);
    playStart(&level);
    playStep();
    KRN_player.camera.direction = c.startAngle;
    KRN_recomputePLayerDirection();
    const GLK_Vector2D start = KRN_player.camera.position;
    if (c.key1 != NONE) HL_keys[c.key1] = 1;
    if (c.key2 != NONE) HL_keys[c.key2] = 1;
    HL_mouseX = c.mouseX;
    playStep();
    releaseKeys();
    const int row = int(&c - cases);
    EXPECT_EQ(KRN_player.camera.direction, c.angle) << "case " << row;
    EXPECT_EQ(KRN_player.camera.position.x - start.x, c.dx) << "case " << row;
    EXPECT_EQ(KRN_player.camera.position.y - start.y, c.dy) << "case " << row;
  }
  // The walking vector of a turned view, and the sky's scroll with it.
  KRN_player.camera.direction = -9;
  KRN_recomputePLayerDirection();
  EXPECT_EQ(KRN_player.camera.direction, 1014);
  EXPECT_EQ(KRN_player.direction.x, GLK_cos(1014) * 119 / 1024);
  EXPECT_EQ(KRN_player.direction.y, -GLK_sin(1014) * 119 / 1024);
  EXPECT_EQ(KRN_game.backgroundScroll, 1014 * 4800 / 1024);
}

TEST(Player, StandingInARegionRevealsItOnTheMap) {
  // Bit x / 16 + (y / 16) * 4 of the mask, for the player's square (x, y).
  const struct {
    uint8_t x, y;
    uint16_t bit;
  } cases[] = {{20, 40, 1 << 9}, {50, 5, 1 << 3}};
  for (const auto &c : cases) {
    playClear(&level, c.x, c.y);
    playStart(&level);
    KRN_currentLevel.mapRevealMask = 0;
    playStep();
    EXPECT_EQ(KRN_currentLevel.mapRevealMask, c.bit) << int(c.x) << "," << int(c.y);
  }
}

TEST(Player, AMonsterInTheWayStopsTheWalk) {
  // A tank held at (5760, 3712) in square (5, 3), the player walking at it
  // along y = 3584: his eye 800 above its floor and the 128 across leave 972
  // of the 1900 reach along x. After 11 steps of 119 he is 867 short and
  // walks no farther.
  playClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_TANK, 5, 3);
  playStart(&level);
  playStep();
  KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[0];
  HL_keys[KRN_KEY_UP] = 1;
  for (int i = 0; i < 30; ++i) {
    m.coords[0] = 22;
    m.coords[1] = 14;
    playStep();
  }
  EXPECT_EQ(KRN_player.camera.position.x, 3 * 1024 + 512 + 11 * 119);
  EXPECT_EQ(KRN_player.camera.position.y, 3 * 1024 + 512);
}

}  // namespace
