// Projecting world points onto the screen and the 3D line of sight.
#include <gtest/gtest.h>

#include "glintkit/fixture.h"

using namespace glkt;

namespace {

TEST(GlintkitProjection, MapToScreen) {
  struct Case {
    GLK_Unit direction;
    GLK_Vector2D point;
    GLK_Unit height;
    GLK_Unit column, row, depth;
  };
  const Case cases[] = {
      {0, {3072, 2048}, 1024, 402, 300, 1024},  // 402, not 400: sin(0) = -6
      {0, {3072, 2048}, 2048, 402, -76, 1024},
      // Scaled first, then times the rows: 300 - (160 * 600) / 1024, where the
      // other order would give 300 - 94.
      {0, {3072, 2048}, 1280, 402, 207, 1024},
      {0, {3072, 3072}, 1024, 5, 300, 1030},
      {0, {2048, 2048}, 1024, 400, 300, 0},      // the camera's own position
      {0, {1024, 2048}, 1024, 402, 300, -1024},  // behind the camera
      {256, {2048, 1024}, 1024, 400, 300, 1024},
  };
  for (const Case &c : cases) {
    GLK_PixelInfo p = GLK_mapToScreen(c.point, c.height, camera(2048, 2048, c.direction, 1024));
    EXPECT_EQ(p.position.x, c.column) << c.point.x << "," << c.point.y << " h " << c.height;
    EXPECT_EQ(p.position.y, c.row) << c.point.x << "," << c.point.y << " h " << c.height;
    EXPECT_EQ(p.depth, c.depth) << c.point.x << "," << c.point.y << " h " << c.height;
    EXPECT_EQ(p.isWall, 0);
    EXPECT_EQ(p.height, 0);
    EXPECT_EQ(p.hit.distance, 0);
  }
  // The shear moves the row.
  GLK_PixelInfo p = GLK_mapToScreen({3072, 2048}, 2048, camera(2048, 2048, 0, 1024, 800, 600, 40));
  EXPECT_EQ(p.position.y, -36);
  // Far points stay defined.
  p = GLK_mapToScreen({INT32_MAX, INT32_MIN}, INT32_MIN,
                      camera(INT32_MIN, INT32_MAX, 77, INT32_MAX));
  (void)p;
}

class GlintkitLineOfSight : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld(0, 4096);
    setFloorColumn(3, 2048);
  }
  GLK_Unit sight(GLK_Vector2D a, GLK_Unit ha, GLK_Vector2D b, GLK_Unit hb,
                 GLK_ArrayFunction ceil = ceilingAt) {
    return GLK_castRay3D(a, ha, b, hb, floorAt, ceil, GLK_RayConstraints{10, 30});
  }
};

TEST_F(GlintkitLineOfSight, FloorSteps) {
  // The face at x = 3072 is 1536 units along a 4096-unit line.
  EXPECT_EQ(sight({1536, 1536}, 1024, {5632, 1536}, 1024), 384);
  EXPECT_EQ(sight({1536, 1536}, 3000, {5632, 1536}, 3000), 1024);  // over it
  EXPECT_EQ(sight({1536, 1536}, 1024, {2560, 1536}, 1024), 1024);  // target before it
  // Seen from the other side the step's far face is at x = 4096.
  EXPECT_EQ(sight({5632, 1536}, 1024, {1536, 1536}, 1024), 384);
  // A rising line clears the block only if it is above 2048 at both faces.
  EXPECT_EQ(sight({1536, 1536}, 1024, {5632, 1536}, 5000), 1024);
  // A falling line passes the block's near face at 2188 but meets its far
  // face at 1313: the block's own 2048 (the higher of the two sides) stops
  // it there, 2560 units along the line.
  EXPECT_EQ(sight({1536, 1536}, 3500, {5632, 1536}, 0), 640);
}

TEST_F(GlintkitLineOfSight, Ceilings) {
  resetWorld(0, 4096);
  setCeilingColumn(3, 500);
  EXPECT_EQ(sight({1536, 1536}, 1024, {5632, 1536}, 1024), 384);
  // Without a ceiling function only floors count.
  EXPECT_EQ(sight({1536, 1536}, 1024, {5632, 1536}, 1024, nullptr), 1024);
}

TEST_F(GlintkitLineOfSight, TargetJustBeyondAFace) {
  // One unit past the face the line is cut just short of the target.
  EXPECT_EQ(sight({1536, 1536}, 1024, {3073, 1536}, 1024), 1536 * 1024 / 1537);
  // On the face itself the cut is at the target: nothing is in between.
  EXPECT_EQ(sight({1536, 1536}, 1024, {3072, 1536}, 1024), 1024);
}

TEST_F(GlintkitLineOfSight, EqualPointsAreUnobstructed) {
  EXPECT_EQ(sight({1536, 1536}, 1024, {1536, 1536}, 1024), 1024);
  EXPECT_EQ(sight({3500, 1536}, 0, {3500, 1536}, 9000), 1024);  // even inside a block
}

TEST_F(GlintkitLineOfSight, BeyondTheStepsReachIsUnobstructed) {
  // Two steps do not reach the block.
  EXPECT_EQ(GLK_castRay3D({1536, 1536}, 1024, {5632, 1536}, 1024, floorAt, ceilingAt,
                          GLK_RayConstraints{10, 2}),
            1024);
}

}  // namespace
