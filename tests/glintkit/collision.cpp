// Moving the camera's body: walls, steps, the fixed threshold without height
// computation, corners and the forced push out of a blocking square.
#include <gtest/gtest.h>

#include "glintkit/fixture.h"

using namespace glkt;

namespace {

GLK_Camera bodyAt(GLK_Unit x, GLK_Unit y, GLK_Unit height) {
  return camera(x, y, 0, height, 20, 15);
}

void move(GLK_Camera *cam, GLK_Vector2D offset, GLK_Unit heightOffset, bool computeHeight,
          bool force = false, GLK_ArrayFunction ceil = ceilingAt) {
  GLK_moveCameraWithCollision(cam, offset, heightOffset, floorAt, ceil, computeHeight ? 1 : 0,
                              force ? 1 : 0);
}

TEST(GlintkitCollision, WallsStopTheBodyOneUnitShort) {
  struct Case {
    int wallColumn;
    GLK_Unit startX, offsetX, endX;
  };
  const Case cases[] = {
      {5, 4700, 300, 4863},  // box edge one unit before the wall's side
      {5, 4800, 300, 4863},
      {3, 4500, -300, 4353},  // one unit past the wall's side
  };
  for (const Case &c : cases) {
    resetWorld(0, 4096);
    setFloorColumn(c.wallColumn, 4096);
    GLK_Camera cam = bodyAt(c.startX, 2560, 800);
    move(&cam, {c.offsetX, 0}, 0, true);
    EXPECT_EQ(cam.position.x, c.endX) << c.startX;
    EXPECT_EQ(cam.position.y, 2560);
    EXPECT_EQ(cam.height, 800);
  }
}

TEST(GlintkitCollision, ClimbingSteps) {
  const struct {
    GLK_Unit step;
    GLK_Unit endX, endHeight;
  } cases[] = {{400, 5100, 1200}, {600, 4863, 800}};
  for (const auto &c : cases) {
    resetWorld(0, 4096);
    setFloorColumn(5, c.step);
    GLK_Camera cam = bodyAt(4800, 2560, 800);
    move(&cam, {300, 0}, 0, true);
    EXPECT_EQ(cam.position.x, c.endX) << c.step;
    EXPECT_EQ(cam.height, c.endHeight) << c.step;
  }
}

TEST(GlintkitCollision, WithoutHeightTheThresholdIsFixed) {
  const struct {
    GLK_Unit step, eye;
    GLK_Unit endX;
  } cases[] = {{400, 800, 5100}, {600, 800, 4863}, {400, -5000, 5100}, {600, 9000, 4863}};
  for (const auto &c : cases) {
    resetWorld(0, 4096);
    setFloorColumn(5, c.step);
    GLK_Camera cam = bodyAt(4800, 2560, c.eye);
    move(&cam, {300, 0}, 777, false);
    EXPECT_EQ(cam.position.x, c.endX) << c.step << " " << c.eye;
    EXPECT_EQ(cam.height, c.eye);  // heightOffset ignored
  }
}

TEST(GlintkitCollision, LowCeilingsAndNarrowGaps) {
  const struct {
    GLK_Unit floor5, ceiling5;
    bool blocks;
  } cases[] = {
      {0, 1100, true},    // the gap fits the body, but the ceiling is below the head at 1400
      {300, 1250, true},  // gap of 950 < 1000
      {0, 2000, false},
  };
  for (const auto &c : cases) {
    resetWorld(0, 4096);
    setFloorColumn(5, c.floor5);
    setCeilingColumn(5, c.ceiling5);
    GLK_Camera cam = bodyAt(4800, 2560, 1200);  // head at 1400
    move(&cam, {300, 0}, 0, true);
    EXPECT_EQ(cam.position.x, c.blocks ? 4863 : 5100) << c.floor5 << " " << c.ceiling5;
  }
  // A square's floor too close under the ceiling over the moving corner.
  resetWorld(0, 1500);
  setFloorColumn(5, 501);
  setCeilingColumn(5, 8000);
  GLK_Camera cam = bodyAt(4800, 2560, 1000);
  move(&cam, {300, 0}, 0, true);
  EXPECT_EQ(cam.position.x, 4863);
}

TEST(GlintkitCollision, SlidingAlongAWall) {
  resetWorld(0, 4096);
  setFloorColumn(5, 4096);
  GLK_Camera cam = bodyAt(4800, 2560, 800);
  move(&cam, {300, 200}, 0, true);
  EXPECT_EQ(cam.position.x, 4863);
  EXPECT_EQ(cam.position.y, 2760);
}

TEST(GlintkitCollision, DiagonalCornerStopsTheBody) {
  resetWorld(0, 4096);
  world.floor[3][5] = 4096;  // only the diagonal square (5, 3) blocks
  GLK_Camera cam = bodyAt(4800, 2800, 800);
  move(&cam, {300, 300}, 0, true);
  EXPECT_EQ(cam.position.x, 4800);
  EXPECT_EQ(cam.position.y, 2800);
}

TEST(GlintkitCollision, TheBoxsOtherSideIsTestedAlsoWithoutAnXSquareChange) {
  // Moving along +y only (so toward -x on x), the box 2444 ... 2956 by
  // 2944 ... 3456 reaches into the blocking square (2, 2) on its far y side.
  // The corner stays in x square 2, yet that side stops x at the square's
  // last unit toward -x (2049) while y keeps its move.
  resetWorld(0, 4096);
  world.floor[2][2] = 4096;
  GLK_Camera cam = bodyAt(2700, 3200, 800);
  move(&cam, {0, 10}, 0, true);
  EXPECT_EQ(cam.position.x, 2049 + 256);
  EXPECT_EQ(cam.position.y, 3210);
}

TEST(GlintkitCollision, NoMoveCallsNothing) {
  resetWorld(0, 4096);
  GLK_Camera cam = bodyAt(4800, 2800, 800);
  move(&cam, {0, 0}, 0, true);
  EXPECT_EQ(world.calls, 0u);
  EXPECT_EQ(cam.position.x, 4800);
  // A height offset alone fits the height.
  move(&cam, {0, 0}, -500, true);
  EXPECT_EQ(cam.height, 800);
  move(&cam, {0, 0}, 5000, true);
  EXPECT_EQ(cam.height, 4096 - 200);
}

TEST(GlintkitCollision, ForceWithABlockingNeighbourPushesIntoTheSquareMiddle) {
  resetWorld(0, 4096);
  setFloorColumn(5, 4096);
  // The body overlaps the wall in x = 5 by 87 units (a door closed on it);
  // the corner at position - (256, 256) lies in square (4, 2).
  GLK_Camera cam = bodyAt(4950, 2900, 800);
  move(&cam, {0, 0}, 0, true, true);
  // Clamped to 257 ... 767 within the corner's square (4, 2).
  EXPECT_EQ(cam.position.x, 4 * 1024 + 767);
  EXPECT_EQ(cam.position.y, 2 * 1024 + 767);
  // Nothing blocks: force only refits the height.
  resetWorld(300, 4096);
  cam = bodyAt(4600, 2600, 800);
  move(&cam, {0, 0}, 0, true, true);
  EXPECT_EQ(cam.position.x, 4600);
  EXPECT_EQ(cam.height, 1100);
}

TEST(GlintkitCollision, HeightFitsTheHighestFloorAndLowestCeiling) {
  resetWorld(0, 4096);
  world.floor[2][4] = 200;
  world.floor[3][5] = 350;  // under the box's far corner
  world.ceiling[2][5] = 1300;
  GLK_Camera cam = bodyAt(5100, 3050, 800);  // box spans squares 4 ... 5, 2 ... 3
  move(&cam, {0, 0}, 0, true, true);
  // Floor wins: 350 + 800 = 1150 against 1300 - 200 = 1100.
  EXPECT_EQ(cam.height, 1150);
  // Without ceiling function the top is far.
  cam = bodyAt(5100, 3050, 800);
  move(&cam, {0, 0}, 100000, true, false, nullptr);
  EXPECT_EQ(cam.height, 100800);
}

// The fit after a jump (+40, in place), with the body starting below the
// floor's limit, between the two limits and above the ceiling's, where both
// can hold and where they can't: the floor wins in every case, so the feet
// never end inside the floor.
TEST(GlintkitCollision, TheFloorWinsWhereverTheBodyStarts) {
  const struct {
    const char *name;
    GLK_Unit floor, ceiling;  // of the two squares the body straddles
    GLK_Unit eye;
    GLK_Unit fitted;
  } cases[] = {
      // Room enough: floor 0 + 800 ... ceiling 2048 - 200.
      {"room, below", 0, 2048, 500, 800},
      {"room, between", 0, 2048, 1200, 1240},
      {"room, above", 0, 2048, 1900, 1848},
      // A square with floor 1024 beside one with ceiling 1014: 1824 ... 814.
      {"squeezed, below", 1024, 1014, 700, 1824},
      {"squeezed, between", 1024, 1014, 1200, 1824},
      {"squeezed, standing", 1024, 1014, 1824, 1824},
      {"squeezed, above", 1024, 1014, 3000, 1824},
  };
  for (const auto &c : cases) {
    resetWorld(0, 4096);
    world.floor[2][4] = c.floor;
    world.ceiling[2][5] = c.ceiling;
    GLK_Camera cam = bodyAt(5120, 2560, c.eye);  // box over squares 4 and 5 of row 2
    move(&cam, {0, 0}, 40, true);
    EXPECT_EQ(cam.position.x, 5120) << c.name;
    EXPECT_EQ(cam.height, c.fitted) << c.name;
    EXPECT_GE(cam.height - GLK_EYE_HEIGHT, c.floor) << c.name << ": feet inside the floor";
  }
}

}  // namespace
