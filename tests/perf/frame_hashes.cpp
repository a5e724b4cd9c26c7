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
#include "shared/level_builder.h"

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

// Whether the frame's shading of the view (span by span, sent to the screen
// in bands) paints exactly what the pixel procedure paints pixel by pixel,
// the sky's jitter included.
bool spansPaintAsTheProcedure() {
  static uint16_t byProcedure[KRN_SCREEN_PIXELS];
  const GLK_Camera &camera = KRN_player.camera;
  for (uint16_t &p : HL_screen) p = 0x1234;  // the rows below the view stay so in both
  KRN_backgroundBlurIndex = 0;
  GLK_renderComplex<KRN_pixelFunc>(camera, KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_texturesAt,
                                   KRN_game.rayConstraints);
  memcpy(byProcedure, HL_screen, sizeof(byProcedure));
  const uint8_t blurAfter = KRN_backgroundBlurIndex;
  for (uint16_t &p : HL_screen) p = 0x1234;
  KRN_backgroundBlurIndex = 0;
  KRN_renderWorld();
  return memcmp(byProcedure, HL_screen, sizeof(byProcedure)) == 0 &&
         KRN_backgroundBlurIndex == blurAfter;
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
     0xbe1088b2bf4a83f6ull},
    {"near wall",
     [] {
       perfViewNearWall();
       return drawnHash();
     },
     0x1183ae3f4c60228bull},
    {"sprite crowd",
     [] {
       perfViewSpriteCrowd();
       return drawnHash();
     },
     0x565d442d9fc377b4ull},
    {"boss plaza",
     [] {
       perfStartGame(0, 50, 36, 480);
       return drawnHash();
     },
     0x393f3de425a772a8ull},
    {"every level's start", levelStarts, 0x81f32a134fe582c5ull},
    {"menu", [] { return screenAfter(KRN_GAME_STATE_MENU, 500); }, 0xbed485e02eb1ee21ull},
    {"map", [] { return screenAfter(KRN_GAME_STATE_MAP, 100); }, 0x60300ae0e54e4a4bull},
    {"story", [] { return screenAfter(KRN_GAME_STATE_INTRO, 3000); }, 0x79592018f6895bc5ull},
    {"win", [] { return screenAfter(KRN_GAME_STATE_WIN, 1000); }, 0xb0e0dc45fb26c904ull},
    {"lose", [] { return screenAfter(KRN_GAME_STATE_LOSE, 500); }, 0xb2275279e2df1888ull},
    {"pixel procedure called", calledPixelProcedure, 0xe97e684bcd909a32ull},
    {"scripted play", scriptedPlay, 0xe2cd61143a626ca6ull},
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
      KRN_game.frameTime += next(5000);  // moving floors and ceilings elsewhere
      ASSERT_TRUE(spansPaintAsTheProcedure()) << "level " << level << " view " << view;
    }
  }
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

// Squeezers whose ceilings stand at heights that are not whole squares, so
// that their ceiling faces start their textures part of the way down.
TEST(FrameHashes, TheSpanShaderPaintsSqueezerFacesAsThePixelProcedure) {
  static KRN_Level room;
  buildLevel(&room, KRN_makeTileDefinition(0, 1, 12, 2), 0, 32, 32);
  room.tileDictionary[1] = KRN_makeTileDefinition(0, 3, 10, 4);  // ceiling moves over 0 ... 2560
  for (uint8_t y = 28; y <= 36; ++y) {
    buildSquare(&room, 36, y, 1, KRN_TILE_PROPERTY_SQUEEZER);
    buildSquare(&room, 28, y, 1, KRN_TILE_PROPERTY_SQUEEZER);
  }
  room.floorColor = 20;
  room.ceilingColor = 30;
  HL_reset();
  KRN_init();
  testing::internal::CaptureStdout();
  KRN_setAndInitLevel(&room);
  testing::internal::GetCapturedStdout();
  GLK_Camera &camera = KRN_player.camera;
  camera.position = {32 * 1024 + 512, 32 * 1024 + 512};
  camera.height = 800;
  int oddCeilings = 0;
  for (uint32_t time : {300u, 700u, 1100u, 2900u}) {
    KRN_game.frameTime = KRN_currentLevel.timeStart + time;
    const GLK_Unit ceiling = KRN_ceilingHeightAt(36, 32);
    if (ceiling % 1024 != 0) ++oddCeilings;
    for (GLK_Unit direction : {0, 40, 980, 512, 470}) {
      for (int16_t shear : {int16_t(0), int16_t(300)}) {
        camera.direction = direction;
        camera.shear = shear;
        ASSERT_TRUE(spansPaintAsTheProcedure())
            << "time " << time << " ceiling " << ceiling << " direction " << direction;
      }
    }
  }
  EXPECT_GT(oddCeilings, 0);
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}
