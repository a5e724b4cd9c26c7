// Loading a level: door scan, locks, items, monsters, messages and the
// player's start.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "content/attributes.h"
#include "content/image.h"
#include "fixture.h"
#include "game/world.h"

// Checks what a level load leaves behind in KRN_currentLevel, KRN_player and KRN_game, and what it
// prints on the way. A typical test clears the shared static level, paints squares and elements
// into it, loads it through fixtureLoad and then compares records, counters and the captured text.
// Painting has to come before the load, because the records are built from the level at that
// moment. The globals outlive each test, so values that a load does not reset are put back by
// hand. The collision map and view angle tests skip the load and set the globals they need
// directly.
static KRN_Level level;

// Door squares numbered in scan order: the n-th lies at (n % 64, n / 64 * 2).
static void paintDoors(KRN_Level *l, unsigned count) {
  // The n-th door goes to x = 2n mod 64 and y = 3 * (2n / 64): n = 31 lies at (62, 0), n = 32 at
  // (0, 3) and n = 99 at (6, 9). Rising n therefore follows the row-by-row scan, which lets tests
  // match record n to square n.
  for (unsigned n = 0; n < count; ++n)
    buildSquare(l, uint8_t((n * 2) % 64), uint8_t((n * 2) / 64 * 3), 0, KRN_TILE_PROPERTY_DOOR);
}

TEST(LevelSetup, PrintsEveryStepInOrder) {
  fixtureClear(&level);
  buildSquare(&level, 5, 5, 0, KRN_TILE_PROPERTY_DOOR);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 2, 2);
  // Empty slots in between are skipped, whatever stands after them.
  buildElement(&level, 3, KRN_LEVEL_ELEMENT_MONSTER_TANK, 4, 4);
  buildElement(&level, 4, KRN_LEVEL_ELEMENT_LOCK_RED, 5, 5);
  buildElement(&level, 5, KRN_LEVEL_ELEMENT_LOCK_BLUE, 6, 5);
  buildElement(&level, 127, KRN_LEVEL_ELEMENT_EXIT, 7, 7);
  // The whole text is compared, so a new or reordered message in the loader has to be added here.
  // A lock announces itself before its square is checked, which is why the blue one at (6, 5)
  // prints both lines.
  EXPECT_EQ(fixtureLoad(&level),
            "setting and initializing level\n"
            "initializing doors\n"
            "initializing level elements\n"
            "adding item\n"
            "adding monster\n"
            "adding door lock\n"
            "adding door lock\n"
            "warning: lock not put on door tile!\n"
            "adding item\n");
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 2);
  EXPECT_EQ(KRN_currentLevel.itemRecords[0], 0);
  EXPECT_EQ(KRN_currentLevel.itemRecords[1], 127);  // element index, not active
  EXPECT_EQ(KRN_currentLevel.monsterRecordCount, 1);
  EXPECT_EQ(KRN_currentLevel.doorRecordCount, 1);
}

TEST(LevelSetup, CopiesTheHeaderAndResetsCounters) {
  fixtureClear(&level);
  level.backgroundImage = 2;
  level.floorColor = 58;
  level.ceilingColor = 2;
  // Both counters get values the load must treat differently: the frame is kept and copied to
  // frameStart, the animation frame goes back to 0.
  KRN_game.frame = 777;
  KRN_game.spriteAnimationFrame = 9;
  fixtureLoad(&level, 1234);
  EXPECT_EQ(KRN_currentLevel.levelPointer, &level);
  EXPECT_EQ(KRN_currentLevel.backgroundImage, 2);
  EXPECT_EQ(KRN_currentLevel.floorColor, 58);
  EXPECT_EQ(KRN_currentLevel.ceilingColor, 2);
  for (uint8_t i = 0; i < 7; ++i) EXPECT_EQ(KRN_currentLevel.textures[i], KRN_wallTextures[i + 3]);
  EXPECT_EQ(KRN_currentLevel.timeStart, 1234u);
  EXPECT_EQ(KRN_currentLevel.frameStart, 777u);
  EXPECT_EQ(KRN_game.spriteAnimationFrame, 0);
  EXPECT_EQ(KRN_currentLevel.mapRevealMask, 0xFFFF);
  EXPECT_EQ(KRN_currentLevel.projectileRecordCount, 0);
  EXPECT_EQ(KRN_currentLevel.bossCount, 0);
  EXPECT_EQ(KRN_currentLevel.teleportCount, 0);
  // The load leaves the frame counter alone, as the 777 in frameStart shows, so it is reset here
  // for the tests that follow.
  KRN_game.frame = 0;
}

