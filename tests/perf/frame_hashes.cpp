// Whole frames guard the pixels, in two tables.
//
// The renderer's: views of a small level built here, with wall textures and a
// sprite made here, so that no change of the shipped pictures, levels or
// texts moves them. A change to the renderer, the shading or the sprites
// must keep them; KRN_PRINT_FRAME_HASHES=1 prints them for the rare change
// of the picture that is meant.
//
// The shipped content's: views and screens of the real levels with their
// pictures and texts, one hash for every frame a case draws, kept in
// content_frame_hashes.inc. After an intended change of content,
// KRN_RECORD_FRAME_HASHES=1 ./test_perf_frame_hashes (or the build target
// record-frame-hashes) writes that file again.
//
// A frame that differs from its recorded hash is written as a PNG into
// frame_hash_mismatches/ in the build directory, named after its case and
// its frame number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/image.h"
#include "glintkit/glintkit_render.h"
#include "perf/views.h"
#include "shared/level_builder.h"

namespace {

// ---- Frames and their hashes ---------------------------------------------------

// The frames the case being drawn has finished, and the first one that
// differs from what was recorded for it.
struct DrawnFrames {
  const char *name;
  const std::vector<uint64_t> *expected;  // null: nothing to compare with
  std::vector<uint64_t> hashes;
  size_t firstDiffering = SIZE_MAX;
  std::string png;  // where that frame was written
};
DrawnFrames *drawing = nullptr;

// The screen as a PNG in frame_hash_mismatches/, named "<case>-frame<N>.png"
// with the case's name made file-friendly.
std::string writeMismatchPng(const char *name, size_t frame) {
  const std::string dir = std::string(KRN_FRAME_HASH_OUTPUT_DIR) + "/frame_hash_mismatches";
  mkdir(dir.c_str(), 0777);
  std::string file;
  for (const char *c = name; *c; ++c)
    file += (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') ? *c : '_';
  const std::string path = dir + "/" + file + "-frame" + std::to_string(frame) + ".png";
  return HL_writePNG(path.c_str()) ? path : "(could not write " + path + ")";
}

// The screen holds a finished frame of the case being drawn.
void frameDone() {
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
  DrawnFrames &d = *drawing;
  const uint64_t h = HL_screenHash();
  const size_t k = d.hashes.size();
  d.hashes.push_back(h);
  if (d.expected != nullptr && d.firstDiffering == SIZE_MAX &&
      (k >= d.expected->size() || (*d.expected)[k] != h)) {
    d.firstDiffering = k;
    d.png = writeMismatchPng(d.name, k);
  }
}

// Draws one case and compares its frames with the expected ones.
DrawnFrames drawCase(const char *name, void (*draw)(), const std::vector<uint64_t> *expected) {
  DrawnFrames d{name, expected, {}};
  drawing = &d;
  draw();
  drawing = nullptr;
  if (expected != nullptr && d.firstDiffering == SIZE_MAX && d.hashes.size() < expected->size())
    d.firstDiffering = d.hashes.size();  // fewer frames than were recorded
  return d;
}

bool matches(const DrawnFrames &d) { return d.firstDiffering == SIZE_MAX; }

std::string hex(uint64_t h) {
  char s[24];
  snprintf(s, sizeof(s), "0x%016" PRIx64 "ull", h);
  return s;
}

// What went wrong with a case whose frames differ, and what to look at.
std::string mismatchReport(const DrawnFrames &d) {
  const size_t k = d.firstDiffering;
  std::string r = "'";
  r += d.name;
  r += "': ";
  if (k < d.hashes.size() && k < d.expected->size())
    r += "frame " + std::to_string(k) + " drew " + hex(d.hashes[k]) + " where " +
         hex((*d.expected)[k]) + " was recorded; the frame is in " + d.png;
  else
    r += std::to_string(d.hashes.size()) + " frames drawn, " + std::to_string(d.expected->size()) +
         " recorded";
  return r;
}

// ---- The renderer's views ---------------------------------------------------

// Seven wall textures of this test's own: each a ramp of 16 colours (shades
// 3 to 6 of four colour groups, so never the transparent index) over a
// pattern that changes along both axes, so that a texel taken from a wrong
// column or row shows.
struct FixtureImages {
  uint8_t walls[7][KRN_IMAGE_SIZE];
  uint8_t sprite[KRN_IMAGE_SIZE];  // a ring on a transparent ground
};

void setPixel(uint8_t *image, int x, int y, uint8_t entry) {
  const int n = x * KRN_TEXTURE_SIZE + y;
  image[16 + n / 2] |= n % 2 == 0 ? uint8_t(entry << 4) : entry;
}

const FixtureImages &fixtureImages() {
  static const FixtureImages images = [] {
    FixtureImages f{};
    for (int k = 0; k < 7; ++k) {
      for (int j = 0; j < 16; ++j)
        f.walls[k][j] = uint8_t(((k * 4 + 1 + j / 4) % 32) * 8 + 3 + j % 4);
      for (int x = 0; x < KRN_TEXTURE_SIZE; ++x)
        for (int y = 0; y < KRN_TEXTURE_SIZE; ++y)
          setPixel(f.walls[k], x, y, uint8_t((x / 4 + (y / 4) * 3 + ((x ^ y) & 1) + k) & 15));
    }
    f.sprite[0] = KRN_TRANSPARENT_COLOR;
    for (int j = 1; j < 16; ++j) f.sprite[j] = uint8_t(8 * (8 + j) + 3);
    for (int x = 0; x < KRN_TEXTURE_SIZE; ++x)
      for (int y = 0; y < KRN_TEXTURE_SIZE; ++y) {
        const int r2 = (x - 16) * (x - 16) + (y - 16) * (y - 16);
        setPixel(f.sprite, x, y, r2 > 60 && r2 < 200 ? uint8_t(1 + (x + 2 * y) % 15) : 0);
      }
    return f;
  }();
  return images;
}

// Tiles of the fixture room. The ground is a step up from the lowest floor,
// so that a pit can go below it; every square has a ceiling, so no sky shows.
enum : uint8_t { F_GROUND, F_WALL, F_STEP, F_PILLAR, F_LOW_CEILING, F_PIT, F_SQUEEZER };

// A room of 16 x 16 squares inside walls that reach every ceiling: a step up,
// pillars, a pit, a stretch of low ceiling and a squeezer, their faces in all
// seven textures, all within a few squares of the views so the fog leaves
// them readable.
const KRN_Level &fixtureRoom() {
  static KRN_Level room = [] {
    KRN_Level l;
    buildLevel(&l, KRN_makeTileDefinition(2, 0, 12, 1), 0, 22, 28);
    l.tileDictionary[F_WALL] = KRN_makeTileDefinition(31, 2, 0, 2);
    l.tileDictionary[F_STEP] = KRN_makeTileDefinition(4, 3, 10, 4);
    l.tileDictionary[F_PILLAR] = KRN_makeTileDefinition(14, 5, 0, 5);
    l.tileDictionary[F_LOW_CEILING] = KRN_makeTileDefinition(2, 6, 5, 0);
    l.tileDictionary[F_PIT] = KRN_makeTileDefinition(0, 4, 14, 3);
    l.tileDictionary[F_SQUEEZER] = KRN_makeTileDefinition(2, 1, 9, 6);
    for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y)
      for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x)
        if (x < 20 || x > 35 || y < 20 || y > 35) buildSquare(&l, x, y, F_WALL);
    for (uint8_t y = 24; y <= 32; ++y) buildSquare(&l, 25, y, F_STEP);
    for (uint8_t y = 26; y <= 30; ++y) buildSquare(&l, 26, y, F_STEP);
    buildSquare(&l, 28, 26, F_PILLAR);
    buildSquare(&l, 28, 31, F_PILLAR);
    buildSquare(&l, 31, 28, F_PILLAR);
    for (uint8_t x = 29; x <= 33; ++x)
      for (uint8_t y = 21; y <= 24; ++y) buildSquare(&l, x, y, F_LOW_CEILING);
    for (uint8_t y = 32; y <= 34; ++y) buildSquare(&l, 26, y, F_PIT);
    for (uint8_t x = 30; x <= 32; ++x)
      for (uint8_t y = 31; y <= 33; ++y)
        buildSquare(&l, x, y, F_SQUEEZER, KRN_TILE_PROPERTY_SQUEEZER);
    l.floorColor = 55;
    l.ceilingColor = 101;
    return l;
  }();
  return room;
}

