// A minute of play in level 5 from the game's own start, driven by a key
// script: the same script must give the same final state every time.
#include <cstring>

#include <gtest/gtest.h>

#include "game/frontend.h"
#include "play_fixture.h"

namespace {

// One stretch of the script: keys held (bit = abstract key), mouse motion
// per step, and how many steps it lasts.
struct Segment {
  uint16_t keys;
  int16_t mouseX, mouseY;
  uint16_t steps;
};

constexpr uint16_t K(uint8_t key) { return uint16_t(1u << key); }

constexpr Segment SCRIPT[] = {
    {K(KRN_KEY_RIGHT), 0, 0, 11},  // face the door of the start room
    {K(KRN_KEY_UP), 0, 0, 100},    // through it into the street
    {K(KRN_KEY_LEFT), 0, 0, 30},
    {K(KRN_KEY_UP), 0, 0, 120},
    {K(KRN_KEY_UP) | K(KRN_KEY_FIRE), 0, 0, 90},
    {K(KRN_KEY_LEFT), 0, 0, 40},
    {K(KRN_KEY_UP) | K(KRN_KEY_STRAFE_RIGHT), 0, 0, 150},
    {K(KRN_KEY_JUMP) | K(KRN_KEY_UP), 0, 0, 60},
    {K(KRN_KEY_FIRE), 12, -4, 70},
    {K(KRN_KEY_NEXT_WEAPON), 0, 0, 2},
    {K(KRN_KEY_RIGHT) | K(KRN_KEY_UP), 0, 0, 200},
    {K(KRN_KEY_ACTION) | K(KRN_KEY_UP), 0, 0, 20},     // look up
    {K(KRN_KEY_ACTION) | K(KRN_KEY_RIGHT), 0, 0, 80},  // strafe
    {K(KRN_KEY_UP) | K(KRN_KEY_FIRE), -20, 6, 250},
    {K(KRN_KEY_DOWN) | K(KRN_KEY_STRAFE_LEFT), 0, 0, 120},
    {K(KRN_KEY_SWITCH) | K(KRN_KEY_RIGHT), 0, 0, 3},
    {K(KRN_KEY_UP), 7, 0, 300},
    {K(KRN_KEY_ACTION), 0, 0, 2},  // retry if dead
    {0, 0, 0, 30},
};

uint32_t scriptLength() {
  uint32_t n = 0;
  for (const Segment &s : SCRIPT) n += s.steps;
  return n;
}

// What the game looks like at the end: everything that plays on.
struct Summary {
  uint8_t state, random, weapon, health, cards, ammo[3];
  GLK_Unit x, y, height, direction, verticalSpeed;
  int16_t shear;
  uint16_t headBob;
  uint8_t items, monsters, projectiles, doors;
  uint8_t monsterBytes[KRN_MAX_MONSTERS * sizeof(KRN_MonsterRecord)];
  uint8_t projectileBytes[KRN_MAX_PROJECTILES * sizeof(KRN_ProjectileRecord)];
  uint8_t doorBytes[KRN_MAX_DOORS * sizeof(KRN_DoorRecord)];
  uint8_t itemBytes[KRN_MAX_ITEMS];
  uint32_t sounds, outOfBounds;
};

bool leftStartRoom;

Summary playScript() {
  HL_reset();
  leftStartRoom = false;
  testing::internal::CaptureStdout();
  KRN_init();
  const uint32_t total = 3750;  // 60 s of game time
  uint32_t done = 0;
  while (done < total) {
    for (const Segment &s : SCRIPT) {
      for (uint16_t i = 0; i < s.steps && done < total; ++i, ++done) {
        for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k) HL_keys[k] = (s.keys >> k) & 1;
        HL_mouseX = s.mouseX;
        HL_mouseY = s.mouseY;
        // The menu is never asked for; if the game went there, come back.
        if (KRN_game.state == KRN_GAME_STATE_MENU) KRN_setGameState(KRN_GAME_STATE_PLAYING);
        HL_step(done % 250 == 0);
        if (KRN_player.squarePosition[0] >= 50) leftStartRoom = true;
      }
    }
  }
  testing::internal::GetCapturedStdout();

  Summary s;
  memset(&s, 0, sizeof(s));
  s.state = KRN_game.state;
  s.random = KRN_game.currentRandom;
  s.weapon = KRN_player.weapon;
  s.health = KRN_player.health;
  s.cards = KRN_player.cards;
  memcpy(s.ammo, KRN_player.ammo, 3);
  s.x = KRN_player.camera.position.x;
  s.y = KRN_player.camera.position.y;
  s.height = KRN_player.camera.height;
  s.direction = KRN_player.camera.direction;
  s.verticalSpeed = KRN_player.verticalSpeed;
  s.shear = KRN_player.camera.shear;
  s.headBob = KRN_player.headBobFrame;
  const KRN_CurrentLevel &l = KRN_currentLevel;
  s.items = l.itemRecordCount;
  s.monsters = l.monsterRecordCount;
  s.projectiles = l.projectileRecordCount;
  s.doors = l.doorRecordCount;
  memcpy(s.monsterBytes, l.monsterRecords, sizeof(s.monsterBytes));
  memcpy(s.projectileBytes, l.projectileRecords,
         l.projectileRecordCount * sizeof(KRN_ProjectileRecord));
  memcpy(s.doorBytes, l.doorRecords, sizeof(s.doorBytes));
  memcpy(s.itemBytes, l.itemRecords, l.itemRecordCount);
  s.sounds = HL_soundCallCount;
  s.outOfBounds = HL_outOfBoundsWrites;
  return s;
}

TEST(Scenario, LevelFiveScriptReplaysExactly) {
  ASSERT_GT(scriptLength(), 0u);
  const Summary first = playScript();
  const Summary second = playScript();
  EXPECT_EQ(memcmp(&first, &second, sizeof(Summary)), 0);
  EXPECT_EQ(first.x, second.x);
  EXPECT_EQ(first.y, second.y);
  EXPECT_EQ(first.health, second.health);
  EXPECT_EQ(first.random, second.random);
  EXPECT_EQ(first.outOfBounds, 0u);
  // The script did play: the player left the start square and things sounded.
  EXPECT_TRUE(leftStartRoom);
  EXPECT_GT(first.sounds, 0u);
  EXPECT_EQ(KRN_currentLevel.levelPointer, &KRN_levels[5]);
}

}  // namespace