TEST(LevelSetup, DoorScanStopsAtThirtyTwoRecords) {
  struct Case {
    unsigned doorSquares;
    uint8_t records;
    int warnings;
  };
  // The warning comes when the last record is filled, not when a door is left over: 32 doors all
  // get records and still warn, while 31 stay silent. However many doors follow, it is printed
  // once.
  for (const Case c : {Case{31, 31, 0}, Case{32, 32, 1}, Case{33, 32, 1}, Case{100, 32, 1}}) {
    fixtureClear(&level);
    paintDoors(&level, c.doorSquares);
    const std::string out = fixtureLoad(&level);
    EXPECT_EQ(KRN_currentLevel.doorRecordCount, c.records) << c.doorSquares;
    EXPECT_EQ(countLines(out, "warning: too many doors!"), c.warnings) << c.doorSquares;
    // The warning comes right after the doors, before the elements.
    if (c.warnings) {
      EXPECT_NE(
          out.find("initializing doors\nwarning: too many doors!\ninitializing level elements\n"),
          std::string::npos);
    }
    for (uint8_t n = 0; n < KRN_currentLevel.doorRecordCount; ++n) {
      const KRN_DoorRecord &d = KRN_currentLevel.doorRecords[n];
      EXPECT_EQ(d.coords[0], (n * 2) % 64);
      EXPECT_EQ(d.coords[1], (n * 2) / 64 * 3);
      EXPECT_EQ(d.state, KRN_DOOR_INITIAL_STATE);
    }
  }
  // The 33rd door square has no record and stays a closed block.
  fixtureClear(&level);
  paintDoors(&level, 33);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_LOCK_GREEN, 0, 3);  // on the 33rd door square
  const std::string out = fixtureLoad(&level);
  // The lock check looks at the tile property and not at the records, so a lock on a door square
  // without a record is accepted silently.
  EXPECT_EQ(countLines(out, "warning: lock not put on door tile!"), 0);
  EXPECT_EQ(KRN_floorHeightAt(0, 3), 512);
  EXPECT_EQ(KRN_floorHeightAt(0, 0), 512 - 1024);  // recorded and open
}

// Door records are found by square: (8, 1) is record 0 and (9, 1) is record 1, so the locks on (9,
// 1) must leave record 0 at its initial state.
TEST(LevelSetup, LocksAreOredIntoTheirDoor) {
  fixtureClear(&level);
  buildSquare(&level, 8, 1, 0, KRN_TILE_PROPERTY_DOOR);
  buildSquare(&level, 9, 1, 0, KRN_TILE_PROPERTY_DOOR);
  buildSquare(&level, 10, 1, 0, KRN_TILE_PROPERTY_ELEVATOR);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_LOCK_RED, 9, 1);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_LOCK_GREEN, 9, 1);
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_LOCK_BLUE, 10, 1);  // elevator, not a door
  buildElement(&level, 3, KRN_LEVEL_ELEMENT_LOCK_BLUE, 64, 1);  // outside the map
  buildElement(&level, 4, KRN_LEVEL_ELEMENT_LOCK_BLUE, 200, 255);
  const std::string out = fixtureLoad(&level);
  // All five locks print the adding line, including the three then refused: one on an elevator and
  // two outside the map.
  EXPECT_EQ(countLines(out, "adding door lock"), 5);
  EXPECT_EQ(countLines(out, "warning: lock not put on door tile!"), 3);
  EXPECT_EQ(KRN_currentLevel.doorRecords[0].state, KRN_DOOR_INITIAL_STATE);
  // Red (1) and green (2) on one door make lock value 3.
  EXPECT_EQ(KRN_currentLevel.doorRecords[1].state,
            KRN_DOOR_INITIAL_STATE | (3 << KRN_DOOR_LOCK_SHIFT));
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 0);

  fixtureClear(&level);
  buildSquare(&level, 8, 1, 0, KRN_TILE_PROPERTY_DOOR);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_LOCK_BLUE, 8, 1);
  fixtureLoad(&level);
  // The low five bits of 0xDF are 31, the open position, so adding the lock has not disturbed
  // where the door stands.
  EXPECT_EQ(KRN_currentLevel.doorRecords[0].state, 0xDF);
}

