// The complex renderer: what it hands the pixel procedure, row by row, for
// known columns.
#include <gtest/gtest.h>

#include "glintkit/fixture.h"
#include "glintkit/glintkit_internal.h"
#include "glintkit/glintkit_render.h"

using namespace glkt;

namespace {

// A stretch of consecutive rows drawn with the same kind of pixel.
struct RowRun {
  int32_t first, last;
  int8_t isWall, isFloor, isHorizon;
  bool operator==(const RowRun &o) const {
    return first == o.first && last == o.last && isWall == o.isWall && isFloor == o.isFloor &&
           isHorizon == o.isHorizon;
  }
};

std::ostream &operator<<(std::ostream &os, const RowRun &r) {
  return os << "{" << r.first << ".." << r.last << " wall " << int(r.isWall) << " floor "
            << int(r.isFloor) << " horizon " << int(r.isHorizon) << "}";
}

std::vector<RowRun> runsOf(const std::vector<GLK_PixelInfo> &px) {
  std::vector<RowRun> runs;
  for (const GLK_PixelInfo &p : px) {
    if (!runs.empty()) {
      RowRun &r = runs.back();
      int32_t dir = r.last >= r.first ? 1 : -1;
      bool same = r.isWall == p.isWall && r.isFloor == p.isFloor && r.isHorizon == p.isHorizon;
      if (same &&
          (p.position.y == r.last + dir ||
           (r.first == r.last && (p.position.y == r.last + 1 || p.position.y == r.last - 1)))) {
        r.last = p.position.y;
        continue;
      }
    }
    runs.push_back(RowRun{p.position.y, p.position.y, p.isWall, p.isFloor, p.isHorizon});
  }
  return runs;
}

// The worked column: eye 1024 at (2560, 2560) looking along +x; floor 0 up to
// x = 3, 512 at x = 4, 2048 at x = 5, 0 beyond; ceiling 4096 up to x = 3,
// 3072 beyond.
void makeStepWorld() {
  resetWorld(0, 4096);
  setFloorColumn(4, 512);
  setFloorColumn(5, 2048);
  for (int x = 4; x < WORLD_SIZE; ++x) setCeilingColumn(x, 3072);
  world.outsideCeiling = 3072;
}

std::vector<GLK_HitResult> castColumn(const GLK_Camera &cam, GLK_Ray ray, GLK_ArrayFunction ceil,
                                      GLK_ArrayFunction type = nullptr) {
  _GLK_setUpComplex(&cam, floorAt, ceil);
  std::vector<GLK_HitResult> hits(10);
  uint16_t n = 0;
  GLK_castRayMultiHit(ray, _GLK_floorCeilFunction, type, hits.data(), &n,
                      GLK_RayConstraints{10, 30});
  hits.resize(n);
  return hits;
}

void drawColumn(std::vector<GLK_HitResult> hits, GLK_Ray ray) {
  pixels.clear();
  _GLK_columnFunctionComplex<recordPixel>(hits.data(), static_cast<uint16_t>(hits.size()), 0, ray);
}

TEST(GlintkitComplex, WorkedColumn) {
  makeStepWorld();
  GLK_Camera cam = camera(2560, 2560, 0, 1024, 1, 600);
  GLK_Ray ray{{2560, 2560}, {1024, 0}};
  std::vector<GLK_HitResult> hits = castColumn(cam, ray, ceilingAt, squareCode);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].distance, 1536);
  EXPECT_EQ(hits[1].distance, 2560);
  EXPECT_EQ(hits[2].distance, 3584);

  drawColumn(hits, ray);
  const std::vector<RowRun> expected = {
      {599, 550, 0, 1, 0},  // floor up to the first step
      {549, 425, 1, 1, 0},  // face of the 512 step
      {424, 375, 0, 1, 0},  // floor on top of it
      {374, 150, 1, 1, 0},  // face of the 2048 block
      {0, 85, 0, 0, 0},     // ceiling of the third stretch
      {86, 149, 0, 0, 1},   // the horizon pass's ceiling
  };
  EXPECT_EQ(runsOf(pixels), expected);

  // The first face: vertical coordinate 507 at its bottom row down to 4 at its
  // top, depth = the hit distance, heights of the square behind and in front.
  std::vector<GLK_PixelInfo> face(pixels.begin() + 50, pixels.begin() + 175);
  EXPECT_EQ(face.front().position.y, 549);
  EXPECT_EQ(face.front().texCoords.y, 507);
  EXPECT_EQ(face.back().position.y, 425);
  EXPECT_EQ(face.back().texCoords.y, 4);
  for (size_t i = 0; i < face.size(); ++i) {
    EXPECT_EQ(face[i].depth, 1536);
    EXPECT_EQ(face[i].wallHeight, 512);
    EXPECT_EQ(face[i].height, 0);
    EXPECT_EQ(face[i].texCoords.x, hits[0].textureCoord);
    EXPECT_EQ(face[i].hit.type, squareCode(4, 2));
    if (i > 0) {
      EXPECT_LE(face[i].texCoords.y, face[i - 1].texCoords.y);
    }
  }

  // Floor depth by row: (600 - row) * 18 + 2 * |floor - eye|.
  EXPECT_EQ(pixels[0].position.y, 599);
  EXPECT_EQ(pixels[0].depth, 18 + 2048);
  EXPECT_EQ(pixels[0].height, 0);
  EXPECT_EQ(pixels[0].wallHeight, 0);
  EXPECT_EQ(pixels[0].texCoords.x, 0);  // no face drawn yet
  EXPECT_EQ(pixels[0].texCoords.y, 0);
  const GLK_PixelInfo &topFloor = pixels[175];  // row 424, on the 512 step
  EXPECT_EQ(topFloor.position.y, 424);
  EXPECT_EQ(topFloor.depth, (600 - 424) * 18 + 1024);
  EXPECT_EQ(topFloor.height, 512);
  EXPECT_EQ(topFloor.texCoords.y, 4);  // left by the last face pixel
  // Ceiling of the third stretch: row * 18 + 2 * |3072 - 1024|.
  const GLK_PixelInfo &ceiling = pixels[pixels.size() - 150];
  EXPECT_EQ(ceiling.position.y, 0);
  EXPECT_EQ(ceiling.depth, 4096);
  EXPECT_EQ(ceiling.height, 3072);
  EXPECT_EQ(pixels.back().position.y, 149);
  EXPECT_EQ(pixels.back().hit.distance, GLK_INFINITE_HIT_DISTANCE);
  EXPECT_EQ(pixels.back().hit.position.x, 1024 * 1024);
  EXPECT_EQ(pixels.back().hit.position.y, 0);
}

