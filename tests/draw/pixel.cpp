// Shading of world pixels: textures, shadow, fog and dither, door faces and
// the jittered sky.
#include <cstring>

#include "content/level_format.h"
#include "draw/draw_helpers.h"
#include "game/draw.h"
#include "game/game.h"
#include "game/level_records.h"

namespace {

const TestImage kWall60 = solidImage(60);  // shade 4 of group 7
const TestImage kWall56 = solidImage(56);  // shade 0 of group 7
const uint8_t kHalfColors[16] = {KRN_TRANSPARENT_COLOR, 100};
const TestImage kWindow = makeImage(kHalfColors, [](int x, int) { return x < 16 ? 0 : 1; });
KRN_Level gLevel;

struct PixelTest : ::testing::Test {
  void SetUp() override {
    markScreen();
    memset(&gLevel, 0, sizeof(gLevel));
    gLevel.doorTextureIndex = 7;
    KRN_currentLevel.levelPointer = &gLevel;
    KRN_currentLevel.textures[0] = kWall60.bytes;
    KRN_currentLevel.textures[1] = kWall56.bytes;
    KRN_currentLevel.textures[2] = kWindow.bytes;
    for (int i = 3; i < 7; ++i) KRN_currentLevel.textures[i] = kWall60.bytes;
    KRN_currentLevel.floorColor = 44;
    KRN_currentLevel.ceilingColor = 30;
    KRN_currentLevel.backgroundImage = 1;
    KRN_fillBackgroundScaleMap();
    KRN_game.backgroundScroll = 0;
    KRN_backgroundBlurIndex = 0;
  }
};

GLK_PixelInfo floorPixel(int x, int y, GLK_Unit depth) {
  GLK_PixelInfo p{};
  p.position = {x, y};
  p.isFloor = 1;
  p.depth = depth;
  return p;
}

GLK_PixelInfo facePixel(int x, int y, GLK_Unit depth, uint8_t direction, GLK_Unit type,
                        GLK_Unit u = 0, GLK_Unit v = 0) {
  GLK_PixelInfo p{};
  p.position = {x, y};
  p.isWall = 1;
  p.isFloor = 1;
  p.depth = depth;
  p.hit.direction = direction;
  p.hit.type = type;
  p.texCoords = {u, v};
  return p;
}

// Draws one pixel and returns whether it shows this palette index.
bool shows(GLK_PixelInfo p, uint8_t index) {
  KRN_pixelFunc(&p);
  return hasColor(p.position.x, p.position.y, index);
}

// The sky colour at (x, y) for column and row offsets.
uint8_t skyColor(int x, int y, int du, int dv) {
  const uint8_t u =
      uint8_t(KRN_game.backgroundScaleMap[(x + du + KRN_game.backgroundScroll) % 600]);
  const uint8_t v = uint8_t(KRN_game.backgroundScaleMap[(y + dv) % 600]);
  return KRN_getTexel(KRN_backgroundImages[KRN_currentLevel.backgroundImage], u, v);
}

}  // namespace

TEST_F(PixelTest, FaceShadowByDirectionCode) {
  EXPECT_TRUE(shows(facePixel(10, 10, 0, 0, 0), 60));
  EXPECT_TRUE(shows(facePixel(11, 10, 0, 1, 0), 60));
  EXPECT_TRUE(shows(facePixel(12, 10, 0, 2, 0), 59));
  EXPECT_TRUE(shows(facePixel(13, 10, 0, 3, 0), 59));
  // Shade 0 of a group darkened once is black, not the group's darkest shade.
  EXPECT_TRUE(shows(facePixel(14, 10, 0, 0, 1), 56));
  EXPECT_TRUE(shows(facePixel(15, 10, 0, 2, 1), 0));
}

TEST_F(PixelTest, FogInWholeShadesWithTheDither) {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      // Depth 2048: one shade everywhere.
      EXPECT_TRUE(shows(floorPixel(x, y, 2048), 43)) << x << "," << y;
      // Depth 2304: pattern 1 adds a shade at x = 1 (mod 4) of odd rows.
      EXPECT_TRUE(shows(floorPixel(x + 8, y, 2304), (x == 1 && y == 1) ? 42 : 43)) << x << "," << y;
      // The shadow comes on top of the fog.
      EXPECT_TRUE(shows(facePixel(x + 16, y, 2048, 2, 0), 58)) << x << "," << y;
    }
  EXPECT_TRUE(shows(floorPixel(20, 3, 255), 44));
  EXPECT_TRUE(shows(floorPixel(21, 3, 256 * 7), 43));  // pattern 7 at x 1 of an odd row
  EXPECT_TRUE(shows(floorPixel(24, 2, 256 * 7), 43));  // and at x 0 of an even row
  EXPECT_TRUE(shows(floorPixel(24, 3, 256 * 7), 44));  // but not at x 0 of an odd one
}

