// The screens drawn instead of (or over) the 3D view: the menu, the level
// map, the story text, the "level done" banner with the key that goes on, and
// the prompt after death.
#include "content/constants.h"
#include "content/image.h"
#include "content/level_format.h"
#include "content/story.h"
#include "content/texts.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"

// ---- Menu ---------------------------------------------------------------------
constexpr uint16_t KRN_MENU_BACKGROUND_SCALE = 6;
constexpr uint16_t KRN_MENU_BACKGROUND_ROWS = KRN_TEXTURE_SIZE * KRN_MENU_BACKGROUND_SCALE;  // 192
constexpr int16_t KRN_MENU_LOGO_X = (KRN_SCREEN_RESOLUTION_X - KRN_TEXTURE_SIZE * 6) / 2;    // 304
constexpr int16_t KRN_MENU_LOGO_Y = 30;
constexpr uint8_t KRN_MENU_LOGO_SCALE = 6;
constexpr uint16_t KRN_MENU_FIRST_LINE_Y = 252;
constexpr uint16_t KRN_MENU_LINE_SPACING = 36;
constexpr uint8_t KRN_MENU_TEXT_SIZE = 6;
constexpr uint16_t KRN_MENU_BAR_X = 160;
constexpr uint16_t KRN_MENU_BAR_WIDTH = 480;
constexpr uint8_t KRN_MENU_BAR_COLOR = 2;
constexpr uint8_t KRN_MENU_SELECTED_TEXT_COLOR = 7;
constexpr uint8_t KRN_MENU_TEXT_COLOR = 23;
constexpr uint8_t KRN_MENU_VALUE_COLOR = 93;

// The sliding sky band at the top: background image 0 six times enlarged,
// moving left by 106/64 pixels per game step.
static void drawMenuBackground() {
  const uint8_t *image = KRN_backgroundImages[0];
  const uint32_t scroll = ((KRN_game.frame * 106u) / 64u) % 65536u;
  // Texel column of every screen column, once per frame instead of per pixel.
  uint8_t texelColumn[KRN_SCREEN_RESOLUTION_X];
  for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
    texelColumn[x] = uint8_t(((scroll + x) / KRN_MENU_BACKGROUND_SCALE) % KRN_TEXTURE_SIZE);
  for (uint16_t y = 0; y < KRN_MENU_BACKGROUND_ROWS; ++y) {
    // One texel row of colours serves the six screen rows it covers.
    uint8_t rowColors[KRN_TEXTURE_SIZE];
    const uint8_t v = uint8_t(y / KRN_MENU_BACKGROUND_SCALE);
    for (uint8_t u = 0; u < KRN_TEXTURE_SIZE; ++u) rowColors[u] = KRN_getTexel(image, u, v);
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x)
      KRN_setPixel(x, y, rowColors[texelColumn[x]]);
  }
  for (uint16_t y = KRN_MENU_BACKGROUND_ROWS; y < KRN_SCREEN_RESOLUTION_Y; ++y)
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, 0);
}

void KRN_drawMenu() {
  drawMenuBackground();
  KRN_blitImage(KRN_logoImage, KRN_MENU_LOGO_X, KRN_MENU_LOGO_Y, KRN_MENU_LOGO_SCALE);

  const uint16_t cell = KRN_characterSize(KRN_MENU_TEXT_SIZE);
  for (uint8_t i = 0;; ++i) {
    const uint8_t item = KRN_getMenuItem(i);
    if (item == KRN_MENU_ITEM_NONE || item >= KRN_MENU_ITEM_COUNT) break;
    const char *text = KRN_menuItemTexts[item];
    const uint16_t textY = uint16_t(KRN_MENU_FIRST_LINE_Y + KRN_MENU_LINE_SPACING * i);
    const uint16_t textX =
        uint16_t((KRN_SCREEN_RESOLUTION_X - KRN_textHorizontalSize(text, KRN_MENU_TEXT_SIZE)) / 2);
    const bool selected = i == KRN_game.selectedMenuItem;
    if (selected)
      KRN_fillRectangle(KRN_MENU_BAR_X, uint16_t(textY - 6), KRN_MENU_BAR_WIDTH, uint16_t(cell),
                        KRN_MENU_BAR_COLOR);
    KRN_drawText(text, textX, textY, KRN_MENU_TEXT_SIZE,
                 selected ? KRN_MENU_SELECTED_TEXT_COLOR : KRN_MENU_TEXT_COLOR, 0, 0);

    // The value after the text; on the highlighted line it blinks.
    if (selected && KRN_game.blink != 1) continue;
    const uint16_t valueX = uint16_t(textX + cell * (KRN_textLen(text) + 1));
    if (item == KRN_MENU_ITEM_PLAY) {
      KRN_drawNumber(int16_t(KRN_game.selectedLevel + 1), valueX, textY, KRN_MENU_TEXT_SIZE,
                     KRN_MENU_VALUE_COLOR);
    } else if (item == KRN_MENU_ITEM_SOUND) {
      const char value[3] = {(KRN_game.settings & KRN_SETTINGS_SOUND) ? 'S' : ' ',
                             (KRN_game.settings & KRN_SETTINGS_MUSIC) ? 'M' : ' ', '\0'};
      KRN_drawText(value, valueX, textY, KRN_MENU_TEXT_SIZE, KRN_MENU_VALUE_COLOR, 0, 0);
    } else if (item == KRN_MENU_ITEM_SHEAR) {
      // Free look without shear (3 cannot be shown apart from 2) shows as 2.
      uint8_t look = KRN_settingsLook(KRN_game.settings);
      if (look == 3) look = 2;
      const char value[2] = {char('0' + look), '\0'};
      KRN_drawText(value, valueX, textY, KRN_MENU_TEXT_SIZE, KRN_MENU_VALUE_COLOR, 0, 0);
    }
  }
}

