// The whole engine on random worlds, cameras and limits, extreme values
// included: every row of every column is drawn exactly once, nothing lands off
// the screen, and (under the sanitizers) no operation overflows or reads out
// of bounds.
#include <gtest/gtest.h>

#include <random>

#include "glintkit/glintkit_internal.h"
#include "glintkit/glintkit_render.h"

namespace {

// Must stay 16 while the accessors mask with 15: square -1 gives -1 & 15 = 15, so negative squares
// wrap to the far edge instead of indexing outside the grids.
constexpr int GRID = 16;
GLK_Unit floorGrid[GRID][GRID];
GLK_Unit ceilGrid[GRID][GRID];
GLK_Unit rollGrid[GRID][GRID];

// A world that repeats every 16 squares, so every 16-bit square answers.
GLK_Unit floorAt(int16_t x, int16_t y) { return floorGrid[y & 15][x & 15]; }
GLK_Unit ceilAt(int16_t x, int16_t y) { return ceilGrid[y & 15][x & 15]; }
GLK_Unit rollAt(int16_t x, int16_t y) { return rollGrid[y & 15][x & 15]; }
GLK_Unit typeAt(int16_t x, int16_t y) { return (x * 7 + y) & 0xFF; }

constexpr int MAX_COLUMNS = 48;
// makeCamera draws its resolution from ranges capped by these two limits, which keeps each
// on-screen pixel inside drawn.
constexpr int MAX_ROWS = 260;
uint16_t drawn[MAX_COLUMNS][MAX_ROWS];
uint32_t offScreen;
// Set by makeCamera and read by countPixel and expectCoverage, so the camera has to be made before
// anything is rendered or checked.
int32_t columns, rows;
uint32_t badPixels;

void countPixel(GLK_PixelInfo *p) {
  // Checked before drawn is indexed: a stray pixel is counted and dropped, not written outside the
  // array.
  if (p->position.x < 0 || p->position.x >= columns || p->position.y < 0 || p->position.y >= rows) {
    ++offScreen;
    return;
  }
  ++drawn[p->position.x][p->position.y];
  // The wall range is what a coordinate of 0 to 1023 can reach when moved by a roll of up to 1024
  // either way: 0 - 1024 = -1024 and 1023 + 1024 = 2047.
  if (p->depth < 0 || (p->isWall && (p->texCoords.x < -1024 || p->texCoords.x > 2047))) ++badPixels;
}

struct Random {
  // The fixed seed makes a build repeat the same frames, so the frame number in a failure is
  // enough to find it again. Adding or removing a draw changes the values that follow.
  std::mt19937 gen{20261221};
  int32_t range(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(gen);
  }
  int32_t any() { return static_cast<int32_t>(gen()); }
  bool chance(int percent) { return range(0, 99) < percent; }
  // Mostly world-sized values, sometimes anything at all.
  int32_t coordinate() { return chance(10) ? any() : range(-20000, 80000); }
  int32_t height() { return chance(5) ? any() : range(-3, 20) * 256; }
};

void makeWorld(Random &r) {
  for (int y = 0; y < GRID; ++y)
    for (int x = 0; x < GRID; ++x) {
      floorGrid[y][x] = r.height();
      ceilGrid[y][x] = r.chance(10) ? GLK_FAR_VALUE : floorGrid[y][x] + r.range(0, 16) * 256;
      // Comes last so that it can replace either choice above, which also allows ceilings below
      // their floor.
      if (r.chance(3)) ceilGrid[y][x] = r.any();
      rollGrid[y][x] = r.chance(20) ? r.range(-1024, 1024) : 0;
    }
}

GLK_Camera makeCamera(Random &r) {
  GLK_Camera cam;
  GLK_initCamera(&cam);
  cam.position = GLK_Vector2D{r.coordinate(), r.coordinate()};
  cam.direction = r.chance(10) ? r.any() : r.range(-2048, 2048);
  cam.height = r.chance(5) ? r.any() : r.range(-2000, 6000);
  // The cast keeps the low 16 bits of an arbitrary value: 70000 becomes 4464.
  cam.shear = static_cast<int16_t>(r.chance(10) ? r.any() : r.range(-300, 300));
  columns = r.range(1, MAX_COLUMNS);
  // With 0 rows expectCoverage has no pixels to visit, but a pixel drawn anyway still counts in
  // offScreen because its y is not below rows.
  rows = r.chance(5) ? r.range(0, 2) : r.range(3, MAX_ROWS);
  cam.resolution = GLK_Vector2D{columns, rows};
  return cam;
}

GLK_RayConstraints makeConstraints(Random &r) {
  return GLK_RayConstraints{static_cast<uint16_t>(r.chance(5) ? r.range(0, 200) : r.range(1, 12)),
                            static_cast<uint16_t>(r.chance(5) ? r.range(0, 400) : r.range(0, 40))};
}

void clearCounts() {
  // Clears the whole array, not just the current view, because the resolution changes from frame
  // to frame.
  for (auto &column : drawn)
    for (uint16_t &c : column) c = 0;
  offScreen = 0;
  badPixels = 0;
}

// Every pixel of the view drawn exactly once (complex) or at most once (simple).
void expectCoverage(bool exactlyOnce, int frame) {
  EXPECT_EQ(offScreen, 0u) << "frame " << frame;
  EXPECT_EQ(badPixels, 0u) << "frame " << frame;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      // ASSERT leaves only this function, so a bad render reports its first wrong pixel and the
      // test goes on.
      if (exactlyOnce) ASSERT_EQ(drawn[x][y], 1) << "frame " << frame << " pixel " << x << "," << y;
      else ASSERT_LE(drawn[x][y], 1) << "frame " << frame << " pixel " << x << "," << y;
    }
}

