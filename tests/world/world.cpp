// The world queries: heights and texture codes of squares with doors,
// elevators, squeezers and colliding items, at chosen level times.
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/world.h"

namespace {

KRN_Level level;

enum : uint8_t {
  TILE_GROUND = 0,  // floor 512, ceiling 512 + 2048
  TILE_LIFT = 1,    // floor 512, travel 4 (1024)
  TILE_OPEN = 2,    // floor 0, no ceiling
  TILE_TOWER = 3,   // floor 7936, no ceiling
  TILE_FLAT = 4,    // floor 1024, travel 0
  TILE_HIGH = 5,    // floor 256, travel 31
};

// Door squares (20 ... 22, 1) get records with positions 0, 30 and 31.
void loadFixture(uint32_t timeStart = 0) {
  fixtureClear(&level);
  level.tileDictionary[TILE_LIFT] = KRN_makeTileDefinition(2, 3, 4, 5);
  level.tileDictionary[TILE_OPEN] = KRN_makeTileDefinition(0, 0, 31, 0);
  level.tileDictionary[TILE_TOWER] = KRN_makeTileDefinition(31, 6, 31, 6);
  level.tileDictionary[TILE_FLAT] = KRN_makeTileDefinition(4, 1, 0, 1);
  level.tileDictionary[TILE_HIGH] = KRN_makeTileDefinition(1, 2, 31, 3);
  for (uint8_t x = 20; x <= 22; ++x) buildSquare(&level, x, 1, TILE_GROUND, KRN_TILE_PROPERTY_DOOR);
  buildSquare(&level, 30, 30, TILE_LIFT, KRN_TILE_PROPERTY_ELEVATOR);
  buildSquare(&level, 31, 30, TILE_LIFT, KRN_TILE_PROPERTY_SQUEEZER);
  buildSquare(&level, 32, 30, TILE_FLAT, KRN_TILE_PROPERTY_ELEVATOR);
  buildSquare(&level, 33, 30, TILE_FLAT, KRN_TILE_PROPERTY_SQUEEZER);
  buildSquare(&level, 34, 30, TILE_HIGH, KRN_TILE_PROPERTY_SQUEEZER);
  buildSquare(&level, 5, 5, TILE_OPEN);
  buildSquare(&level, 6, 5, TILE_TOWER);
  buildSquare(&level, 7, 5, TILE_HIGH);
  buildElement(&level, 0, KRN_LEVEL_ELEMENT_BARREL, 8, 8);
  fixtureLoad(&level, timeStart);
  KRN_currentLevel.doorRecords[0].state = 0;
  KRN_currentLevel.doorRecords[1].state = 30 | KRN_DOOR_OPENING_BIT | (2 << KRN_DOOR_LOCK_SHIFT);
  KRN_currentLevel.doorRecords[2].state = 31;
  KRN_game.frameTime = timeStart;
}

void setLevelTime(uint32_t ms) { KRN_game.frameTime = KRN_currentLevel.timeStart + ms; }

}  // namespace

TEST(WorldQueries, OutsideTheMapIsASolidUntexturedWall) {
  loadFixture();
  const int16_t squares[][2] = {{-1, 5},  {64, 0},  {0, -1},     {0, 64},
                                {-1, -1}, {64, 64}, {-300, 9000}};
  for (const auto &s : squares) {
    EXPECT_EQ(KRN_floorHeightAt(s[0], s[1]), 7936) << s[0] << "," << s[1];
    EXPECT_EQ(KRN_ceilingHeightAt(s[0], s[1]), 7936) << s[0] << "," << s[1];
    EXPECT_EQ(KRN_floorCollisionHeightAt(s[0], s[1]), 7936) << s[0] << "," << s[1];
    EXPECT_EQ(KRN_texturesAt(s[0], s[1]), 63) << s[0] << "," << s[1];
  }
}

TEST(WorldQueries, DoorsLowerTheFloorByTheirPosition) {
  loadFixture();
  EXPECT_EQ(KRN_floorHeightAt(20, 1), 512);            // closed
  EXPECT_EQ(KRN_floorHeightAt(21, 1), 512 - 30 * 33);  // 990 down; lock and motion bits ignored
  EXPECT_EQ(KRN_floorHeightAt(22, 1), 512 - 1024);     // open: exactly one square
  for (uint8_t x = 20; x <= 22; ++x) EXPECT_EQ(KRN_ceilingHeightAt(x, 1), 512 + 2048);  // stays put
  // A door square without a record stays closed.
  KRN_currentLevel.doorRecordCount = 2;
  EXPECT_EQ(KRN_floorHeightAt(22, 1), 512);
  // The first record of a square counts.
  KRN_currentLevel.doorRecordCount = 3;
  KRN_currentLevel.doorRecords[2].coords[0] = 21;
  EXPECT_EQ(KRN_floorHeightAt(21, 1), 512 - 990);
}