TEST(LevelSetup, MonstersStartInsideTheirSquare) {
  // Every kind's starting health; every kind has a case.
  const struct {
    const char *name;
    uint8_t health;
    bool boss;
  } cases[] = {{"walker", 120, false},       {"cyclops", 128, false}, {"swordsman", 68, false},
               {"plasma cannon", 92, false}, {"boss", 252, true},     {"tank", 48, false},
               {"flying bomb", 60, false}};
  fixtureClear(&level);
  for (uint8_t row = 0; row < KRN_MONSTER_TYPE_COUNT; ++row)
    buildElement(&level, row, KRN_monsterElementCode(row), 10, 20);
  buildElement(&level, KRN_MONSTER_TYPE_COUNT, KRN_LEVEL_ELEMENT_MONSTER_BOSS, 63, 0);
  fixtureLoad(&level);
  ASSERT_EQ(KRN_currentLevel.monsterRecordCount, KRN_MONSTER_TYPE_COUNT + 1);
  uint8_t bosses = 1;  // the one on (63, 0)
  for (uint8_t row = 0; row < KRN_MONSTER_TYPE_COUNT; ++row) {
    const char *name = KRN_monsterKinds[row].name;
    const auto *c = std::find_if(std::begin(cases), std::end(cases),
                                 [&](const auto &k) { return std::strcmp(k.name, name) == 0; });
    if (c == std::end(cases)) {
      ADD_FAILURE() << "no case for the " << name;
      continue;
    }
    bosses += c->boss;
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[row];
    EXPECT_EQ(m.stateType, row << 4) << name;  // kind row, inactive
    EXPECT_EQ(m.stateType & KRN_MONSTER_STATE_MASK, KRN_MONSTER_STATE_INACTIVE);
    EXPECT_EQ(m.health, c->health) << name;
    EXPECT_EQ(m.coords[0], 42);
    EXPECT_EQ(m.coords[1], 82);
  }
  EXPECT_EQ(KRN_currentLevel.monsterRecords[KRN_MONSTER_TYPE_COUNT].coords[0], 254);
  EXPECT_EQ(KRN_currentLevel.monsterRecords[KRN_MONSTER_TYPE_COUNT].coords[1], 2);
  EXPECT_EQ(KRN_currentLevel.bossCount, bosses);
}

