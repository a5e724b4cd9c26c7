// The menu, the map, the story text, the "level done" banner and the prompt
// after death.
#include <cstring>
#include <string>

#include "content/story.h"
#include "content/texts.h"
#include "draw/draw_helpers.h"
#include "draw/room_fixture.h"
#include "game/draw.h"
#include "game/play.h"

namespace {

// The screen after the given drawing on a marked screen.
template <typename Fn>
uint64_t hashOf(Fn drawing) {
  markScreen();
  drawing();
  return HL_screenHash();
}

// Whether text drawn alone at (x, y) matches the menu screen pixel for pixel.
bool menuShows(const char *text, uint16_t x, uint16_t y, uint8_t color) {
  static uint16_t menu[480000];
  memcpy(menu, HL_screen, sizeof(menu));
  markScreen();
  KRN_drawText(text, x, y, 6, color, 0, 0);
  bool same = true;
  int compared = 0;
  for (int i = 0; i < 480000; ++i)
    if (HL_screen[i] != UNTOUCHED) {
      same = same && HL_screen[i] == menu[i];
      ++compared;
    }
  memcpy(HL_screen, menu, sizeof(menu));
  return same && compared > 0;
}

// Pixels of one palette colour in [x0, x1) x [y0, y1).
int colorCount(int x0, int y0, int x1, int y1, uint8_t index) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += hasColor(x, y, index);
  return n;
}

// Text x of a menu line.
uint16_t lineX(const char *text) { return uint16_t((800 - 30 * std::string(text).size()) / 2); }

}  // namespace

TEST(Menu, HighlightBarAndLineColours) {
  startInRoom();
  KRN_game.state = KRN_GAME_STATE_MENU;
  KRN_game.selectedMenuItem = 4;  // "sound": y 252 + 144 = 396
  markScreen();
  KRN_draw();
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 480000);
  for (int x : {160, 300, 639}) {
    EXPECT_TRUE(hasColor(x, 390, 2)) << x;
    EXPECT_TRUE(hasColor(x, 419, 2)) << x;
  }
  EXPECT_TRUE(hasColor(159, 400, 0));
  EXPECT_TRUE(hasColor(640, 400, 0));
  EXPECT_TRUE(hasColor(300, 389, 0));
  EXPECT_TRUE(hasColor(300, 420, 0));
  EXPECT_TRUE(menuShows("sound", lineX("sound"), 396, 7));
  EXPECT_TRUE(menuShows("continue", lineX("continue"), 252, 23));
  EXPECT_TRUE(menuShows("exit", lineX("exit"), 252 + 6 * 36, 23));
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

TEST(Menu, ValuesAndTheBlinkOfTheHighlightedOne) {
  startInRoom();
  KRN_game.state = KRN_GAME_STATE_MENU;
  KRN_game.selectedLevel = 6;
  const uint16_t playValueX = uint16_t(lineX("play level") + 30 * 11);
  const uint16_t soundValueX = uint16_t(lineX("sound") + 30 * 6);
  const uint16_t shearValueX = uint16_t(lineX("shear") + 30 * 6);
  const struct {
    uint8_t selected, blink, settings;
    bool levelShown;
    const char *sound;  // null: not shown
    const char *shear;
  } cases[] = {
      {4, 0, 0xFF, true, nullptr, "2"},  {4, 1, 0xFF, true, "SM", "2"},
      {0, 0, 0xF1, true, "S ", "0"},     {2, 0, 0xF2, false, " M", "0"},
      {2, 1, 0xF4, true, "  ", "1"},     {5, 1, 0xF8, true, "  ", "2"},
      {5, 0, 0xF8, true, "  ", nullptr},
  };
  for (const auto &k : cases) {
    KRN_game.selectedMenuItem = k.selected;
    KRN_game.blink = k.blink;
    KRN_game.settings = k.settings;
    markScreen();
    KRN_drawMenu();
    EXPECT_EQ(menuShows("7", playValueX, 252 + 2 * 36, 93), k.levelShown) << int(k.selected);
    const int soundValuePixels = colorCount(soundValueX, 396, soundValueX + 60, 420, 93);
    if (k.sound == nullptr || std::string(k.sound) == "  ") EXPECT_EQ(soundValuePixels, 0);
    else EXPECT_TRUE(menuShows(k.sound, soundValueX, 252 + 4 * 36, 93)) << k.sound;
    if (k.shear) EXPECT_TRUE(menuShows(k.shear, shearValueX, 252 + 5 * 36, 93)) << k.shear;
    else EXPECT_EQ(colorCount(shearValueX, 432, shearValueX + 30, 456, 93), 0);
  }
}

