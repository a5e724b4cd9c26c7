// The simple renderer: one wall per column, doors rolled aside, and the roll
// function it leaves installed for later casts.
#include <gtest/gtest.h>

#include "glintkit/fixture.h"
#include "glintkit/glintkit_internal.h"
#include "glintkit/glintkit_render.h"

using namespace glkt;

namespace {

class GlintkitSimple : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(0, 0); }
  // The roll function stays installed after a simple render: leave none behind.
  void TearDown() override { _GLK_rollFunction = nullptr; }
};

// Casts the simple renderer's ray for one column and draws it.
void drawSimpleColumn(const GLK_Camera &cam, GLK_Ray ray, GLK_ArrayFunction roll,
                      std::vector<GLK_HitResult> *hitsOut = nullptr) {
  _GLK_setUpSimple(&cam, floorAt, roll);
  GLK_HitResult hits[3];
  uint16_t n = 0;
  GLK_castRayMultiHit(ray, _floorHeightNotZeroFunction, nullptr, hits, &n,
                      GLK_RayConstraints{static_cast<uint16_t>(roll ? 3 : 1), 30});
  if (hitsOut) hitsOut->assign(hits, hits + n);
  pixels.clear();
  _GLK_columnFunctionSimple<recordPixel>(hits, n, 0, ray);
}

// Rows drawn as wall, in order.
std::vector<GLK_PixelInfo> wallPixels() {
  std::vector<GLK_PixelInfo> w;
  for (const GLK_PixelInfo &p : pixels)
    if (p.isWall) w.push_back(p);
  return w;
}

void expectRowsOnceInOrder(int32_t rows) {
  ASSERT_EQ(pixels.size(), size_t(rows));
  for (int32_t i = 0; i < rows; ++i) EXPECT_EQ(pixels[i].position.y, i);
}

TEST_F(GlintkitSimple, EmptyColumn) {
  pixels.clear();
  GLK_renderSimple<recordPixel>(camera(2560, 2560, 0, 512, 1, 600), floorAt, nullptr, nullptr,
                                GLK_RayConstraints{10, 30});
  expectRowsOnceInOrder(600);
  for (int y = 0; y <= 300; ++y) {
    EXPECT_EQ(pixels[y].isFloor, 0);
    EXPECT_EQ(pixels[y].depth, 1043 + 18 * y);
  }
  for (int y = 301; y < 600; ++y) {
    EXPECT_EQ(pixels[y].isFloor, 1);
    EXPECT_EQ(pixels[y].isWall, 0);
    EXPECT_EQ(pixels[y].depth, 1043 + 18 * (599 - y));
  }
  for (const GLK_PixelInfo &p : pixels) {
    EXPECT_EQ(p.isHorizon, 1);
    EXPECT_EQ(p.wallHeight, 1024);
  }
}

TEST_F(GlintkitSimple, WallRows) {
  setFloorColumn(5, 1024);
  GLK_Camera cam = camera(2560, 2560, 0, 512, 1, 600);
  drawSimpleColumn(cam, GLK_Ray{{2560, 2560}, {1024, 0}}, nullptr);
  expectRowsOnceInOrder(600);
  for (int y = 0; y < 600; ++y) {
    const GLK_PixelInfo &p = pixels[y];
    const int8_t wall = y >= 226 && y <= 374;
    EXPECT_EQ(p.isWall, wall) << y;
    EXPECT_EQ(p.isFloor, y >= 226 ? 1 : 0) << y;
    if (wall) {
      EXPECT_EQ(p.depth, 2560);
      EXPECT_EQ(p.height, 0);
    } else {
      EXPECT_EQ(p.height, y < 226 ? 1024 : 0);
    }
  }
  // The vertical coordinate follows the wall's world height, 0 ... 1023.
  std::vector<GLK_PixelInfo> w = wallPixels();
  EXPECT_EQ(w.front().texCoords.y, 0);
  EXPECT_EQ(w.back().texCoords.y, 1023);
  EXPECT_EQ(w.front().texCoords.x, 511);

  // The shear does not move this renderer's rows.
  std::vector<GLK_PixelInfo> unsheared = pixels;
  cam.shear = 120;
  drawSimpleColumn(cam, GLK_Ray{{2560, 2560}, {1024, 0}}, nullptr);
  ASSERT_EQ(pixels.size(), unsheared.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(pixels[i].isWall, unsheared[i].isWall);
    EXPECT_EQ(pixels[i].depth, unsheared[i].depth);
  }
}

