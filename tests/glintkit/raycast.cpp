// Casting rays through the square grid: distances, direction codes, texture
// coordinates, limits and the camera's column rays.
#include <gtest/gtest.h>

#include "glintkit/fixture.h"

using namespace glkt;

namespace {

// Value changes between x squares 0 and 1 (and stays changed).
GLK_Unit stepAtX1(int16_t x, int16_t) { return x >= 1 ? 1 : 0; }
GLK_Unit constant(int16_t, int16_t) { return 7; }
GLK_Unit xValue(int16_t x, int16_t) { return x; }

std::vector<GLK_HitResult> cast(GLK_Ray ray, GLK_ArrayFunction f, uint16_t maxHits,
                                uint16_t maxSteps, GLK_ArrayFunction type = nullptr) {
  std::vector<GLK_HitResult> hits(maxHits == 0 ? 1 : maxHits);
  uint16_t count = 99;
  GLK_castRayMultiHit(ray, f, type, hits.data(), &count, GLK_RayConstraints{maxHits, maxSteps});
  hits.resize(count);
  return hits;
}

TEST(GlintkitRay, SingleHitAlongX) {
  std::vector<GLK_HitResult> hits = cast({{512, 512}, {1024, 0}}, stepAtX1, 4, 20);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].distance, 512);
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_PLUS_X);
  EXPECT_EQ(hits[0].position.x, 1024);
  EXPECT_EQ(hits[0].position.y, 512);
  EXPECT_EQ(hits[0].textureCoord, 511);
  EXPECT_EQ(hits[0].square.x, 1);
  EXPECT_EQ(hits[0].square.y, 0);
  EXPECT_EQ(hits[0].arrayValue, 1);
  EXPECT_EQ(hits[0].type, 0);  // no type function
  EXPECT_EQ(hits[0].doorRoll, 0);
}

TEST(GlintkitRay, NothingChangesOrTooFewSteps) {
  EXPECT_TRUE(cast({{512, 512}, {1024, 300}}, constant, 4, 30).empty());
  EXPECT_EQ(GLK_castRay({{512, 512}, {1024, 300}}, constant).distance, -1);
  // maxSteps 1 examines only the start square, 0 examines none.
  EXPECT_TRUE(cast({{1000, 512}, {1024, 0}}, stepAtX1, 4, 1).empty());
  EXPECT_TRUE(cast({{1000, 512}, {1024, 0}}, stepAtX1, 4, 0).empty());
  EXPECT_EQ(cast({{1000, 512}, {1024, 0}}, stepAtX1, 4, 2).size(), 1u);
}

TEST(GlintkitRay, HitLimitAndRepeatedValues) {
  // xValue changes at every x boundary: maxHits 1 stops at the first.
  std::vector<GLK_HitResult> hits = cast({{512, 512}, {1024, 0}}, xValue, 1, 20);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].square.x, 1);
  hits = cast({{512, 512}, {1024, 0}}, xValue, 5, 20);
  ASSERT_EQ(hits.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(hits[i].square.x, i + 1);
    EXPECT_EQ(hits[i].distance, 512 + 1024 * i);
  }
  // Two squares with the same value beyond the start make one hit.
  hits = cast({{512, 512}, {1024, 0}}, stepAtX1, 5, 20);
  ASSERT_EQ(hits.size(), 1u);
  // A maxHits of 0 stores the first hit like 1 does.
  EXPECT_EQ(cast({{512, 512}, {1024, 0}}, xValue, 0, 20).size(), 1u);
}

TEST(GlintkitRay, TiesStepAlongY) {
  // A diagonal from the middle of a square reaches both boundaries at once.
  resetWorld(0, 0);
  world.floor[1][0] = 5;  // square (0, 1): reached only if y is stepped first
  std::vector<GLK_HitResult> hits = cast({{512, 512}, {1024, 1024}}, floorAt, 1, 2);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].square.x, 0);
  EXPECT_EQ(hits[0].square.y, 1);
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_PLUS_Y);
  EXPECT_EQ(hits[0].position.y, 1024);
}

TEST(GlintkitRay, FirstBoundaryBeyondTheFirstSquareIsOneUnitShort) {
  // Toward +x or +y from a coordinate above 1024 the first boundary counts as
  // one unit nearer than it is (the wrap of 1024 - 2560 is 511), from 0 ... 1024
  // as the exact 1024 - start. Along a diagonal that decides which axis is
  // stepped first; in a tie it would be y.
  const struct {
    GLK_Vector2D start;
    GLK_Unit squareX, squareY;  // the first square entered
    uint8_t direction;
  } cases[] = {
      {{2560, 512}, 3, 0, GLK_DIRECTION_PLUS_X},  // x 511 before y 512
      {{513, 2560}, 0, 3, GLK_DIRECTION_PLUS_Y},  // 511 and 511: the tie goes to y
  };
  for (const auto &c : cases) {
    resetWorld(0, 0);
    const int16_t sx = int16_t(c.start.x / 1024), sy = int16_t(c.start.y / 1024);
    world.floor[sy][sx + 1] = 5;  // reached by stepping x first
    world.floor[sy + 1][sx] = 5;  // reached by stepping y first
    std::vector<GLK_HitResult> hits = cast({c.start, {1024, 1024}}, floorAt, 1, 2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].square.x, c.squareX) << c.start.x;
    EXPECT_EQ(hits[0].square.y, c.squareY) << c.start.x;
    EXPECT_EQ(hits[0].direction, c.direction) << c.start.x;
  }
}