// ---- Map ------------------------------------------------------------------------
constexpr uint16_t KRN_MAP_BLOCK = 9;
constexpr uint16_t KRN_MAP_PIXELS = KRN_MAP_SIZE * KRN_MAP_BLOCK;                  // 576
constexpr uint16_t KRN_MAP_LEFT = (KRN_SCREEN_RESOLUTION_X - KRN_MAP_PIXELS) / 2;  // 112
constexpr uint16_t KRN_MAP_TOP = (KRN_SCREEN_RESOLUTION_Y - KRN_MAP_PIXELS) / 2;   // 12
constexpr uint8_t KRN_MAP_HIDDEN_COLOR = 0;  // regions not yet seen, and squares without room
constexpr uint8_t KRN_MAP_PLAYER_COLORS[2] = {111, 93};  // by KRN_game.blink
constexpr uint8_t KRN_MAP_ELEVATOR_COLOR = 214;
constexpr uint8_t KRN_MAP_SQUEEZER_COLOR = 246;
constexpr uint8_t KRN_MAP_DOOR_COLOR = 188;
constexpr uint8_t KRN_MAP_FLOOR_COLORS = 23;  // + 8 per floor height, + 1 per ceiling square

// Map colour of one square of the loaded level.
static uint8_t mapSquareColor(const KRN_Level *level, uint8_t x, uint8_t y) {
  if (!(KRN_currentLevel.mapRevealMask & KRN_getMapRevealBit(x, y))) return KRN_MAP_HIDDEN_COLOR;
  if (x == KRN_player.squarePosition[0] && y == KRN_player.squarePosition[1])
    return KRN_MAP_PLAYER_COLORS[KRN_game.blink == 1];
  uint8_t property;
  const KRN_TileDefinition tile = KRN_getMapTile(level, x, y, &property);
  switch (property) {
    case KRN_TILE_PROPERTY_ELEVATOR: return KRN_MAP_ELEVATOR_COLOR;
    case KRN_TILE_PROPERTY_SQUEEZER: return KRN_MAP_SQUEEZER_COLOR;
    case KRN_TILE_PROPERTY_DOOR: return KRN_MAP_DOOR_COLOR;
    default: break;
  }
  // The floor height picks the colour group, the ceiling height the shade.
  const uint8_t floorField = tile & 0x1F;
  const uint8_t ceilingField = (tile >> 8) & 0x1F;
  if (ceilingField / 4 == 0) return KRN_MAP_HIDDEN_COLOR;
  return uint8_t(KRN_MAP_FLOOR_COLORS + 8 * (floorField % 8) + ceilingField / 4);
}

