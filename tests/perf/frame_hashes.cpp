// Whole frames of fixed views must stay exactly what they were when these
// hashes were recorded: every speed-up of the renderer, the shading, the
// sprites, text and screens is checked against them. To record them again
// after an intended change of the picture, run with KRN_PRINT_FRAME_HASHES=1
// and paste the printed table.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "glintkit/glintkit_render.h"
#include "perf/views.h"

namespace {

// Hash of the screen after one more frame of the state as it stands.
uint64_t drawnHash() {
  KRN_draw();
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
  return HL_screenHash();
}

uint64_t combine(uint64_t h, uint64_t frame) { return (h ^ frame) * 1099511628211ull; }

// Lets ms milliseconds of a screen pass after switching to it.
uint64_t screenAfter(uint8_t state, uint32_t ms) {
  perfStartGame();
  KRN_setGameState(state);
  for (uint32_t t = 0; t < ms; t += KRN_MS_PER_FRAME) HL_step();
  return drawnHash();
}

// Every level's start, one frame each.
uint64_t levelStarts() {
  uint64_t h = 0;
  for (int level = 0; level < KRN_NUMBER_OF_LEVELS; ++level) {
    perfStartGame(level);
    h = combine(h, drawnHash());
  }
  return h;
}

// Half a minute of scripted play in level 5: walking, turning, strafing,
// looking up and down with the shear, shooting, opening the first door and
// switching weapons, with the frame of every fourth step hashed.
uint64_t scriptedPlay() {
  perfStartGame(-1, -1, -1, 0, 1);
  uint64_t h = 0;
  for (int step = 0; step < 1800; ++step) {
    const int phase = (step / 60) % 8;
    HL_keys[KRN_KEY_UP] = phase == 0 || phase == 2 || phase == 5;
    HL_keys[KRN_KEY_LEFT] = phase == 1;
    HL_keys[KRN_KEY_RIGHT] = phase == 4;
    HL_keys[KRN_KEY_STRAFE_LEFT] = phase == 3;
    HL_keys[KRN_KEY_DOWN] = phase == 6;
    HL_keys[KRN_KEY_FIRE] = step % 90 < 20;
    HL_keys[KRN_KEY_ACTION] = step % 50 == 0;
    HL_keys[KRN_KEY_JUMP] = step % 200 == 100;
    HL_wheel = step % 300 == 150 ? 1 : 0;
    HL_mouseX = int16_t(phase == 7 ? 6 : 0);
    HL_mouseY = int16_t(step % 240 < 40 ? -3 : (step % 240 < 80 ? 3 : 0));
    HL_step();
    if (step % 4 == 0) h = combine(h, HL_screenHash());
  }
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
  return h;
}

// The shading called as a procedure rather than expanded into the renderer.
uint64_t calledPixelProcedure() {
  perfStartGame(0, 50, 36, 480);
  KRN_backgroundBlurIndex = 0;
  GLK_renderComplex<KRN_pixelFunc>(KRN_player.camera, KRN_floorHeightAt, KRN_ceilingHeightAt,
                                   KRN_texturesAt, KRN_game.rayConstraints);
  return HL_screenHash();
}

struct FrameCase {
  const char *name;
  uint64_t (*draw)();
  uint64_t expected;
};

const FrameCase kCases[] = {
    {"level 5 start",
     [] {
       perfViewLevel5Start();
       return drawnHash();
     },
     0x2d6ab4c056629fb4ull},
    {"near wall",
     [] {
       perfViewNearWall();
       return drawnHash();
     },
     0x58601c00faa95ba4ull},
    {"sprite crowd",
     [] {
       perfViewSpriteCrowd();
       return drawnHash();
     },
     0x8b26b7db7eaf935dull},
    {"boss plaza",
     [] {
       perfStartGame(0, 50, 36, 480);
       return drawnHash();
     },
     0xd1a5a15e98548ff2ull},
    {"every level's start", levelStarts, 0x64907c41424badbcull},
    {"menu", [] { return screenAfter(KRN_GAME_STATE_MENU, 500); }, 0x91e75bf03b4fbc3dull},
    {"map", [] { return screenAfter(KRN_GAME_STATE_MAP, 100); }, 0xd3c7779c24bdb4c6ull},
    {"story", [] { return screenAfter(KRN_GAME_STATE_INTRO, 3000); }, 0x79592018f6895bc5ull},
    {"win", [] { return screenAfter(KRN_GAME_STATE_WIN, 1000); }, 0xb5d0c5b2db117377ull},
    {"lose", [] { return screenAfter(KRN_GAME_STATE_LOSE, 500); }, 0x94a0c8ae269bf015ull},
    {"pixel procedure called", calledPixelProcedure, 0x9d5334831d88da54ull},
    {"scripted play", scriptedPlay, 0x06b635b36a76ab14ull},
};

}  // namespace

TEST(FrameHashes, FixedViewsDrawTheRecordedFrames) {
  const bool print = getenv("KRN_PRINT_FRAME_HASHES") != nullptr;
  for (const FrameCase &c : kCases) {
    const uint64_t h = c.draw();
    if (print) printf("    %-24s 0x%016" PRIx64 "ull\n", c.name, h);
    EXPECT_EQ(h, c.expected) << c.name;
  }
}

// The view as the frame draws it (shaded span by span and sent to the screen
// in bands) is the view the pixel procedure paints pixel by pixel, for every
// level seen from many places, directions, eye heights and shears.
TEST(FrameHashes, TheSpanShaderPaintsWhatThePixelProcedurePaints) {
  static uint16_t byProcedure[KRN_SCREEN_PIXELS];
  uint32_t seed = 20261222;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  for (int level = 0; level < KRN_NUMBER_OF_LEVELS; ++level) {
    perfStartGame(level, -1, -1, 0, 2);
    for (int view = 0; view < 12; ++view) {
      GLK_Camera &camera = KRN_player.camera;
      camera.position = {GLK_Unit(next(64 * 1024)), GLK_Unit(next(64 * 1024))};
      camera.direction = GLK_Unit(next(1024));
      camera.height = GLK_Unit(next(9000)) - 500;
      camera.shear = int16_t(int32_t(next(1201)) - 600);
      KRN_game.backgroundScroll = uint16_t(next(4800));
      KRN_game.frameTime += next(5000);          // moving floors and ceilings elsewhere
      for (uint16_t &p : HL_screen) p = 0x1234;  // the rows below the view stay so in both
      KRN_backgroundBlurIndex = 0;
      GLK_renderComplex<KRN_pixelFunc>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt,
                                       KRN_texturesAt, KRN_game.rayConstraints);
      memcpy(byProcedure, HL_screen, sizeof(byProcedure));
      const uint8_t blurAfter = KRN_backgroundBlurIndex;
      for (uint16_t &p : HL_screen) p = 0x1234;
      KRN_backgroundBlurIndex = 0;
      KRN_renderWorld();
      ASSERT_EQ(memcmp(byProcedure, HL_screen, sizeof(byProcedure)), 0)
          << "level " << level << " view " << view;
      ASSERT_EQ(KRN_backgroundBlurIndex, blurAfter) << "level " << level << " view " << view;
    }
  }
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}