TEST(Menu, BackgroundSlidesWithTheSteps) {
  startInRoom();
  KRN_game.frame = 0;
  markScreen();
  KRN_drawMenu();
  // Column x, row y shows texel ((scroll + x) / 6) mod 32, y / 6.
  EXPECT_TRUE(hasColor(0, 0, KRN_getTexel(KRN_backgroundImages[0], 0, 0)));
  EXPECT_TRUE(hasColor(799, 25, KRN_getTexel(KRN_backgroundImages[0], 133 % 32, 4)));
  KRN_game.frame = 100;  // scroll (100 * 106) / 64 = 165
  markScreen();
  KRN_drawMenu();
  EXPECT_TRUE(hasColor(0, 0, KRN_getTexel(KRN_backgroundImages[0], 27, 0)));
  EXPECT_TRUE(hasColor(5, 191, KRN_getTexel(KRN_backgroundImages[0], 28, 31)));
  EXPECT_TRUE(hasColor(5, 192, 0));
}

TEST(Map, SquareColoursMirroredWithTheBlinkingPlayer) {
  static KRN_Level level;
  memcpy(&level, &roomLevel(), sizeof(level));
  level.tileDictionary[2] = KRN_makeTileDefinition(3, 0, 8, 0);   // 23 + 24 + 2
  level.tileDictionary[3] = KRN_makeTileDefinition(9, 0, 3, 0);   // ceiling field under 4: black
  level.tileDictionary[4] = KRN_makeTileDefinition(2, 0, 31, 0);  // 23 + 16 + 7
  level.mapArray[30 * 64 + 30] = 2;
  level.mapArray[30 * 64 + 31] = 3;
  level.mapArray[30 * 64 + 32] = 4;
  level.mapArray[31 * 64 + 30] = 2 | KRN_TILE_PROPERTY_ELEVATOR;
  level.mapArray[31 * 64 + 31] = 2 | KRN_TILE_PROPERTY_SQUEEZER;
  level.mapArray[31 * 64 + 32] = 2 | KRN_TILE_PROPERTY_DOOR;
  startInRoom();
  KRN_currentLevel.levelPointer = &level;
  KRN_player.squarePosition[0] = 33;
  KRN_player.squarePosition[1] = 31;
  KRN_currentLevel.mapRevealMask = 0xFFFF & ~KRN_getMapRevealBit(0, 0);
  const auto blockColor = [](int x, int y) -> int {
    const int left = 112 + 9 * (63 - x), top = 12 + 9 * y;
    for (int j = 0; j < 9; ++j)
      for (int i = 0; i < 9; ++i)
        if (at(left + i, top + j) != at(left, top)) return -1;
    for (int c = 0; c < 256; ++c)
      if (hasColor(left, top, uint8_t(c))) return c;
    return -2;
  };
  const struct {
    int x, y, color;
  } cases[] = {{30, 30, 49},  {31, 30, 0},  {32, 30, 46}, {30, 31, 214}, {31, 31, 246},
               {32, 31, 188}, {33, 31, 93}, {5, 5, 0},    {0, 40, 0},    {25, 25, 23 + 0 + 3}};
  KRN_game.blink = 1;
  markScreen();
  KRN_drawMap();
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 480000);
  for (const auto &k : cases) EXPECT_EQ(blockColor(k.x, k.y), k.color) << k.x << "," << k.y;
  EXPECT_TRUE(hasColor(111, 300, 0));
  EXPECT_TRUE(hasColor(688, 300, 0));
  EXPECT_TRUE(hasColor(400, 11, 0));
  EXPECT_TRUE(hasColor(400, 588, 0));
  KRN_game.blink = 0;
  KRN_drawMap();
  EXPECT_EQ(blockColor(33, 31), 111);
}

TEST(Story, RevealedCharacterByCharacterOver15Seconds) {
  startInRoom();
  ASSERT_EQ(KRN_textLen(KRN_introText), 317);
  KRN_game.state = KRN_GAME_STATE_INTRO;
  KRN_game.stateChangeTime = 1000;
  const struct {
    uint32_t t, shown;
  } cases[] = {{0, 1},       {47, 1},      {48, 2},      {7500, 159},
               {14952, 316}, {14953, 317}, {15000, 317}, {4000000000u, 317}};
  for (const auto &k : cases) {
    KRN_game.frameTime = 1000 + k.t;
    const uint64_t story = hashOf([] { KRN_draw(); });
    EXPECT_EQ(story, hashOf([&] {
                KRN_clearScreen(0);
                KRN_drawText(KRN_introText, 20, 20, 4, 7, uint16_t(k.shown), 780);
              }))
        << k.t;
  }
  // The outro is drawn alike.
  KRN_game.state = KRN_GAME_STATE_OUTRO;
  KRN_game.frameTime = 1000;
  EXPECT_EQ(hashOf([] { KRN_draw(); }), hashOf([] {
              KRN_clearScreen(0);
              KRN_drawText(KRN_introText, 20, 20, 4, 7, 1, 780);
            }));
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}