TEST_F(PixelTest, BlackFrom16384AndSkyBeyondOnTheHorizon) {
  for (GLK_Unit depth : {16384, 20000, 65535, 70000, 1 << 20}) {
    EXPECT_TRUE(shows(floorPixel(30, 30, depth), 0)) << depth;
    EXPECT_TRUE(shows(facePixel(31, 30, depth, 0, 0), 0)) << depth;
  }
  GLK_PixelInfo horizon = floorPixel(40, 30, 16384);
  horizon.isHorizon = 1;
  EXPECT_TRUE(shows(horizon, 0));  // exactly 16384 is still fog
  horizon.depth = 16385;
  EXPECT_TRUE(shows(horizon, skyColor(40, 30, 0, 16)));
}

TEST_F(PixelTest, TransparentTexelsColoursAndTexturesShowTheSky) {
  // The window texture: transparent left half, opaque right half.
  EXPECT_TRUE(shows(facePixel(50, 50, 0, 0, 2, 0), skyColor(50, 50, 0, 16)));
  EXPECT_TRUE(shows(facePixel(51, 50, 0, 0, 2, 600), 100));
  // Texture code 7 on a floor face and on a ceiling face.
  EXPECT_TRUE(shows(facePixel(52, 50, 0, 0, 7), skyColor(52, 50, 16, 7)));
  GLK_PixelInfo ceilingFace = facePixel(53, 50, 0, 0, 7 << 3);
  ceilingFace.isFloor = 0;
  EXPECT_TRUE(shows(ceilingFace, skyColor(53, 50, 7, 17)));
  // A floor colour of 175 is sky too.
  KRN_currentLevel.floorColor = KRN_TRANSPARENT_COLOR;
  EXPECT_TRUE(shows(floorPixel(54, 50, 0), skyColor(54, 50, 17, 1)));
}

TEST_F(PixelTest, OpenCeilingsShowTheSky) {
  GLK_PixelInfo ceiling{};
  ceiling.position = {60, 60};
  ceiling.height = 15871;
  EXPECT_TRUE(shows(ceiling, 30));
  ceiling.position.x = 61;
  ceiling.height = 15872;
  EXPECT_TRUE(shows(ceiling, skyColor(61, 60, 0, 16)));
}

TEST_F(PixelTest, CeilingTextureAndSqueezerOffset) {
  // Texture 0 on the floor bits, texture 2 (the window) on the ceiling bits.
  GLK_PixelInfo face = facePixel(70, 70, 0, 0, 2 << 3, 600);
  face.isFloor = 0;
  EXPECT_TRUE(shows(face, 100));
  // A squeezer adds the face's wall height to v: a texture striped by rows shows it.
  const uint8_t colors[16] = {60, 100};
  const TestImage rows = makeImage(colors, [](int, int y) { return y == 2 ? 1 : 0; });
  KRN_currentLevel.textures[3] = rows.bytes;
  GLK_PixelInfo squeezer = facePixel(71, 70, 0, 0, 3 | KRN_TILE_PROPERTY_SQUEEZER, 0, 0);
  squeezer.wallHeight = 64;
  EXPECT_TRUE(shows(squeezer, 100));
  squeezer.position.x = 72;
  squeezer.hit.type = 3;  // the same without the squeezer property
  EXPECT_TRUE(shows(squeezer, 60));
  // And on a ceiling face, with the striped texture on the ceiling bits.
  GLK_PixelInfo ceilingSqueezer = facePixel(73, 70, 0, 0, 3 << 3 | KRN_TILE_PROPERTY_SQUEEZER);
  ceilingSqueezer.isFloor = 0;
  ceilingSqueezer.wallHeight = 64;
  EXPECT_TRUE(shows(ceilingSqueezer, 100));
  ceilingSqueezer.position.x = 74;
  ceilingSqueezer.hit.type = 3 << 3;
  EXPECT_TRUE(shows(ceilingSqueezer, 60));
}