// The core with the fixture room set up and its textures in place of the
// shipped ones, the eye at (x, y) in squares, looking along angle.
void startInFixtureRoom(double x, double y, GLK_Unit angle, GLK_Unit height, int16_t shear,
                        uint32_t ms = 0) {
  HL_reset();
  testing::internal::CaptureStdout();
  KRN_init();
  KRN_setAndInitLevel(&fixtureRoom());
  testing::internal::GetCapturedStdout();
  for (uint8_t i = 0; i < 7; ++i) KRN_currentLevel.textures[i] = fixtureImages().walls[i];
  KRN_game.frameTime = KRN_currentLevel.timeStart + ms;
  GLK_Camera &camera = KRN_player.camera;
  camera.position = {GLK_Unit(x * 1024), GLK_Unit(y * 1024)};
  camera.direction = angle;
  camera.height = height;
  camera.shear = shear;
}

// The view as the frame draws it, on a screen cleared to one value.
void drawFixtureView() {
  for (uint16_t &p : HL_screen) p = 0x1234;
  KRN_backgroundBlurIndex = 0;
  KRN_renderWorld();
}

struct RendererView {
  const char *name;
  double x, y;
  GLK_Unit angle, height;
  int16_t shear;
  uint32_t ms;  // since the room was set up: where the squeezer stands
  uint64_t expected;
};