TEST(WinBanner, GrowsFor625MillisecondsWithItsText) {
  startInRoom();
  KRN_game.stateChangeTime = 2000;
  const struct {
    uint32_t t;
    int rows;
  } cases[] = {{0, 0}, {100, 48}, {624, 299}, {625, 300}, {100000, 300}};
  for (const auto &k : cases) {
    KRN_game.frameTime = 2000 + k.t;
    markScreen();
    KRN_drawWinOverlay();
    int rows = 0;
    for (int y = 0; y < 600; ++y)
      if (drawn(400, y) && drawn(0, y) && drawn(799, y)) ++rows;
    EXPECT_EQ(rows, k.rows) << k.t;
    if (k.rows > 0) {
      EXPECT_TRUE(hasColor(0, 150, 172));
    }
    EXPECT_FALSE(drawn(0, 149));
    EXPECT_FALSE(drawn(0, 150 + k.rows));
  }
  EXPECT_TRUE(hasColor(0, 187, 172));
  EXPECT_TRUE(hasColor(0, 188, 0));
  EXPECT_TRUE(hasColor(0, 412, 0));
  EXPECT_TRUE(hasColor(0, 413, 172));
  EXPECT_TRUE(hasColor(0, 449, 172));
  // "level done" from x 125 at size 11: the "l" fills its first column from row 169.
  EXPECT_TRUE(hasColor(125, 169, 7));
  EXPECT_TRUE(hasColor(135, 212, 7));
  // Drawn over the whole in-game frame in the win state.
  KRN_game.state = KRN_GAME_STATE_WIN;
  markScreen();
  KRN_draw();
  EXPECT_TRUE(hasColor(125, 169, 7));
  EXPECT_TRUE(hasColor(400, 300, 0));
}

// After death the prompt shows once the view has sunk (when the keys start
// to answer), centred, white on a black box with a red rim, in the lose frame.
TEST(LosePrompt, ShowsOnceTheViewHasSunk) {
  startInRoom();
  KRN_game.state = KRN_GAME_STATE_LOSE;
  KRN_game.stateChangeTime = 5000;
  KRN_game.frameTime = 5000 + 1999;
  markScreen();
  KRN_drawLosePrompt();
  EXPECT_EQ(drawnIn(0, 0, 800, 600), 0);

  KRN_game.frameTime = 5000 + 2000;
  const uint64_t prompt = hashOf([] { KRN_drawLosePrompt(); });
  // The widest line is 23 characters (575 pixels) from x 112: the box pads it
  // by 20 pixels (four font pixels; the cells' own gap makes the fifth on the
  // right and below), inside a 3-pixel rim.
  ASSERT_EQ(std::string(KRN_losePromptTexts[0]).size(), 23u);
  const uint64_t expected = hashOf([] {
    KRN_fillRectangle(89, 182, 616, 111, 172);
    KRN_fillRectangle(92, 185, 610, 105, 0);
    for (uint8_t i = 0; i < KRN_LOSE_PROMPT_LINES; ++i) {
      const char *text = KRN_losePromptTexts[i];
      const uint16_t x = uint16_t((800 - 25 * std::string(text).size()) / 2);
      KRN_drawText(text, x, uint16_t(205 + 45 * i), 5, 7, 0, 0);
    }
  });
  EXPECT_EQ(prompt, expected);
  // In the frame, over the world: inside the box only the black and the white of the text.
  markScreen();
  KRN_draw();
  EXPECT_TRUE(hasColor(112, 210, 7));
  EXPECT_EQ(colorCount(92, 185, 702, 290, 0) + colorCount(92, 185, 702, 290, 7), 610 * 105);
  EXPECT_GT(colorCount(92, 185, 702, 290, 7), 1000);
  EXPECT_TRUE(hasColor(89, 182, 172));
  EXPECT_TRUE(hasColor(704, 292, 172));
}

// Once the action key answers in the win state (after 2500 ms), a line in
// the banner's black band names it.
TEST(WinBanner, HintNamesTheKeyOnceItAnswers) {
  startInRoom();
  KRN_game.state = KRN_GAME_STATE_WIN;
  KRN_game.stateChangeTime = 2000;
  const uint16_t x = uint16_t((800 - 25 * std::string(KRN_winHintText).size()) / 2);
  static uint16_t frame[480000];
  for (uint32_t t : {2500u, 2501u, 60000u}) {
    KRN_game.frameTime = 2000 + t;
    markScreen();
    KRN_draw();
    memcpy(frame, HL_screen, sizeof(frame));
    // The hint's pixels drawn alone: all of them in the frame, or none.
    markScreen();
    KRN_drawText(KRN_winHintText, x, 270, 5, 23, 0, 0);
    int set = 0, same = 0;
    for (int i = 0; i < 480000; ++i)
      if (HL_screen[i] != UNTOUCHED) {
        ++set;
        same += HL_screen[i] == frame[i];
      }
    EXPECT_GT(set, 0);
    EXPECT_EQ(same, t > 2500 ? set : 0) << t;
  }
}