TEST(LevelSetup, RefusesMonstersBeyondTheRecordsAndUnknownOnes) {
  fixtureClear(&level);
  for (uint8_t i = 0; i < 66; ++i)
    buildElement(&level, i, KRN_LEVEL_ELEMENT_MONSTER_TANK, i % 64, 9);
  buildElement(&level, 66, KRN_LEVEL_ELEMENT_MONSTER_BOSS, 1, 1);
  // The first code after the last kind's has no kind.
  const uint8_t unknown = KRN_monsterElementCode(KRN_MONSTER_TYPE_COUNT);
  buildElement(&level, 67, unknown, 1, 1);
  buildElement(&level, 68, 255, 1, 1);
  buildElement(&level, 69, KRN_LEVEL_ELEMENT_PLANT, 3, 3);
  const std::string out = fixtureLoad(&level);
  EXPECT_EQ(KRN_currentLevel.monsterRecordCount, KRN_MAX_MONSTERS);
  EXPECT_EQ(countLines(out, "adding monster"), 64);
  EXPECT_EQ(countLines(out, "warning: too many monsters!"), 3);
  EXPECT_NE(
      out.find("warning: element 67 has unknown monster type " + std::to_string(unknown) + "!"),
      std::string::npos);
  EXPECT_NE(out.find("warning: element 68 has unknown monster type 255!"), std::string::npos);
  EXPECT_EQ(KRN_currentLevel.bossCount, 0);  // the refused boss is not counted
  // The elements after the refused ones still load.
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 1);
  EXPECT_EQ(KRN_getItemCollisionMapBit(3, 3), 1);
}

TEST(LevelSetup, ItemsMarkTheirSquaresAndTeleportsAreCounted) {
  fixtureClear(&level);
  uint8_t slot = 0;
  for (uint8_t t = 1; t <= KRN_ITEM_KIND_COUNT; ++t)
    if (!KRN_isLockElement(t)) buildElement(&level, slot++, t, t, 30);
  buildElement(&level, 100, KRN_LEVEL_ELEMENT_TELEPORT, 0, 31);
  buildElement(&level, 101, KRN_LEVEL_ELEMENT_BARREL, 63, 63);
  fixtureLoad(&level);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, slot + 2);
  EXPECT_EQ(KRN_currentLevel.teleportCount, 2);
  for (uint8_t t = 1; t <= KRN_ITEM_KIND_COUNT; ++t)
    if (!KRN_isLockElement(t)) {
      EXPECT_EQ(KRN_getItemCollisionMapBit(t, 30), KRN_itemCollides(t)) << int(t);
    }
  EXPECT_EQ(KRN_getItemCollisionMapBit(63, 63), 1);
  EXPECT_EQ(KRN_currentLevel.itemCollisionMap[511], 0x80);
  EXPECT_EQ(KRN_getItemCollisionMapBit(0, 31), 0);
  for (uint8_t i = 0; i < KRN_currentLevel.itemRecordCount; ++i)
    EXPECT_EQ(KRN_currentLevel.itemRecords[i] & KRN_ITEM_RECORD_ACTIVE_BIT, 0);

  fixtureClear(&level);
  buildElement(&level, 9, KRN_LEVEL_ELEMENT_TELEPORT, 4, 4);
  fixtureLoad(&level);
  EXPECT_EQ(KRN_currentLevel.teleportCount, 1);
}

TEST(LevelSetup, ElementsOutsideTheMapAreRefused) {
  fixtureClear(&level);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 64, 0);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_MONSTER_WALKER, 0, 255);
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_BARREL, 255, 255);
  const std::string out = fixtureLoad(&level);
  EXPECT_NE(out.find("warning: element 0 outside the map at (64, 0)!"), std::string::npos);
  EXPECT_NE(out.find("warning: element 1 outside the map at (0, 255)!"), std::string::npos);
  EXPECT_EQ(KRN_currentLevel.itemRecordCount, 0);
  EXPECT_EQ(KRN_currentLevel.monsterRecordCount, 0);
  // The coordinates must be refused before the map is written. Unchecked, (64, 0) would mark bit
  // 64, the square (0, 1), and (255, 255) would be bit 16575 in byte 2071, far past the 512 bytes.
  for (uint8_t b : KRN_currentLevel.itemCollisionMap) EXPECT_EQ(b, 0);
}