const RendererView kRendererViews[] = {
    // name, eye x and y in squares, angle, eye height, shear, ms, expected hash
    {"steps and pillars", 22.5, 28.5, 0, 1312, 0, 0, 0x909e899440f599f3ull},
    {"looking up", 22.5, 28.5, 60, 1312, 250, 0, 0x9c8a75286f7d69acull},
    {"looking down", 22.5, 28.5, 940, 1312, -250, 0, 0x957c1d05415655f2ull},
    {"at the wall", 20.3, 26.7, 512, 1312, 0, 0, 0x40cd49bba30877a7ull},
    {"from above", 21.5, 33.5, 110, 3300, -120, 0, 0x182cd0ce2e454399ull},
    {"under low ceiling", 31.5, 22.5, 700, 1312, 40, 0, 0x74e9d3a0f72a9450ull},
    {"squeezer part down", 27.5, 32.5, 30, 1312, 0, 1700, 0x58e736cfec7bb5a2ull},
};

// The fixture's ring as sprites over the first view: three overlapping, the
// nearest drawn last, so that each hides the farther ones only where it has
// pixels, and a fourth cut off by the screen's corner.
void drawFixtureSprites() {
  memset(KRN_game.zBuffer, 255, sizeof(KRN_game.zBuffer));
  const uint8_t *ring = fixtureImages().sprite;
  KRN_drawScaledSprite(ring, 500, 250, 90, 3, 9000);
  KRN_drawScaledSprite(ring, 420, 270, 200, 1, 4000);
  KRN_drawScaledSprite(ring, 330, 300, 420, 0, 1500);
  KRN_drawScaledSprite(ring, 795, 590, 120, 0, 1000);
}

constexpr uint64_t kSpritesExpected = 0xff851a4af465a573ull;

// ---- The shipped content's views --------------------------------------------

void drawFrame() {
  KRN_draw();
  frameDone();
}

// Lets ms milliseconds of a screen pass after switching to it.
void screenAfter(uint8_t state, uint32_t ms) {
  perfStartGame();
  KRN_setGameState(state);
  for (uint32_t t = 0; t < ms; t += KRN_MS_PER_FRAME) HL_step();
  drawFrame();
}

// Every level's start, one frame each.
void levelStarts() {
  for (int level = 0; level < KRN_NUMBER_OF_LEVELS; ++level) {
    perfStartGame(level);
    drawFrame();
  }
}

// Half a minute of scripted play in level 5: walking, turning, strafing,
// looking up and down with the shear, shooting, opening the first door and
// switching weapons, with the frame of every fourth step hashed.
void scriptedPlay() {
  perfStartGame(-1, -1, -1, 0, 1);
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
    if (step % 4 == 0) frameDone();
  }
}

// The shading called as a procedure rather than expanded into the renderer.
void calledPixelProcedure() {
  perfStartGame(0, 50, 36, 480);
  KRN_backgroundBlurIndex = 0;
  GLK_renderComplex<KRN_pixelFunc>(KRN_player.camera, KRN_floorHeightAt, KRN_ceilingHeightAt,
                                   KRN_texturesAt, KRN_game.rayConstraints);
  frameDone();
}

struct ContentCase {
  const char *name;
  void (*draw)();
};

const ContentCase kContentCases[] = {
    {"level 5 start",
     [] {
       perfViewLevel5Start();
       drawFrame();
     }},
    {"near wall",
     [] {
       perfViewNearWall();
       drawFrame();
     }},
    {"sprite crowd",
     [] {
       perfViewSpriteCrowd();
       drawFrame();
     }},
    {"boss plaza",
     [] {
       perfStartGame(0, 50, 36, 480);
       drawFrame();
     }},
    {"every level's start", levelStarts},
    {"menu", [] { screenAfter(KRN_GAME_STATE_MENU, 500); }},
    {"map", [] { screenAfter(KRN_GAME_STATE_MAP, 100); }},
    {"story", [] { screenAfter(KRN_GAME_STATE_INTRO, 3000); }},
    {"win", [] { screenAfter(KRN_GAME_STATE_WIN, 1000); }},
    {"lose", [] { screenAfter(KRN_GAME_STATE_LOSE, 500); }},
    {"pixel procedure called", calledPixelProcedure},
    {"scripted play", scriptedPlay},
};

