// The game's own figures on the headless front end: whole frames in play, the
// screens, and single game steps, each beside the floor of bench_floor.h.
// One iteration is one frame or one step.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>

#include "perf/views.h"
#include "bench_floor.h"
#include "glintkit/glintkit_render.h"

namespace {

// Goals of the in-game frames, as multiples of the floor: hot, and after a
// sleep. Printed beside their x_floor as "goal".
constexpr double FRAME_GOAL_HOT = 2.2;
constexpr double FRAME_GOAL_AFTER_SLEEP = 2.7;

// Draws the frame of the state as it stands, again and again: hot frames,
// each right after the last, with the caches full of the frame's tables.
void drawFrames(benchmark::State &state, double goal = 0) {
  benchTimed(
      state, [] {}, [] { KRN_draw(); });
  if (HL_outOfBoundsWrites != 0) state.SkipWithError("pixels written outside the screen");
  if (goal > 0) state.counters["goal"] = goal;
}

// The same frame as the game meets it: after sleeping most of a step, as the
// main loop does between frames, with whatever the machine did meanwhile in
// the caches. Compared with the floor after the same sleep.
void drawFramesAfterSleep(benchmark::State &state) {
  benchTimed(
      state, [] { usleep(15000); }, [] { KRN_draw(); }, BenchFloor::AFTER_SETUP);
  if (HL_outOfBoundsWrites != 0) state.SkipWithError("pixels written outside the screen");
  state.counters["goal"] = FRAME_GOAL_AFTER_SLEEP;
}

void BM_FrameLevel5Start(benchmark::State &state) {
  perfViewLevel5Start();
  drawFrames(state, FRAME_GOAL_HOT);
}

// Counts the sprites in sight; the crowd views are meant to show twelve.
void sightOfTwelve(benchmark::State &state) {
  const int sprites = perfSpritesInSight();
  if (sprites < 12) state.SkipWithError("fewer than twelve sprites in sight");
  state.counters["sprites"] = sprites;
}

void BM_FrameSpriteCrowdLevel0(benchmark::State &state) {
  perfViewSpriteCrowd();
  sightOfTwelve(state);
  drawFrames(state, FRAME_GOAL_HOT);
}

void BM_FrameNearWall(benchmark::State &state) {
  perfViewNearWall();
  drawFrames(state, FRAME_GOAL_HOT);
}

void BM_FrameLevel5StartAfterSleep(benchmark::State &state) {
  perfViewLevel5Start();
  drawFramesAfterSleep(state);
}

void BM_FrameSpriteCrowdLevel0AfterSleep(benchmark::State &state) {
  perfViewSpriteCrowd();
  sightOfTwelve(state);
  drawFramesAfterSleep(state);
}

void BM_FrameNearWallAfterSleep(benchmark::State &state) {
  perfViewNearWall();
  drawFramesAfterSleep(state);
}

// ---- Parts of a frame -------------------------------------------------------
// Where a frame's time goes, each beside the floor.

// The floor's pixels in the order the renderer makes the view: column by
// column, each from the bottom up. The gap to the floor is that order's cost.
void BM_PixelsInColumnOrder(benchmark::State &state) {
  uint8_t shift = 0;
  benchTimed(
      state, [] {},
      [&] {
        for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
          for (int32_t y = KRN_SCREEN_RESOLUTION_Y - 1; y >= 0; --y)
            KRN_setPixel(x, uint16_t(y), uint8_t(x + y + shift));
        ++shift;
      });
}

// The level 5 view through a pixel procedure that only writes its depth,
// called for every pixel: the renderer's pixel-by-pixel path (the one the
// tests compare the game's view with), beside the run-by-run shading below.
void depthPixel(GLK_PixelInfo *pixel) {
  KRN_setPixel(uint16_t(pixel->position.x), uint16_t(pixel->position.y),
               uint8_t(pixel->depth >> 8));
}

void BM_WorldPixelByPixelLevel5(benchmark::State &state) {
  perfViewLevel5Start();
  benchTimed(
      state, [] {},
      [] {
        GLK_renderComplex<depthPixel>(KRN_player.camera, KRN_floorHeightAt, KRN_ceilingHeightAt,
                                      KRN_texturesAt, KRN_game.rayConstraints);
      });
}

// The level 5 view without any shading: the ray casting and the renderer's
// loops, each run filled with one value in a band of 16 columns as the
// game's shader keeps them, nothing shaded and nothing copied to the screen.
// Its gap to BM_WorldLevel5 is the shading and the copy to the screen.
uint8_t unshadedBand[KRN_SCREEN_RESOLUTION_Y][16];
struct RunFillShader {
  uint8_t *out = nullptr;
  void beginColumn(uint16_t x) { out = &unshadedBand[0][x % 16]; }
  void endColumn() {}
  static void fill(uint8_t *column, int32_t y, int32_t rows, int32_t increment, uint8_t value) {
    for (int32_t k = 0; k < rows; ++k, y += increment) column[y * 16] = value;
  }
  template <int Increment>
  void flat(GLK_PixelInfo *, const GLK_FlatRun &run) {
    fill(out, run.y, run.rows, Increment, uint8_t(run.depthBefore >> 8));
  }
  template <int Increment>
  void face(GLK_PixelInfo *p, const GLK_FaceRun &run) {
    fill(out, run.y, run.rows, Increment, uint8_t(p->depth >> 8));
  }
};

void BM_WorldUnshadedLevel5(benchmark::State &state) {
  perfViewLevel5Start();
  benchTimed(
      state, [] {},
      [] {
        GLK_renderComplexShaded<RunFillShader>(KRN_player.camera, KRN_floorHeightAt,
                                               KRN_ceilingHeightAt, KRN_texturesAt,
                                               KRN_game.rayConstraints);
        benchmark::DoNotOptimize(unshadedBand);
      });
}

// The level 5 view shaded by the game, without sprites, weapon or bar.
void BM_WorldLevel5(benchmark::State &state) {
  perfViewLevel5Start();
  benchTimed(
      state, [] {},
      [] {
        KRN_backgroundBlurIndex = 0;
        KRN_renderWorld();
      });
}

void BM_Menu(benchmark::State &state) {
  perfStartGame();
  KRN_setGameState(KRN_GAME_STATE_MENU);
  drawFrames(state);
}

void BM_Map(benchmark::State &state) {
  perfStartGame();
  KRN_setGameState(KRN_GAME_STATE_MAP);
  drawFrames(state);
}

// The story with all of its text shown.
void BM_Story(benchmark::State &state) {
  perfStartGame();
  KRN_setGameState(KRN_GAME_STATE_INTRO);
  KRN_game.stateChangeTime -= KRN_STORYTEXT_DURATION;
  drawFrames(state);
}

// ---- Game steps -------------------------------------------------------------
// A step changes the game, so every iteration starts from the same saved state.
struct Snapshot {
  KRN_Game game;
  KRN_Player player;
  KRN_CurrentLevel level;
  uint32_t timeMs;  // the headless clock, so that one step is due again
};
Snapshot saved;

void save() {
  memcpy(&saved.game, &KRN_game, sizeof(KRN_Game));
  memcpy(&saved.player, &KRN_player, sizeof(KRN_Player));
  memcpy(&saved.level, &KRN_currentLevel, sizeof(KRN_CurrentLevel));
  saved.timeMs = HL_timeMs;
}
void restore() {
  memcpy(&KRN_game, &saved.game, sizeof(KRN_Game));
  memcpy(&KRN_player, &saved.player, sizeof(KRN_Player));
  memcpy(&KRN_currentLevel, &saved.level, sizeof(KRN_CurrentLevel));
  HL_timeMs = saved.timeMs;
}

// Runs until the next step is one on which the monsters think.
void untilMonsterStep() {
  while ((KRN_game.frame - KRN_currentLevel.frameStart) % KRN_AI_UPDATE_FRAME_INTERVAL != 0)
    HL_step(false);
}

void stepFromSaved(benchmark::State &state) {
  save();
  const double ns = benchTimed(state, restore, [] { HL_step(false); });
  state.counters["%_of_16ms"] = ns / 16e6 * 100.0;
}

int activeMonsters() {
  int n = 0;
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount; ++i)
    n += (KRN_currentLevel.monsterRecords[i].stateType & KRN_MONSTER_STATE_MASK) !=
         KRN_MONSTER_STATE_INACTIVE;
  return n;
}