TEST_F(PixelTest, DoorTextureOnTheUpper1024UnitsOfDoorFaces) {
  const uint8_t *door = KRN_wallTextures[gLevel.doorTextureIndex];
  const GLK_Unit type = 1 | KRN_TILE_PROPERTY_DOOR;  // floor texture 1 below the door part
  for (GLK_Unit v : {0, 500, 1024}) {
    const uint8_t expected = KRN_getTexel(door, 300 / 32, uint8_t(v / 32));
    EXPECT_TRUE(shows(facePixel(80, 80, 0, 0, type, 300, v), expected)) << v;
  }
  EXPECT_TRUE(shows(facePixel(81, 80, 0, 0, type, 300, 1025), 56));
  // Ceiling faces of door squares never show the door.
  GLK_PixelInfo ceilingFace = facePixel(82, 80, 0, 0, type, 300, 10);
  ceilingFace.isFloor = 0;
  EXPECT_TRUE(shows(ceilingFace, 60));
}

TEST_F(PixelTest, SkyJitterCyclesInSevenAndRestarts) {
  const int offsets[8][2] = {{0, 16}, {16, 7}, {7, 17}, {17, 1}, {1, 4}, {4, 15}, {15, 9}, {0, 16}};
  for (int k = 0; k < 8; ++k) {
    GLK_PixelInfo sky = floorPixel(100 + k, 200, 20000);
    sky.isHorizon = 1;
    EXPECT_TRUE(shows(sky, skyColor(100 + k, 200, offsets[k][0], offsets[k][1])))
        << "sky pixel " << k;
  }
  EXPECT_EQ(KRN_backgroundBlurIndex, 1);
  // Fogged pixels do not advance the cycle.
  shows(floorPixel(0, 0, 0), 44);
  EXPECT_EQ(KRN_backgroundBlurIndex, 1);
}

TEST_F(PixelTest, SkyRepeatsEvery600Columns) {
  const auto drawRow = [](uint16_t scroll) {
    markScreen();
    KRN_game.backgroundScroll = scroll;
    KRN_backgroundBlurIndex = 0;
    for (int x = 0; x < 800; ++x) {
      GLK_PixelInfo sky = floorPixel(x, 150, 20000);
      sky.isHorizon = 1;
      KRN_pixelFunc(&sky);
    }
    return HL_screenHash();
  };
  EXPECT_EQ(drawRow(0), drawRow(600));
  EXPECT_EQ(drawRow(65000), drawRow(65000 % 600));
  EXPECT_NE(drawRow(0), drawRow(9));
}

TEST_F(PixelTest, LeavesTheRecordUnchanged) {
  GLK_PixelInfo cases[] = {facePixel(1, 1, 3000, 3, 2 | KRN_TILE_PROPERTY_SQUEEZER, 700, 900),
                           facePixel(2, 1, 0, 1, 5 | KRN_TILE_PROPERTY_DOOR, 10, 20),
                           floorPixel(3, 1, 20000)};
  cases[2].isHorizon = 1;
  for (GLK_PixelInfo &p : cases) {
    GLK_PixelInfo before;
    memcpy(&before, &p, sizeof(p));
    KRN_pixelFunc(&p);
    EXPECT_EQ(memcmp(&before, &p, sizeof(p)), 0);
  }
}

TEST(Shading, TablesAndFogOfSprites) {
  KRN_fillBackgroundScaleMap();
  const int scaleCases[][2] = {{0, 0},    {18, 0},   {19, 1},   {37, 1},  {38, 2},
                               {300, 16}, {591, 31}, {592, 31}, {599, 31}};
  for (const auto &k : scaleCases) EXPECT_EQ(KRN_game.backgroundScaleMap[k[0]], k[1]) << k[0];
  const int fogCases[][2] = {{1, 0}, {2047, 0}, {2048, 1}, {16384, 8}, {32767, 15}};
  for (const auto &k : fogCases) EXPECT_EQ(KRN_fogValueDiminish(k[0]), k[1]) << k[0];
  for (int k = 0; k < 9; ++k) {
    int ones = 0;
    for (int i = 0; i < 8; ++i) ones += KRN_ditheringPatterns[k * 8 + i];
    EXPECT_EQ(ones, k) << "pattern " << k;
  }
}