TEST_F(GlintkitSimple, WallAtDistanceZeroHasNoRows) {
  setFloorColumn(5, 1024);
  GLK_Camera cam = camera(5120, 2560, 0, 512, 1, 600);
  _GLK_setUpSimple(&cam, floorAt, nullptr);
  GLK_HitResult hit = {};
  hit.square = GLK_Vector2D{5, 2};
  hit.arrayValue = _floorHeightNotZeroFunction(5, 2);
  pixels.clear();
  _GLK_columnFunctionSimple<recordPixel>(&hit, 1, 0, GLK_Ray{{5120, 2560}, {1024, 0}});
  expectRowsOnceInOrder(600);
  EXPECT_TRUE(wallPixels().empty());
  EXPECT_EQ(pixels[300].isFloor, 0);  // the ceiling reaches the horizon row
  EXPECT_EQ(pixels[301].isFloor, 1);
}

TEST_F(GlintkitSimple, WallSquaresHaveTheirOwnValues) {
  setFloorColumn(5, 1024);
  _GLK_floorFunction = floorAt;
  EXPECT_EQ(_floorHeightNotZeroFunction(4, 2), 0);
  EXPECT_EQ(_floorHeightNotZeroFunction(5, 2), (2 << 8) | 5);
  world.floor[0][0] = 7;
  EXPECT_EQ(_floorHeightNotZeroFunction(0, 0), 1);  // made non-zero
  world.outsideFloor = 3;
  EXPECT_EQ(_floorHeightNotZeroFunction(-1, -2), ((-2 & 0xFF) << 8) | (-1 & 0xFF));
}

// A door (roll 512) in square (5, 2), open space behind it, a wall at x = 7.
void makeDoorWorld() {
  world.floor[2][5] = 1024;
  world.roll[2][5] = 512;
  setFloorColumn(7, 1024);
  world.floor[3][5] = 1024;  // the wall beside the door, toward +y
}

TEST_F(GlintkitSimple, DoorRolledAsideShowsTheWallBehind) {
  makeDoorWorld();
  GLK_Camera cam = camera(2560, 2971, 0, 512, 1, 600);
  std::vector<GLK_HitResult> hits;
  // Direction code 3 at texture coordinate 100: inside the rolled-away part.
  drawSimpleColumn(cam, GLK_Ray{{2560, 2971}, {1024, 0}}, rollAt, &hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].textureCoord, 100);
  EXPECT_EQ(hits[0].doorRoll, 512);
  expectRowsOnceInOrder(600);
  std::vector<GLK_PixelInfo> w = wallPixels();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].hit.square.x, 7);  // hits[1] runs along the same axis: hits[2]
  EXPECT_EQ(w[0].depth, hits[2].distance);

  // At coordinate 600 the door itself is drawn, its coordinate shifted by the roll.
  drawSimpleColumn(camera(2560, 2471, 0, 512, 1, 600), GLK_Ray{{2560, 2471}, {1024, 0}}, rollAt,
                   &hits);
  EXPECT_EQ(hits[0].textureCoord, 600);
  w = wallPixels();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].hit.square.x, 5);
  EXPECT_EQ(w[0].texCoords.x, 88);
  EXPECT_EQ(w[0].hit.textureCoord, 88);
}

TEST_F(GlintkitSimple, RolledDoorWithTheNextBoundaryAlongTheOtherAxis) {
  makeDoorWorld();
  std::vector<GLK_HitResult> hits;
  drawSimpleColumn(camera(2560, 2200, 0, 512, 1, 600), GLK_Ray{{2560, 2200}, {1024, 300}}, rollAt,
                   &hits);
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_PLUS_X);
  EXPECT_LT(hits[0].textureCoord, 512);
  EXPECT_EQ(hits[1].direction, GLK_DIRECTION_PLUS_Y);
  std::vector<GLK_PixelInfo> w = wallPixels();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].hit.square.x, 5);
  EXPECT_EQ(w[0].hit.square.y, 3);
}