// Every monster of level 0 awake in the street ahead, on a step on which they
// think, walk and shoot.
void BM_StepAllMonstersLevel0(benchmark::State &state) {
  perfViewSpriteCrowd();
  // Closer in than for the picture, all within the active distance.
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount; ++i) {
    KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[i];
    m.coords[0] = uint8_t((57 - i % 4) * 4 + 2);
    m.coords[1] = uint8_t((3 + i / 4) * 4 + 2);
    m.stateType = uint8_t((m.stateType & 0xF0) | KRN_MONSTER_STATE_STANDING);
  }
  untilMonsterStep();
  const int active = activeMonsters();
  if (active != KRN_currentLevel.monsterRecordCount)
    state.SkipWithError("not every monster is active");
  stepFromSaved(state);
  state.counters["monsters"] = active;
}

// Twelve plasma balls flying down the street of level 0, away from the player.
void BM_StepTwelveProjectiles(benchmark::State &state) {
  perfStartGame(0, 61, 4, 512, 20);
  for (int i = 0; i < KRN_MAX_PROJECTILES; ++i) {
    const GLK_Vector2D direction = GLK_angleToDirection(512 - 12 + 2 * i);
    KRN_launchProjectile(KRN_PROJECTILE_PLASMA, KRN_player.camera.position,
                         KRN_player.camera.height, direction, 0, 512 + 96 * i);
  }
  if (KRN_currentLevel.projectileRecordCount != KRN_MAX_PROJECTILES)
    state.SkipWithError("not twelve projectiles");
  stepFromSaved(state);
  state.counters["projectiles"] = KRN_currentLevel.projectileRecordCount;
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevel5Start)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_FrameSpriteCrowdLevel0)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_FrameNearWall)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_FrameLevel5StartAfterSleep)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(200);
BENCHMARK(BM_FrameSpriteCrowdLevel0AfterSleep)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(200);
BENCHMARK(BM_FrameNearWallAfterSleep)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(200);
BENCHMARK(BM_PixelsInColumnOrder)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_WorldPixelByPixelLevel5)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_WorldUnshadedLevel5)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_WorldLevel5)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_Menu)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_Map)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_Story)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_StepAllMonstersLevel0)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_StepTwelveProjectiles)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