TEST(GlintkitComplex, CeilingStepFaces) {
  // Ceiling 2048 up to x = 3, 1536 beyond, floor 0: at the hit 1536 ahead the
  // lower ceiling shows a face from the near ceiling's row down to the far
  // one's. It is a ceiling face (isFloor 0) of the square behind (wallHeight
  // 1536), and its vertical coordinate starts at 0 and grows by
  // 512 * 1024 / wallLength per row: (wallPosition + k) * coordStep / 1024 on
  // its k-th row, wallPosition = |yFrom - yCurrent| - 1 clamped at zero.
  resetWorld(0, 2048);
  for (int x = 4; x < WORLD_SIZE; ++x) setCeilingColumn(x, 1536);
  world.outsideCeiling = 1536;
  const struct {
    GLK_Unit eye;
    int32_t firstRow, lastRow;  // rows of the face drawn
    int32_t wallPosition, wallLength;
  } cases[] = {
      {1024, 51, 175, 0, 124},  // whole: rows 50 (yFrom) to 175 (yTo)
      {512, 0, 50, 74, 125},    // cut by the top edge: yFrom -76, drawn from row 0
  };
  for (const auto &c : cases) {
    GLK_Camera cam = camera(2560, 2560, 0, c.eye, 1, 600);
    GLK_Ray ray{{2560, 2560}, {1024, 0}};
    drawColumn(castColumn(cam, ray, ceilingAt), ray);
    std::vector<GLK_PixelInfo> face;
    for (const GLK_PixelInfo &p : pixels)
      if (p.isWall) face.push_back(p);
    ASSERT_EQ(face.size(), size_t(c.lastRow - c.firstRow + 1)) << c.eye;
    const int64_t coordStep = 512 * 1024 / c.wallLength;
    for (size_t k = 0; k < face.size(); ++k) {
      EXPECT_EQ(face[k].position.y, c.firstRow + int32_t(k)) << c.eye;
      EXPECT_EQ(face[k].isFloor, 0) << c.eye;
      EXPECT_EQ(face[k].wallHeight, 1536) << c.eye;
      EXPECT_EQ(face[k].height, 2048) << c.eye;  // the ceiling in front of it
      EXPECT_EQ(face[k].depth, 1536) << c.eye;
      EXPECT_EQ(face[k].texCoords.y, (c.wallPosition + int64_t(k)) * coordStep / 1024)
          << c.eye << " row " << face[k].position.y;
    }
  }
}