TEST(GlintkitRay, CrossingsWithinThirtyOneUnitsUseTheSidewaysOffset) {
  // Along +y, 24 units left of the x boundary; the ray's tiny x step is taken
  // once y has gone 24 squares.
  std::vector<GLK_HitResult> hits = cast({{1000, 512}, {0, 1024}}, stepAtX1, 1, 27);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_PLUS_X);
  EXPECT_EQ(hits[0].position.x, 1024);
  EXPECT_EQ(hits[0].position.y, 25088);
  EXPECT_EQ(hits[0].distance, 24576);
  // The crossing is reached after 24 steps along y and one along x.
  EXPECT_EQ(cast({{1000, 512}, {0, 1024}}, stepAtX1, 1, 26).size(), 1u);
  EXPECT_TRUE(cast({{1000, 512}, {0, 1024}}, stepAtX1, 1, 25).empty());
  // At 32 units the reciprocal formula applies: 32 * 1024 / 1024.
  hits = cast({{992, 512}, {1024, 3}}, stepAtX1, 1, 4);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].distance, 32);
}

TEST(GlintkitRay, DirectionCodesAndTextureCoordinates) {
  resetWorld(0, 0);
  world.floor[0][1] = 1;  // square (1, 0)
  world.floor[1][0] = 1;  // square (0, 1)
  world.floor[2][1] = 1;  // square (1, 2)
  world.floor[1][2] = 1;  // square (2, 1)
  struct Case {
    GLK_Ray ray;
    uint8_t direction;
    GLK_Unit textureCoord;
    GLK_Unit distance;
  };
  // From inside square (1, 1), one ray out of each side.
  const Case cases[] = {
      {{{1300, 1800}, {0, -1024}}, GLK_DIRECTION_MINUS_Y, 1023 - 276, 776},  // wrap(-x)
      {{{1800, 1300}, {-1024, 0}}, GLK_DIRECTION_MINUS_X, 276, 776},         // wrap(y)
      {{{1300, 1800}, {0, 1024}}, GLK_DIRECTION_PLUS_Y, 276, 248},           // wrap(x)
      {{{1800, 1300}, {1024, 0}}, GLK_DIRECTION_PLUS_X, 1023 - 276, 248},    // wrap(-y)
  };
  for (const Case &c : cases) {
    GLK_HitResult h = GLK_castRay(c.ray, floorAt);
    EXPECT_EQ(h.direction, c.direction) << int(c.direction);
    EXPECT_EQ(h.textureCoord, c.textureCoord) << int(c.direction);
    EXPECT_EQ(h.distance, c.distance) << int(c.direction);
  }
}

TEST(GlintkitRay, TypeFunctionAndSquares) {
  std::vector<GLK_HitResult> hits = cast({{512, 512}, {1024, 0}}, xValue, 3, 20, squareCode);
  ASSERT_EQ(hits.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i].type, squareCode(static_cast<int16_t>(i + 1), 0));
}

TEST(GlintkitRay, NegativeStartsRoundDown) {
  // -1 lies in square -1, -1024 in square -2 (the rounding-down rule).
  std::vector<GLK_HitResult> hits = cast({{-1, 512}, {1024, 0}}, xValue, 1, 5);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].square.x, 0);
  EXPECT_EQ(hits[0].distance, 0);  // 1 unit away: the sideways offset, 0 on an axis
  hits = cast({{-1024, 512}, {1024, 0}}, xValue, 1, 5);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].square.x, -1);
  EXPECT_EQ(hits[0].position.x, -1024);
  EXPECT_EQ(hits[0].distance, 0);
  // Toward -x from a negative start.
  hits = cast({{-1500, 512}, {-1024, 0}}, xValue, 1, 5);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].square.x, -3);
  EXPECT_EQ(hits[0].position.x, -2048);
  EXPECT_EQ(hits[0].direction, GLK_DIRECTION_MINUS_X);
}