TEST(ItemCollisionMap, OneBitPerSquareLeastSignificantFirst) {
  uint16_t byte;
  uint8_t bit;
  // 20 * 64 + 10 = 1290, and 1290 / 8 is 161 with remainder 2.
  KRN_getItemCollisionMapIndex(10, 20, &byte, &bit);
  EXPECT_EQ(byte, 161);
  EXPECT_EQ(bit, 2);
  KRN_getItemCollisionMapIndex(63, 63, &byte, &bit);
  EXPECT_EQ(byte, 511);
  EXPECT_EQ(bit, 7);

  memset(KRN_currentLevel.itemCollisionMap, 0, sizeof(KRN_currentLevel.itemCollisionMap));
  // The upper four bits are set beforehand to show that a write touches one bit only: setting bit
  // 2 gives 0xF4, and clearing bit 4 for square (12, 20) then gives 0xE4.
  KRN_currentLevel.itemCollisionMap[161] = 0xF0;
  KRN_setItemCollisionMapBit(10, 20, 3);  // only bit 0 of the value counts
  EXPECT_EQ(KRN_currentLevel.itemCollisionMap[161], 0xF4);
  EXPECT_EQ(KRN_getItemCollisionMapBit(10, 20), 1);
  EXPECT_EQ(KRN_getItemCollisionMapBit(11, 20), 0);
  EXPECT_EQ(KRN_getItemCollisionMapBit(12, 20), 1);
  KRN_setItemCollisionMapBit(12, 20, 0);
  EXPECT_EQ(KRN_currentLevel.itemCollisionMap[161], 0xE4);
}

TEST(PlayerSetup, StandsOnTheStartSquareCentre) {
  fixtureClear(&level);
  level.tileDictionary[1] = KRN_makeTileDefinition(6, 0, 10, 0);
  buildSquare(&level, 3, 7, 1);
  level.playerStart[0] = 3;
  level.playerStart[1] = 7;
  // The start direction is a byte with 256 steps to the turn, while the camera uses 1024, so 64
  // becomes 256.
  level.playerStart[2] = 64;  // a quarter turn: looking along -y
  KRN_game.frame = 55;
  KRN_player.verticalSpeed = 40;  // left over from the previous level
  KRN_player.cards = 7;
  fixtureLoad(&level);
  const KRN_Player &p = KRN_player;
  // A square is 1024 units wide, so the centre lies 512 past its near edge.
  EXPECT_EQ(p.camera.position.x, 3 * 1024 + 512);
  EXPECT_EQ(p.camera.position.y, 7 * 1024 + 512);
  EXPECT_EQ(p.camera.height, 6 * 256);  // on the floor
  EXPECT_EQ(p.camera.direction, 256);
  EXPECT_EQ(p.camera.resolution.x, 800);
  EXPECT_EQ(p.camera.resolution.y, 535);
  EXPECT_EQ(p.camera.shear, 0);
  EXPECT_EQ(p.direction.x, 0);
  EXPECT_EQ(p.direction.y, -119);
  EXPECT_EQ(KRN_game.backgroundScroll, 1200);
  EXPECT_EQ(p.verticalSpeed, 0);
  EXPECT_EQ(p.previousVerticalSpeed, 0);
  EXPECT_EQ(p.headBobFrame, 0);
  EXPECT_EQ(p.weapon, KRN_WEAPON_MACHINE_GUN);
  EXPECT_EQ(p.health, KRN_PLAYER_START_HEALTH);
  // The stamps lie far back (below frame 0 here, wrapping): no hurt or
  // pick-up frame, no recoil, and every weapon ready.
  for (uint32_t stamp : {p.weaponCooldownStartFrame, p.lastHurtFrame, p.lastItemTakenFrame})
    EXPECT_EQ(KRN_game.frame - stamp, 256u) << stamp;
  EXPECT_EQ(p.ammo[0] | p.ammo[1] | p.ammo[2], 0);
  EXPECT_EQ(p.cards, 0);
  EXPECT_EQ(p.justTeleported, 0);
  EXPECT_EQ(p.squarePosition[0], 3);
  EXPECT_EQ(p.squarePosition[1], 7);
  KRN_game.frame = 0;
}