TEST(WorldQueries, ElevatorFloorRisesFromHalfWay) {
  loadFixture(5000);
  // Travel 1024: one cycle is 1024 * 1024 / 1048 ms, about 1000 ms.
  struct Case {
    uint32_t ms;
    GLK_Unit floor;
  };
  const Case cases[] = {
      {0, 1021},    // half-way (the engine's sine of 0 is -6/1024)
      {251, 1536},  // a quarter period: at the top
      {500, 1027},  // half a period: half-way again, going down
      {750, 513},   // three quarters: at the bottom
  };
  for (const Case &c : cases) {
    setLevelTime(c.ms);
    EXPECT_EQ(KRN_floorHeightAt(30, 30), c.floor) << c.ms;
    EXPECT_EQ(KRN_ceilingHeightAt(30, 30), KRN_CEILING_MAX_HEIGHT) << c.ms;
    // The squeezer of the same tile moves its ceiling the same way.
    EXPECT_EQ(KRN_ceilingHeightAt(31, 30), c.floor) << c.ms;
    EXPECT_EQ(KRN_floorHeightAt(31, 30), 512) << c.ms;
  }
}

TEST(WorldQueries, SqueezerTravelOf31IsAnOrdinaryHeight) {
  loadFixture();
  // Travel 7936 above floor 256.
  setLevelTime(1939);  // sine argument 256: the top
  EXPECT_EQ(KRN_ceilingHeightAt(34, 30), 256 + 7936);
  setLevelTime(5816);  // sine argument 768: the bottom
  EXPECT_EQ(KRN_ceilingHeightAt(34, 30), 256);
  EXPECT_EQ(KRN_floorHeightAt(34, 30), 256);
}

TEST(WorldQueries, MovingSquaresWithoutTravelStandStill) {
  loadFixture();
  for (uint32_t ms : {0u, 123u, 250u, 99999u}) {
    setLevelTime(ms);
    EXPECT_EQ(KRN_floorHeightAt(32, 30), 1024) << ms;
    EXPECT_EQ(KRN_ceilingHeightAt(32, 30), 1024) << ms;  // as a normal square: closed
    EXPECT_EQ(KRN_floorHeightAt(33, 30), 1024) << ms;
    EXPECT_EQ(KRN_ceilingHeightAt(33, 30), 1024) << ms;
  }
  EXPECT_EQ(KRN_movingWallHeight(700, 700, 12345), 700);
}

TEST(WorldQueries, CeilingField31MeansNoCeiling) {
  loadFixture();
  EXPECT_EQ(KRN_ceilingHeightAt(5, 5), KRN_CEILING_MAX_HEIGHT);
  EXPECT_EQ(KRN_ceilingHeightAt(6, 5), KRN_CEILING_MAX_HEIGHT);
  EXPECT_EQ(KRN_floorHeightAt(6, 5), 7936);
  EXPECT_EQ(KRN_ceilingHeightAt(7, 5), KRN_CEILING_MAX_HEIGHT);
  EXPECT_EQ(KRN_ceilingHeightAt(0, 0), 512 + 2048);
}

TEST(WorldQueries, CollidingItemsRaiseTheCollisionFloor) {
  loadFixture();
  EXPECT_EQ(KRN_floorHeightAt(8, 8), 512);
  EXPECT_EQ(KRN_floorCollisionHeightAt(8, 8), 512 + 1024);
  EXPECT_EQ(KRN_floorCollisionHeightAt(9, 8), 512);
  // Once the barrel is gone the square is free again.
  KRN_setItemCollisionMapBit(8, 8, 0);
  EXPECT_EQ(KRN_floorCollisionHeightAt(8, 8), 512);
  // A collision bit on an open door adds to the lowered floor.
  KRN_setItemCollisionMapBit(22, 1, 1);
  EXPECT_EQ(KRN_floorCollisionHeightAt(22, 1), 512 - 1024 + 1024);
}

TEST(WorldQueries, TextureCodePacksBothTexturesAndTheProperty) {
  loadFixture();
  EXPECT_EQ(KRN_texturesAt(0, 0), 1 | (2 << 3));
  EXPECT_EQ(KRN_texturesAt(20, 1), 1 | (2 << 3) | KRN_TILE_PROPERTY_DOOR);
  EXPECT_EQ(KRN_texturesAt(30, 30), 3 | (5 << 3) | KRN_TILE_PROPERTY_ELEVATOR);
  EXPECT_EQ(KRN_texturesAt(34, 30), 2 | (3 << 3) | KRN_TILE_PROPERTY_SQUEEZER);
  EXPECT_EQ(KRN_texturesAt(6, 5), 6 | (6 << 3));
}

TEST(WorldQueries, MovingWallTimeWrapsWithoutFault) {
  // After about 68 minutes the product wraps; the surface stays in its range.
  for (uint32_t ms : {4098000u, 4099000u, 0xFFFFFFFFu}) {
    const GLK_Unit h = KRN_movingWallHeight(512, 1536, ms);
    EXPECT_GE(h, 512) << ms;
    EXPECT_LE(h, 1536) << ms;
  }
  // Level time is an unsigned difference, also across the clock's wrap.
  loadFixture(0xFFFFFF00u);
  setLevelTime(251);
  EXPECT_EQ(KRN_floorHeightAt(30, 30), 1536);
}