void KRN_drawMap() {
  const KRN_Level *level = KRN_currentLevel.levelPointer;
  if (level == nullptr) {  // nothing to show before a level is loaded
    KRN_clearScreen(0);
    return;
  }
  // Black around the map; the map's own blocks cover the rest, so no pixel is
  // written twice.
  KRN_fillRectangle(0, 0, KRN_SCREEN_RESOLUTION_X, KRN_MAP_TOP, KRN_MAP_HIDDEN_COLOR);
  KRN_fillRectangle(0, KRN_MAP_TOP + KRN_MAP_PIXELS, KRN_SCREEN_RESOLUTION_X,
                    KRN_SCREEN_RESOLUTION_Y - KRN_MAP_TOP - KRN_MAP_PIXELS, KRN_MAP_HIDDEN_COLOR);
  KRN_fillRectangle(0, KRN_MAP_TOP, KRN_MAP_LEFT, KRN_MAP_PIXELS, KRN_MAP_HIDDEN_COLOR);
  KRN_fillRectangle(KRN_MAP_LEFT + KRN_MAP_PIXELS, KRN_MAP_TOP,
                    KRN_SCREEN_RESOLUTION_X - KRN_MAP_LEFT - KRN_MAP_PIXELS, KRN_MAP_PIXELS,
                    KRN_MAP_HIDDEN_COLOR);

  for (uint8_t y = 0; y < KRN_MAP_SIZE; ++y) {
    // One row of block colours, mirrored: column 63 at the left.
    uint8_t rowColors[KRN_MAP_SIZE];
    for (uint8_t x = 0; x < KRN_MAP_SIZE; ++x)
      rowColors[KRN_MAP_SIZE - 1 - x] = mapSquareColor(level, x, y);
    const uint16_t top = uint16_t(KRN_MAP_TOP + KRN_MAP_BLOCK * y);
    for (uint16_t py = top; py < top + KRN_MAP_BLOCK; ++py)
      for (uint16_t px = 0; px < KRN_MAP_PIXELS; ++px)
        KRN_setPixel(uint16_t(KRN_MAP_LEFT + px), py, rowColors[px / KRN_MAP_BLOCK]);
  }
}

// ---- Story ----------------------------------------------------------------------
void KRN_drawStoryText() {
  KRN_clearScreen(0);
  const uint32_t n = KRN_textLen(KRN_introText);
  const uint32_t t = KRN_game.frameTime - KRN_game.stateChangeTime;
  // Decided before the product, which would wrap after some hours on this screen.
  uint32_t shown = n;
  if (t < KRN_STORYTEXT_DURATION) {
    shown = t * n / KRN_STORYTEXT_DURATION + 1;
    if (shown > n) shown = n;
  }
  KRN_drawText(KRN_introText, 20, 20, 4, 7, uint16_t(shown), 780);
}

// ---- Win banner -----------------------------------------------------------------
const char KRN_winHintText[] = "g or return - menu";
constexpr uint32_t KRN_WIN_BANNER_GROW_MS = 625;
constexpr uint16_t KRN_WIN_BANNER_TOP = 150;
constexpr uint16_t KRN_WIN_BANNER_MIDDLE = KRN_SCREEN_RESOLUTION_Y / 2;
constexpr int32_t KRN_WIN_BANNER_BAND_HALF = 112;  // rows of the black band each side of the middle
constexpr uint8_t KRN_WIN_BANNER_BAND_COLOR = 0;
constexpr uint8_t KRN_WIN_BANNER_BORDER_COLOR = 172;  // red
constexpr uint8_t KRN_WIN_TEXT_SIZE = 11;
constexpr uint16_t KRN_WIN_TEXT_Y = 169;
constexpr uint8_t KRN_WIN_TEXT_COLOR = 7;
constexpr uint8_t KRN_WIN_HINT_SIZE = 5;
constexpr uint16_t KRN_WIN_HINT_Y = 270;
constexpr uint8_t KRN_WIN_HINT_COLOR = 23;