TEST(GlintkitRay, LongRaysAreExact) {
  // 900 squares along x with a slight slope: 32-bit products would overflow.
  resetWorld(0, 0);
  auto wallAt900 = [](int16_t x, int16_t) -> GLK_Unit { return x >= 900 ? 1 : 0; };
  GLK_HitResult h = GLK_castRay({{512, 512}, {1024, 1}}, wallAt900);
  EXPECT_EQ(h.direction, GLK_DIRECTION_PLUS_X);
  EXPECT_EQ(h.distance, 921088);
  EXPECT_EQ(h.position.x, 921600);
  EXPECT_EQ(h.position.y, 512 + 899);
}

TEST(GlintkitRay, ExtremeArgumentsAreDefined) {
  const GLK_Vector2D starts[] = {
      {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}, {0, 0}, {-1, INT32_MAX - 5}};
  const GLK_Vector2D dirs[] = {{0, 0},  {INT32_MAX, 1},     {INT32_MIN, INT32_MIN},
                               {1, -1}, {-1024, INT32_MAX}, {3, 0}};
  for (GLK_Vector2D s : starts)
    for (GLK_Vector2D d : dirs) {
      std::vector<GLK_HitResult> hits = cast({s, d}, xValue, 8, 300);
      for (const GLK_HitResult &h : hits) {
        EXPECT_GE(h.distance, 0);
        EXPECT_GE(h.textureCoord, 0);
        EXPECT_LT(h.textureCoord, 1024);
      }
    }
}

struct ColumnRecord {
  std::vector<GLK_Ray> rays;
  std::vector<std::vector<GLK_HitResult>> hits;
  std::vector<uint16_t> columns;
};
ColumnRecord columnRecord;

void recordColumn(GLK_HitResult *hits, uint16_t hitCount, uint16_t x, GLK_Ray ray) {
  columnRecord.rays.push_back(ray);
  columnRecord.hits.emplace_back(hits, hits + hitCount);
  columnRecord.columns.push_back(x);
}

TEST(GlintkitRay, CameraColumnDirections) {
  columnRecord = {};
  GLK_castRaysMultiHit(camera(0, 0, 0, 1024, 800, 600), constant, nullptr, recordColumn,
                       GLK_RayConstraints{4, 10});
  ASSERT_EQ(columnRecord.rays.size(), 800u);
  struct Case {
    int column;
    GLK_Vector2D direction;
  };
  const Case cases[] = {{0, {1018, 1031}}, {400, {1021, 7}}, {799, {1023, -1015}}};
  for (const Case &c : cases) {
    EXPECT_EQ(columnRecord.rays[c.column].direction.x, c.direction.x) << c.column;
    EXPECT_EQ(columnRecord.rays[c.column].direction.y, c.direction.y) << c.column;
  }
  for (int i = 0; i < 800; ++i) EXPECT_EQ(columnRecord.columns[i], i);
}

TEST(GlintkitRay, CameraDistancesHaveNoFisheye) {
  // A straight wall across x = 5 squares: every column reports about the
  // same distance from the camera plane.
  resetWorld(0, 0);
  setFloorColumn(5, 1);
  for (int y = 0; y < WORLD_SIZE; ++y)
    for (int x = 6; x < WORLD_SIZE; ++x) world.floor[y][x] = 1;
  world.outsideFloor = 1;
  columnRecord = {};
  GLK_castRaysMultiHit(camera(2560, 8 * 1024, 0, 1024, 800, 600), floorAt, nullptr, recordColumn,
                       GLK_RayConstraints{1, 30});
  ASSERT_EQ(columnRecord.hits.size(), 800u);
  for (int i = 0; i < 800; ++i) {
    ASSERT_EQ(columnRecord.hits[i].size(), 1u) << i;
    EXPECT_NEAR(columnRecord.hits[i][0].distance, 2560, 6) << i;
  }
}

TEST(GlintkitRay, AdjustDistance) {
  GLK_Camera cam = camera(0, 0, 0, 1024);
  GLK_Ray straight{{0, 0}, {1024, 0}};
  GLK_Ray diagonal{{0, 0}, {1024, 1024}};
  EXPECT_EQ(GLK_adjustDistance(1000, &cam, &straight), 1000);
  // cos of the angle between (1024, 6) and the diagonal is 728 (sin(0) = -6).
  EXPECT_EQ(GLK_adjustDistance(1000, &cam, &diagonal), 1000 * 728 / 1024);
  EXPECT_EQ(GLK_adjustDistance(0, &cam, &straight), 1);
}

TEST(GlintkitRay, Defaults) {
  GLK_Camera c;
  GLK_initCamera(&c);
  EXPECT_EQ(c.position.x, 0);
  EXPECT_EQ(c.direction, 0);
  EXPECT_EQ(c.resolution.x, 20);
  EXPECT_EQ(c.resolution.y, 15);
  EXPECT_EQ(c.shear, 0);
  EXPECT_EQ(c.height, 1024);
  GLK_RayConstraints r;
  GLK_initRayConstraints(&r);
  EXPECT_EQ(r.maxHits, 1);
  EXPECT_EQ(r.maxSteps, 20);
}

}  // namespace