TEST(GlintkitComplex, ShearMovesEveryRow) {
  makeStepWorld();
  GLK_Camera cam = camera(2560, 2560, 0, 1024, 1, 600, 20);
  GLK_Ray ray{{2560, 2560}, {1024, 0}};
  drawColumn(castColumn(cam, ray, ceilingAt), ray);
  const std::vector<RowRun> expected = {
      {599, 570, 0, 1, 0}, {569, 445, 1, 1, 0}, {444, 395, 0, 1, 0},
      {0, 19, 0, 0, 0},  // the second stretch's ceiling now reaches row 19
      {394, 170, 1, 1, 0}, {20, 105, 0, 0, 0},  {106, 169, 0, 0, 1},
  };
  EXPECT_EQ(runsOf(pixels), expected);
  // The ceiling depth starts at the shear row: (0 - 20) * 18 + 2 * 2048 at row 0.
  const GLK_PixelInfo &top = pixels[30 + 125 + 50];
  EXPECT_EQ(top.position.y, 0);
  EXPECT_EQ(top.depth, 4096 - 360);
}

TEST(GlintkitComplex, HitAtDistanceZeroIsDrawnAtOne) {
  makeStepWorld();
  GLK_Camera cam = camera(2560, 2560, 0, 1024, 1, 600);
  GLK_Ray ray{{2560, 2560}, {1024, 0}};
  std::vector<GLK_HitResult> hits = castColumn(cam, ray, ceilingAt);
  hits[0].distance = 0;
  drawColumn(hits, ray);
  std::vector<GLK_PixelInfo> atZero = pixels;
  hits[0].distance = 1;
  drawColumn(hits, ray);
  ASSERT_EQ(atZero.size(), pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(atZero[i].position.y, pixels[i].position.y);
    EXPECT_EQ(atZero[i].depth, pixels[i].depth);
    EXPECT_EQ(atZero[i].texCoords.y, pixels[i].texCoords.y);
  }
}

TEST(GlintkitComplex, FlatWorldGetsOnlyTheHorizonPass) {
  resetWorld(0, 4096);
  pixels.clear();
  GLK_renderComplex<recordPixel>(camera(2560, 2560, 100, 1024, 1, 600), floorAt, ceilingAt, nullptr,
                                 GLK_RayConstraints{10, 30});
  ASSERT_EQ(pixels.size(), 600u);
  EXPECT_EQ(runsOf(pixels), (std::vector<RowRun>{{599, 300, 0, 1, 1}, {0, 299, 0, 0, 1}}));
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(pixels[i].depth, 18 * (i + 1) + 2048);      // 18, 36 ... 5400 + 2 * 1024
    EXPECT_EQ(pixels[300 + i].depth, 18 * i + 2 * 3072);  // 18 * row + 2 * 3072
  }
  EXPECT_EQ(pixels[299].depth, 5400 + 2048);
}