TEST(PlayerSetup, DirectionWrapsTheViewAngle) {
  struct Case {
    GLK_Unit angle, wrapped, dx, dy;
    uint16_t scroll;
  };
  // The scroll is angle * 4800 / 1024 rounded down, 1200 for a quarter turn; 767 gives 3595. The
  // angle itself is wrapped in place, so the camera holds a value from 0 to 1023 afterwards.
  const Case cases[] = {
      {0, 0, 119, 0, 0},  // sin(0) is -6: too small to move sideways
      {1024 + 256, 256, 0, -119, 1200},
      {512, 512, -119, 0, 2400},
      {-256, 767, 0, 118, 3595},  // the engine's wrap lands one below 768
  };
  for (const Case &c : cases) {
    KRN_player.camera.direction = c.angle;
    KRN_recomputePLayerDirection();
    EXPECT_EQ(KRN_player.camera.direction, c.wrapped) << c.angle;
    EXPECT_EQ(KRN_player.direction.x, c.dx) << c.angle;
    EXPECT_EQ(KRN_player.direction.y, c.dy) << c.angle;
    EXPECT_EQ(KRN_game.backgroundScroll, c.scroll) << c.angle;
  }
}

// A load must depend on nothing but the level and the clock. The other level fills all 32 door
// records and adds 100 items, so any record the second load fails to clear shows up as a
// difference.
TEST(LevelSetup, LoadingTwiceGivesIdenticalRecords) {
  static KRN_Level other;
  fixtureClear(&other);
  paintDoors(&other, 40);
  for (uint8_t i = 0; i < 100; ++i)
    buildElement(&other, i, KRN_LEVEL_ELEMENT_BARREL, i % 64, i / 64 + 40);
  fixtureClear(&level);
  paintDoors(&level, 3);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, 9, 9);
  buildElement(&level, 1, KRN_LEVEL_ELEMENT_LOCK_GREEN, 2, 0);
  buildElement(&level, 2, KRN_LEVEL_ELEMENT_PILLAR, 5, 6);

  fixtureLoad(&level, 500);
  static KRN_CurrentLevel firstLevel;
  static KRN_Player firstPlayer;
  // Copied and compared as raw bytes, which covers padding and the record slots beyond the counts
  // as well. The load time has to be 500 in both loads, since it is stored in the records.
  memcpy(&firstLevel, &KRN_currentLevel, sizeof(firstLevel));
  memcpy(&firstPlayer, &KRN_player, sizeof(firstPlayer));
  // Drawn after the copies and checked separately, because the generator state lives in KRN_game,
  // which is not compared.
  const uint8_t firstRandom = KRN_random();

  // Play a little on another level, then load the first one again.
  fixtureLoad(&other, 500);
  KRN_random();
  KRN_player.camera.shear = 200;
  KRN_player.headBobFrame = 99;
  fixtureLoad(&level, 500);
  EXPECT_EQ(memcmp(&firstLevel, &KRN_currentLevel, sizeof(firstLevel)), 0);
  EXPECT_EQ(memcmp(&firstPlayer, &KRN_player, sizeof(firstPlayer)), 0);
  EXPECT_EQ(KRN_random(), firstRandom);
  // The generator steps by 13 s + 7 modulo 256, so a first number of 7 means that the load set the
  // state to 0.
  EXPECT_EQ(firstRandom, 7);  // the sequence starts over
}

// A warning here would mean a misplaced lock, a refused element or a full door table. As 32 doors
// already warn, a built-in level can have at most 31 door squares.
TEST(LevelSetup, BuiltInLevelsLoadWithoutWarnings) {
  for (uint8_t n = 0; n < KRN_NUMBER_OF_LEVELS; ++n) {
    const std::string out = fixtureLoad(&KRN_levels[n]);
    EXPECT_EQ(out.find("warning"), std::string::npos) << "level " << int(n) << ":\n" << out;
  }
}
