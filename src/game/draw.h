// Drawing: the shading of world pixels, images and scaled sprites, the
// in-game frame, text and numbers, and the menu, map, story and win screens.
// Everything is drawn pixel by pixel through KRN_setPixel in palette indices.
#pragma once
#include <cstdint>

#include "glintkit/glintkit.h"

// ---- World pixel shading (pixel.cpp) ---------------------------------------
// Depth per whole shade of fog: two squares.
constexpr GLK_Unit KRN_FOG_DIMINISH_STEP = 2048;

// Position of the sky jitter in its cycle of seven; KRN_draw restarts it at 0
// every frame and every sky pixel advances it.
extern uint8_t KRN_backgroundBlurIndex;
extern const int8_t KRN_backgroundBlurOffsets[9];
// 9 patterns of a 4 x 2 screen cell; pattern k darkens k of its 8 pixels.
extern const uint8_t KRN_ditheringPatterns[72];

// Colours exactly one pixel of the 3D view through KRN_setPixel; reads the
// record and leaves it unchanged. A renderer bound to it (GLK_renderComplex)
// draws the view pixel by pixel: the tests compare KRN_renderWorld with it.
void KRN_pixelFunc(GLK_PixelInfo *pixel);
// The 3D view of the loaded level from KRN_player.camera in KRN_pixelFunc's
// colours, shaded run by run through the bound complex renderer: rows
// 0 ... camera.resolution.y - 1. The game draws its view with this.
void KRN_renderWorld();
// Makes the tables KRN_renderWorld shades with (sky colour columns, face
// columns, floor and ceiling shades) where the level's pictures, colours or
// the sky's scroll changed. The level's set-up calls it, so that its first
// frame does not pay for them; KRN_renderWorld calls it every frame.
void KRN_keepViewTables();

// Texel (u / 32, v / 32) of the level's wall texture textureIndex (0 ... 6).
uint8_t KRN_getTexelFull(uint8_t textureIndex, GLK_Unit u, GLK_Unit v);
// Shades by which a sprite at this (positive) depth is darkened.
uint8_t KRN_fogValueDiminish(GLK_Unit depth);

// ---- Images and scaled sprites (sprites.cpp) --------------------------------
// Draws a 528-byte image with its top-left corner at (posX, posY), every
// texel a scale x scale block; transparent texels are skipped. Blocks that
// would touch column 799 or row 599 are not drawn.
void KRN_blitImage(const uint8_t *image, int16_t posX, int16_t posY, uint8_t scale);
// Draws an image as a size x size square centred on (centerX, centerY),
// darkened by minusValue shades, hidden per column behind nearer sprites of
// this frame (KRN_game.zBuffer) and recorded there. Sizes of 0, below 0 or
// above 800 draw nothing.
void KRN_drawScaledSprite(const uint8_t *image, int16_t centerX, int16_t centerY, int16_t size,
                          uint8_t minusValue, GLK_Unit distance);
// Depth code of a positive distance: steps of 128 units, 255 from 32768 on.
uint8_t KRN_GLKUnitToZBuffer(GLK_Unit x);

// ---- The in-game frame (frame.cpp) --------------------------------------------
constexpr uint16_t KRN_HUD_BAR_HEIGHT = 65;
constexpr GLK_Unit KRN_HEAD_BOB_HEIGHT = 200;
constexpr int16_t KRN_WEAPON_BOB_PIXELS = 20;
constexpr uint16_t KRN_INDICATION_BORDER_WIDTH = 18;
constexpr uint32_t KRN_INDICATION_FRAMES = 32;

// The monster image for a monster type (32 ... 38), state and animation
// frame (nonzero: the second picture of walking monsters).
const uint8_t *KRN_getMonsterSprite(uint8_t monsterType, uint8_t state, uint8_t frame);
// The item image and size class of an element type; *sprite is null for
// elements that are not drawn (the invisible wall).
void KRN_getItemSprite(uint8_t elementType, const uint8_t **sprite, uint8_t *spriteSize);
// 1 when nothing of the level blocks the line from the player's eye to the point.
uint8_t KRN_spriteIsVisible(GLK_Vector2D pos, GLK_Unit height);
// The current weapon and its muzzle flash, bobbed down by bobOffset pixels.
void KRN_drawWeapon(int16_t bobOffset);
// Chequered frame of the given width around the whole screen.
void KRN_drawIndicationBorder(uint16_t width, uint8_t color);

// ---- Text and numbers (text.cpp) ---------------------------------------------
uint8_t KRN_charToFontIndex(char c);
// Draws text with its first character's top-left corner at (x, y), each font
// pixel a size x size square (size 0 counts as 1). At most maxLength
// characters (0: no limit); once the next character would start right of
// limitX (0: never) it starts a new line at x. Clipped at the screen edges.
void KRN_drawText(const char *text, uint16_t x, uint16_t y, uint8_t size, uint8_t color,
                  uint16_t maxLength, uint16_t limitX);
// Draws number (-32767 ... 32767) in decimal; returns the characters drawn.
uint8_t KRN_drawNumber(int16_t number, uint16_t x, uint16_t y, uint8_t size, uint8_t color);
uint16_t KRN_textLen(const char *text);
// Advance of one character at textSize: 5 * textSize pixels.
uint16_t KRN_characterSize(uint8_t textSize);
// Width text takes at textSize, the gap after its last character included.
uint16_t KRN_textHorizontalSize(const char *text, uint8_t textSize);
// Fills columns x ... x + width - 1 of rows y ... y + height - 1.
void KRN_fillRectangle(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t color);
void KRN_clearScreen(uint8_t color);

// ---- Screens (screens.cpp) ---------------------------------------------------
constexpr uint32_t KRN_STORYTEXT_DURATION = 15000;  // ms until the whole story shows

void KRN_drawMenu();
void KRN_drawMap();
void KRN_drawStoryText();
void KRN_drawWinOverlay();
// The line under "level done" once the action key answers: it names the
// front ends' keys of the action key, as the lose prompt does.
extern const char KRN_winHintText[];
// In the lose state, once the view has sunk: the prompt to try again.
void KRN_drawLosePrompt();