void KRN_drawWinOverlay() {
  uint32_t t = KRN_game.frameTime - KRN_game.stateChangeTime;
  if (t > KRN_WIN_BANNER_GROW_MS) t = KRN_WIN_BANNER_GROW_MS;
  const uint32_t rows = t * 1200 / 2500;  // 0 ... 300
  for (uint16_t y = KRN_WIN_BANNER_TOP; y < KRN_WIN_BANNER_TOP + rows; ++y) {
    // A black band between two red borders.
    const int32_t fromMiddle = int32_t(y) - KRN_WIN_BANNER_MIDDLE;
    const uint8_t color =
        (fromMiddle <= KRN_WIN_BANNER_BAND_HALF && fromMiddle >= -KRN_WIN_BANNER_BAND_HALF)
            ? KRN_WIN_BANNER_BAND_COLOR
            : KRN_WIN_BANNER_BORDER_COLOR;
    for (uint16_t x = 0; x < KRN_SCREEN_RESOLUTION_X; ++x) KRN_setPixel(x, y, color);
  }
  const char *text = "level done";
  KRN_drawText(
      text,
      uint16_t((KRN_SCREEN_RESOLUTION_X - KRN_textHorizontalSize(text, KRN_WIN_TEXT_SIZE)) / 2),
      KRN_WIN_TEXT_Y, KRN_WIN_TEXT_SIZE, KRN_WIN_TEXT_COLOR, 255, 0);

  // Once the action key answers, a line under the banner's text names it.
  if (KRN_game.frameTime - KRN_game.stateChangeTime <= KRN_WIN_WAIT_MS) return;
  KRN_drawText(KRN_winHintText,
               uint16_t((KRN_SCREEN_RESOLUTION_X -
                         KRN_textHorizontalSize(KRN_winHintText, KRN_WIN_HINT_SIZE)) /
                        2),
               KRN_WIN_HINT_Y, KRN_WIN_HINT_SIZE, KRN_WIN_HINT_COLOR, 0, 0);
}

// ---- Lose prompt ----------------------------------------------------------------
constexpr uint8_t KRN_LOSE_TEXT_SIZE = 5;
constexpr uint16_t KRN_LOSE_TEXT_TOP = 205;
constexpr uint16_t KRN_LOSE_LINE_SPACING = 45;
constexpr uint8_t KRN_LOSE_TEXT_COLOR = 7;
// The prompt sits on a black box with a red rim, so it reads over sky, lit
// windows and the hurt frame alike.
constexpr uint8_t KRN_LOSE_BOX_COLOR = 0;
constexpr uint8_t KRN_LOSE_BOX_RIM_COLOR = 172;
constexpr uint16_t KRN_LOSE_BOX_RIM = 3;
constexpr uint16_t KRN_LOSE_BOX_PADDING = 4 * KRN_LOSE_TEXT_SIZE;

void KRN_drawLosePrompt() {
  // Only once the sinking is over: from then on the keys answer.
  if (KRN_game.frameTime - KRN_game.stateChangeTime < KRN_LOSE_ANIMATION_DURATION) return;
  uint16_t widest = 0;
  for (uint8_t i = 0; i < KRN_LOSE_PROMPT_LINES; ++i) {
    const uint16_t w = KRN_textHorizontalSize(KRN_losePromptTexts[i], KRN_LOSE_TEXT_SIZE);
    if (w > widest) widest = w;
  }
  // The text's last column and row of every cell is gap, so the box is
  // padded by one font pixel less on the right and at the bottom.
  const uint16_t boxX = uint16_t((KRN_SCREEN_RESOLUTION_X - widest) / 2 - KRN_LOSE_BOX_PADDING);
  const uint16_t boxY = uint16_t(KRN_LOSE_TEXT_TOP - KRN_LOSE_BOX_PADDING);
  const uint16_t boxW = uint16_t(widest + 2 * KRN_LOSE_BOX_PADDING - KRN_LOSE_TEXT_SIZE);
  const uint16_t boxH = uint16_t((KRN_LOSE_PROMPT_LINES - 1) * KRN_LOSE_LINE_SPACING +
                                 KRN_characterSize(KRN_LOSE_TEXT_SIZE) + 2 * KRN_LOSE_BOX_PADDING -
                                 KRN_LOSE_TEXT_SIZE);
  KRN_fillRectangle(uint16_t(boxX - KRN_LOSE_BOX_RIM), uint16_t(boxY - KRN_LOSE_BOX_RIM),
                    uint16_t(boxW + 2 * KRN_LOSE_BOX_RIM), uint16_t(boxH + 2 * KRN_LOSE_BOX_RIM),
                    KRN_LOSE_BOX_RIM_COLOR);
  KRN_fillRectangle(boxX, boxY, boxW, boxH, KRN_LOSE_BOX_COLOR);
  for (uint8_t i = 0; i < KRN_LOSE_PROMPT_LINES; ++i) {
    const char *text = KRN_losePromptTexts[i];
    const uint16_t x =
        uint16_t((KRN_SCREEN_RESOLUTION_X - KRN_textHorizontalSize(text, KRN_LOSE_TEXT_SIZE)) / 2);
    const uint16_t y = uint16_t(KRN_LOSE_TEXT_TOP + i * KRN_LOSE_LINE_SPACING);
    KRN_drawText(text, x, y, KRN_LOSE_TEXT_SIZE, KRN_LOSE_TEXT_COLOR, 0, 0);
  }
}
