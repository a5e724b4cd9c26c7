// The engine's share of a frame: the complex renderer over an 800 x 535 view
// of a 64 x 64 world with varied floor and ceiling heights, bound to a pixel
// procedure that only stores an index, and the ray casting of such a frame
// alone. One iteration is one frame.
#include <benchmark/benchmark.h>

#include "glintkit/glintkit_internal.h"
#include "glintkit/glintkit_render.h"

namespace {

constexpr int MAP = 64;
constexpr GLK_Unit VIEW_X = 800;
constexpr GLK_Unit VIEW_Y = 535;

struct Fixture {
  GLK_Unit floor[MAP][MAP];
  GLK_Unit ceiling[MAP][MAP];
  GLK_Unit type[MAP][MAP];
};
Fixture fixture;

// Rooms of different floor levels joined by steps, pillars and raised
// blocks, low and high ceilings: deterministic, no content of the game.
void buildFixture() {
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int y = 0; y < MAP; ++y)
    for (int x = 0; x < MAP; ++x) {
      const int room = (x / 8) + (y / 8) * 8;
      GLK_Unit f = ((room * 5) % 7) * 128;  // each room its own floor
      GLK_Unit c = f + 2048 + ((room * 3) % 5) * 512;
      const uint32_t r = next();
      if (x % 8 == 0 || y % 8 == 0) f = (r % 4 == 0) ? f : 4096;  // walls with openings
      else if (r % 13 == 0) f += 2048;                            // pillars
      else if (r % 9 == 0) f += 256;                              // low steps
      if (x == 0 || y == 0 || x == MAP - 1 || y == MAP - 1) f = 4096;
      fixture.floor[y][x] = f;
      fixture.ceiling[y][x] = c > f + 1024 ? c : f + 1024;
      fixture.type[y][x] = static_cast<GLK_Unit>(r & 0x3F);
    }
}

inline bool inMap(int16_t x, int16_t y) { return x >= 0 && y >= 0 && x < MAP && y < MAP; }
GLK_Unit floorAt(int16_t x, int16_t y) { return inMap(x, y) ? fixture.floor[y][x] : 7936; }
GLK_Unit ceilingAt(int16_t x, int16_t y) { return inMap(x, y) ? fixture.ceiling[y][x] : 7936; }
GLK_Unit typeAt(int16_t x, int16_t y) { return inMap(x, y) ? fixture.type[y][x] : 63; }

uint8_t frame[VIEW_X * VIEW_Y];

inline void storeIndex(GLK_PixelInfo *p) {
  frame[p->position.y * VIEW_X + p->position.x] =
      static_cast<uint8_t>(p->isWall ? p->texCoords.y : p->depth >> 6);
}

uint32_t hitsSeen;
void countHits(GLK_HitResult *, uint16_t hitCount, uint16_t, GLK_Ray) { hitsSeen += hitCount; }

// Sixteen views from points spread over the map, cycled through.
GLK_Camera viewCamera(int64_t i) {
  GLK_Camera cam;
  GLK_initCamera(&cam);
  const int k = static_cast<int>(i & 15);
  cam.position = GLK_Vector2D{(12 + (k % 4) * 13) * 1024 + 512, (12 + (k / 4) * 13) * 1024 + 512};
  cam.direction = k * 64 + 13;
  cam.resolution = GLK_Vector2D{VIEW_X, VIEW_Y};
  cam.height = floorAt(static_cast<int16_t>(cam.position.x / 1024),
                       static_cast<int16_t>(cam.position.y / 1024)) +
               800;
  cam.shear = static_cast<int16_t>((k % 3) * 40 - 40);
  return cam;
}

const GLK_RayConstraints gameConstraints{10, 30};

void BM_renderComplex(benchmark::State &state) {
  buildFixture();
  int64_t i = 0;
  for (auto _ : state) {
    GLK_renderComplex<storeIndex>(viewCamera(i++), floorAt, ceilingAt, typeAt, gameConstraints);
    benchmark::DoNotOptimize(frame);
    benchmark::ClobberMemory();
  }
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * VIEW_X * VIEW_Y, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_renderComplex)->Unit(benchmark::kMillisecond);

void BM_castRaysMultiHit(benchmark::State &state) {
  buildFixture();
  hitsSeen = 0;
  int64_t i = 0;
  for (auto _ : state) {
    _GLK_floorFunction = floorAt;
    _GLK_ceilFunction = ceilingAt;
    GLK_castRaysMultiHit(viewCamera(i++), _GLK_floorCeilFunction, typeAt, countHits,
                         gameConstraints);
    benchmark::DoNotOptimize(hitsSeen);
  }
  state.counters["hits/frame"] =
      benchmark::Counter(static_cast<double>(hitsSeen) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_castRaysMultiHit)->Unit(benchmark::kMillisecond);

void BM_renderSimple(benchmark::State &state) {
  buildFixture();
  int64_t i = 0;
  for (auto _ : state) {
    GLK_renderSimple<storeIndex>(viewCamera(i++), floorAt, typeAt, nullptr, gameConstraints);
    benchmark::DoNotOptimize(frame);
    benchmark::ClobberMemory();
  }
  _GLK_rollFunction = nullptr;
}
BENCHMARK(BM_renderSimple)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