TEST_F(GlintkitSimple, DoorSeenFromTheOtherSide) {
  // Codes 0 and 1 negate the roll: -512 rolls 513 ... 1023 away.
  world.floor[2][2] = 1024;
  world.roll[2][2] = 512;
  std::vector<GLK_HitResult> hits;
  drawSimpleColumn(camera(5632, 2148, 512, 512, 1, 600), GLK_Ray{{5632, 2148}, {-1024, 0}}, rollAt,
                   &hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_MINUS_X);
  EXPECT_EQ(hits[0].textureCoord, 100);
  EXPECT_EQ(hits[0].doorRoll, -512);
  std::vector<GLK_PixelInfo> w = wallPixels();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].texCoords.x, 612);

  // At 700 it is rolled away, and nothing lies behind within reach.
  drawSimpleColumn(camera(5632, 2748, 512, 512, 1, 600), GLK_Ray{{5632, 2748}, {-1024, 0}}, rollAt,
                   &hits);
  EXPECT_EQ(hits[0].textureCoord, 700);
  EXPECT_TRUE(wallPixels().empty());
  expectRowsOnceInOrder(600);
}

TEST_F(GlintkitSimple, TheRolledAwayPartEndsStrictlyAtTheRoll) {
  // Roll 512 seen with direction code 3 rolls away 0 ... 511; seen with code 1
  // (roll -512) it rolls away 513 ... 1023. The boundary coordinates show the door.
  makeDoorWorld();
  world.floor[5][2] = 1024;  // a second door, (2, 5), seen from the +x side
  world.roll[5][2] = 512;
  const struct {
    GLK_Unit x, y, direction, rayX;
    GLK_Unit textureCoord;  // m, the hit's coordinate on the door
    GLK_Unit wallSquareX;   // square of the wall drawn, -1 for none
    GLK_Unit texCoordX;     // of the door when it is drawn
  } cases[] = {
      {2560, 2560, 0, 1024, 511, 7, 0},        // rolled away: the wall behind
      {2560, 2559, 0, 1024, 512, 5, 0},        // m = roll: the door, at 512 - 512
      {4608, 5632, 512, -1024, 512, 2, 1024},  // m = roll + 1024: the door
      {4608, 5633, 512, -1024, 513, -1, 0},    // rolled away, nothing behind
  };
  for (const auto &c : cases) {
    std::vector<GLK_HitResult> hits;
    drawSimpleColumn(camera(c.x, c.y, c.direction, 512, 1, 600), GLK_Ray{{c.x, c.y}, {c.rayX, 0}},
                     rollAt, &hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].textureCoord, c.textureCoord);
    std::vector<GLK_PixelInfo> w = wallPixels();
    if (c.wallSquareX < 0) {
      EXPECT_TRUE(w.empty()) << c.textureCoord;
      continue;
    }
    ASSERT_FALSE(w.empty()) << c.textureCoord;
    EXPECT_EQ(w[0].hit.square.x, c.wallSquareX) << c.textureCoord;
    if (c.wallSquareX != 7) {
      EXPECT_EQ(w[0].texCoords.x, c.texCoordX) << c.textureCoord;
    }
  }
}

TEST_F(GlintkitSimple, RayStartingInsideAWallShowsTheNextWall) {
  world.floor[2][2] = 1024;
  setFloorColumn(6, 1024);
  std::vector<GLK_HitResult> hits;
  drawSimpleColumn(camera(2560, 2560, 0, 512, 1, 600), GLK_Ray{{2560, 2560}, {1024, 0}}, rollAt,
                   &hits);
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0].arrayValue, 0);
  std::vector<GLK_PixelInfo> w = wallPixels();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].hit.square.x, 6);
}

TEST_F(GlintkitSimple, RollFunctionStaysInstalledForLaterCasts) {
  world.floor[2][5] = 1024;
  world.roll[2][5] = 300;
  GLK_renderSimple<recordPixel>(camera(2560, 2560, 0, 512, 4, 60), floorAt, nullptr, rollAt,
                                GLK_RayConstraints{10, 30});
  auto door = [](int16_t x, int16_t y) -> GLK_Unit { return x == 5 && y == 2 ? 1 : 0; };
  EXPECT_EQ(GLK_castRay(GLK_Ray{{2560, 2560}, {1024, 0}}, door).doorRoll, 300);
  EXPECT_EQ(GLK_castRay(GLK_Ray{{7000, 2560}, {-1024, 0}}, door).doorRoll, -300);
  // A render without roll function removes it again.
  GLK_renderSimple<recordPixel>(camera(2560, 2560, 0, 512, 4, 60), floorAt, nullptr, nullptr,
                                GLK_RayConstraints{10, 30});
  EXPECT_EQ(GLK_castRay(GLK_Ray{{2560, 2560}, {1024, 0}}, door).doorRoll, 0);
}

}  // namespace