// Both depth starts move with the shear: the floor's lies half the rows
// below the horizon row, the ceiling's half the rows above it.
TEST(GlintkitComplex, FloorAndCeilingDepthsStartFromTheShearedHorizon) {
  resetWorld(0, 4096);
  pixels.clear();
  GLK_renderComplex<recordPixel>(camera(2560, 2560, 0, 1024, 1, 600, 20), floorAt, ceilingAt,
                                 nullptr, GLK_RayConstraints{10, 30});
  ASSERT_EQ(runsOf(pixels), (std::vector<RowRun>{{599, 320, 0, 1, 1}, {0, 319, 0, 0, 1}}));
  // Floor row 599: (320 + 300 - 599) * 18 + 2 * 1024; the horizon row 320 is
  // half the rows' steps deep.
  EXPECT_EQ(pixels[0].depth, 2426);
  EXPECT_EQ(pixels[279].depth, 300 * 18 + 2048);
  // Ceiling row 0: (0 - 20) * 18 + 2 * 3072.
  EXPECT_EQ(pixels[280].position.y, 0);
  EXPECT_EQ(pixels[280].depth, 6144 - 360);
}

TEST(GlintkitComplex, HorizonOffTheScreen) {
  resetWorld(0, 4096);
  const struct {
    int16_t shear;
    std::vector<RowRun> runs;
  } cases[] = {
      {700, {{0, 599, 0, 0, 1}}},   // horizon below the screen: all ceiling
      {-700, {{599, 0, 0, 1, 1}}},  // above it: all floor
  };
  for (const auto &c : cases) {
    pixels.clear();
    GLK_renderComplex<recordPixel>(camera(2560, 2560, 0, 1024, 1, 600, c.shear), floorAt, ceilingAt,
                                   nullptr, GLK_RayConstraints{10, 30});
    EXPECT_EQ(runsOf(pixels), c.runs) << c.shear;
    for (const GLK_PixelInfo &p : pixels) EXPECT_GE(p.depth, 0);
  }
}

TEST(GlintkitComplex, StepsAwayFromTheEyeHaveNoFaces) {
  // The floor drops and the ceiling rises beyond x = 4: nothing faces the eye.
  resetWorld(0, 4096);
  for (int x = 4; x < WORLD_SIZE; ++x) {
    setFloorColumn(x, -512);
    setCeilingColumn(x, 5000);
  }
  world.outsideFloor = -512;
  world.outsideCeiling = 5000;
  GLK_Ray ray{{2560, 2560}, {1024, 0}};
  std::vector<GLK_HitResult> hits = castColumn(camera(2560, 2560, 0, 1024, 1, 600), ray, ceilingAt);
  ASSERT_EQ(hits.size(), 1u);
  drawColumn(hits, ray);
  EXPECT_EQ(pixels.size(), 600u);
  for (const GLK_PixelInfo &p : pixels) EXPECT_EQ(p.isWall, 0);
}

TEST(GlintkitComplex, WithoutCeilingFunctionOnlyTheHorizonHasCeiling) {
  makeStepWorld();
  pixels.clear();
  GLK_renderComplex<recordPixel>(camera(2560, 2560, 0, 1024, 9, 600), floorAt, nullptr, nullptr,
                                 GLK_RayConstraints{10, 30});
  ASSERT_EQ(pixels.size(), 9u * 600u);
  for (const GLK_PixelInfo &p : pixels) {
    if (p.isFloor || p.isWall) continue;
    EXPECT_EQ(p.isHorizon, 1);
    EXPECT_EQ(p.height, GLK_FAR_VALUE + 1024);
    EXPECT_GE(p.depth, 1 << 30);  // beyond every real depth
  }
}

TEST(GlintkitComplex, HitsCarryTheFloorAndCeilingChange) {
  // Low 16 bits of both heights make the value compared along the ray.
  resetWorld(100, 2000);
  world.floor[3][3] = 100 + 65536;  // same low 16 bits of the floor: no change
  world.ceiling[3][4] = 2001;
  _GLK_floorFunction = floorAt;
  _GLK_ceilFunction = ceilingAt;
  EXPECT_EQ(_GLK_floorCeilFunction(0, 0), (100 << 16) | 2000);
  EXPECT_EQ(_GLK_floorCeilFunction(4, 3), (100 << 16) | 2001);
  _GLK_ceilFunction = nullptr;
  EXPECT_EQ(_GLK_floorCeilFunction(3, 3), 100 + 65536);
}

}  // namespace