// The recorded frames of the shipped content, by case.
struct RecordedFrames {
  const char *name;
  std::vector<uint64_t> frames;
};
const RecordedFrames kRecordedContent[] = {
#include "perf/content_frame_hashes.inc"
};

const std::vector<uint64_t> *recordedFrames(const char *name) {
  for (const RecordedFrames &r : kRecordedContent)
    if (strcmp(r.name, name) == 0) return &r.frames;
  return nullptr;
}

// The table file for the frames drawn, four hashes a line.
std::string contentTable(const std::vector<DrawnFrames> &cases) {
  std::string t =
      "// The shipped content's frame hashes: for each case of frame_hashes.cpp, the\n"
      "// hash of every frame it draws, in order. Written by\n"
      "//   KRN_RECORD_FRAME_HASHES=1 ./test_perf_frame_hashes\n"
      "// (docs/CONTRIBUTING.md, \"Frame hashes\"); not edited by hand.\n";
  for (const DrawnFrames &d : cases) {
    t += "{\"" + std::string(d.name) + "\",\n {";
    for (size_t i = 0; i < d.hashes.size(); ++i) {
      if (i > 0) t += i % 4 == 0 ? ",\n  " : ", ";
      t += hex(d.hashes[i]);
    }
    t += "}},\n";
  }
  return t;
}

// Whether the view as the frame draws it (shaded span by span and sent to
// the screen in bands) paints exactly what the pixel procedure paints pixel
// by pixel, the sky's jitter included.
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

}  // namespace

// The renderer, the shading and the sprite scaler draw the fixture room's
// views as recorded, and the span shader paints them as the pixel procedure.
TEST(FrameHashes, TheRendererDrawsTheFixtureViewsAsRecorded) {
  const bool print = getenv("KRN_PRINT_FRAME_HASHES") != nullptr;
  for (const RendererView &v : kRendererViews) {
    startInFixtureRoom(v.x, v.y, v.angle, v.height, v.shear, v.ms);
    EXPECT_TRUE(spansPaintAsTheProcedure()) << v.name;
    const std::vector<uint64_t> expected = {v.expected};
    const DrawnFrames d = drawCase(
        v.name,
        [] {
          drawFixtureView();
          frameDone();
        },
        &expected);
    if (print) printf("    %-22s %s\n", v.name, hex(d.hashes[0]).c_str());
    EXPECT_TRUE(matches(d)) << mismatchReport(d);
  }
  const RendererView &first = kRendererViews[0];
  startInFixtureRoom(first.x, first.y, first.angle, first.height, first.shear);
  const std::vector<uint64_t> expected = {kSpritesExpected};
  const DrawnFrames d = drawCase(
      "sprites",
      [] {
        drawFixtureView();
        drawFixtureSprites();
        frameDone();
      },
      &expected);
  if (print) printf("    %-22s %s\n", "sprites", hex(d.hashes[0]).c_str());
  EXPECT_TRUE(matches(d)) << mismatchReport(d);
}

// The shipped levels, pictures, font and texts draw the recorded frames. With
// KRN_RECORD_FRAME_HASHES set, the frames drawn are written to the table file
// instead.
TEST(FrameHashes, TheShippedContentDrawsTheRecordedFrames) {
  const bool record = getenv("KRN_RECORD_FRAME_HASHES") != nullptr;
  std::vector<DrawnFrames> drawn;
  for (const ContentCase &c : kContentCases) {
    const std::vector<uint64_t> *expected = recordedFrames(c.name);
    drawn.push_back(drawCase(c.name, c.draw, record ? nullptr : expected));
    if (record) continue;
    if (expected == nullptr) {
      ADD_FAILURE() << "'" << c.name
                    << "' has no recorded frames: record them (docs/CONTRIBUTING.md)";
      continue;
    }
    EXPECT_TRUE(matches(drawn.back())) << mismatchReport(drawn.back());
  }
  if (!record) return;
  FILE *f = fopen(KRN_CONTENT_FRAME_HASHES_FILE, "w");
  ASSERT_NE(f, nullptr) << "cannot write " << KRN_CONTENT_FRAME_HASHES_FILE;
  const std::string table = contentTable(drawn);
  fputs(table.c_str(), f);
  fclose(f);
  size_t frames = 0;
  for (const DrawnFrames &d : drawn) frames += d.hashes.size();
  printf("recorded %zu frames of %zu cases in %s\n", frames, drawn.size(),
         KRN_CONTENT_FRAME_HASHES_FILE);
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