TEST(GlintkitRandom, WholeEngine) {
  Random r;
  for (int frame = 0; frame < 400; ++frame) {
    makeWorld(r);
    GLK_Camera cam = makeCamera(r);
    GLK_RayConstraints constraints = makeConstraints(r);

    clearCounts();
    GLK_renderComplex<countPixel>(cam, floorAt, r.chance(80) ? ceilAt : nullptr,
                                  r.chance(50) ? typeAt : nullptr, constraints);
    expectCoverage(true, frame);

    clearCounts();
    GLK_renderSimple<countPixel>(cam, floorAt, typeAt, r.chance(50) ? rollAt : nullptr,
                                 constraints);
    expectCoverage(true, frame);

    // Rays of any direction from anywhere.
    GLK_Ray ray{{r.coordinate(), r.coordinate()},
                {r.chance(20) ? r.any() : r.range(-3000, 3000),
                 r.chance(20) ? r.any() : r.range(-3000, 3000)}};
    GLK_HitResult hits[GLK_MAX_HITS];
    uint16_t count = 0;
    GLK_RayConstraints rayConstraints = constraints;
    // hits has room for GLK_MAX_HITS entries, so the limit is lowered to fit, on a copy that
    // leaves constraints as drawn for the later call.
    if (rayConstraints.maxHits > GLK_MAX_HITS) rayConstraints.maxHits = GLK_MAX_HITS;
    GLK_castRayMultiHit(ray, floorAt, typeAt, hits, &count, rayConstraints);
    // A limit of 0 still lets the first hit be stored, hence the 1.
    EXPECT_LE(count, rayConstraints.maxHits == 0 ? 1 : rayConstraints.maxHits);
    for (uint16_t i = 0; i < count; ++i) {
      EXPECT_GE(hits[i].distance, 0);
      EXPECT_EQ(hits[i].arrayValue, floorAt(static_cast<int16_t>(hits[i].square.x),
                                            static_cast<int16_t>(hits[i].square.y)));
      EXPECT_GE(hits[i].textureCoord, 0);
      EXPECT_LT(hits[i].textureCoord, 1024);
    }
    GLK_castRay(ray, ceilAt);

    // Moving, projecting and looking.
    GLK_Camera body = cam;
    GLK_moveCameraWithCollision(&body, GLK_Vector2D{r.range(-600, 600), r.range(-600, 600)},
                                r.range(-500, 500), floorAt, r.chance(70) ? ceilAt : nullptr,
                                static_cast<int8_t>(r.range(0, 1)),
                                static_cast<int8_t>(r.range(0, 1)));
    // Continues from wherever the first move left body, while cam stays unchanged for the calls
    // below.
    GLK_moveCameraWithCollision(&body, GLK_Vector2D{r.any(), r.any()}, r.any(), floorAt, ceilAt, 1,
                                1);
    GLK_mapToScreen(GLK_Vector2D{r.coordinate(), r.coordinate()}, r.height(), cam);
    GLK_Unit seen =
        GLK_castRay3D(cam.position, cam.height, GLK_Vector2D{r.coordinate(), r.coordinate()},
                      r.height(), floorAt, r.chance(70) ? ceilAt : nullptr, constraints);
    EXPECT_GE(seen, 0);
    EXPECT_LE(seen, 1024);

    // The arithmetic on arbitrary values.
    const int32_t a = r.any(), b = r.any();
    // The results are dropped: these calls only have to run cleanly on any pair of values.
    GLK_wrap(a, b);
    GLK_divRoundDown(a, b);
    GLK_tan(a);
    GLK_ctg(b);
    GLK_dist(GLK_Vector2D{a, b}, GLK_Vector2D{b, a});
    GLK_vectorsAngleCos(GLK_Vector2D{a, b}, GLK_Vector2D{b, a});
    GLK_perspectiveScaleVertical(a, b);
    GLK_perspectiveScaleVerticalInverse(a, b);
    GLK_Camera c2 = cam;
    GLK_adjustDistance(a, &c2, &ray);
  }
  // The pointer is global, so a roll function left from the last frame would otherwise carry over
  // into tests run later in the same process.
  _GLK_rollFunction = nullptr;
}

}  // namespace
