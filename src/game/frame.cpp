// The one drawing entry point and the in-game frame: the 3D view, the
// sprites of monsters, items and projectiles, the weapon, the heads-up bar,
// the hurt and pick-up frames (the hurt one marking the side of the last
// hit) and the win banner.
#include <cstring>
#include <iterator>

#include "content/attributes.h"
#include "content/constants.h"
#include "content/image.h"
#include "content/level_format.h"
#include "game/draw.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/hit_side.h"
#include "game/level_records.h"
#include "game/world.h"

namespace {

// A projected coordinate or size as the 16-bit value the sprite drawing
// takes. Saturated rather than truncated, so that a point far off the screen
// or a sprite far too big can never come out as a sensible one.
inline int16_t toInt16(GLK_Unit value) {
  return int16_t(value > 32767 ? 32767 : (value < -32768 ? -32768 : value));
}

// Sprite centres are (size class + 3) * 128 units above the floor and their
// size is (size class + 3) * 150 units.
constexpr GLK_Unit KRN_SPRITE_HEIGHT_STEP = 128;
constexpr GLK_Unit KRN_SPRITE_SIZE_STEP = 150;
constexpr GLK_Unit KRN_PROJECTILE_SPRITE_SIZE = 450;
constexpr GLK_Unit KRN_EFFECT_MAX_SPRITE_SIZE = 750;

// Projects a world point and draws the image there as a fogged scaled
// sprite of world size spriteSize, when the point is in front of the eye and
// in sight of it.
void drawWorldSprite(const uint8_t *image, GLK_Vector2D worldPosition, GLK_Unit worldHeight,
                     GLK_Unit spriteSize) {
  const GLK_PixelInfo p = GLK_mapToScreen(worldPosition, worldHeight, KRN_player.camera);
  if (p.depth <= 0 || !KRN_spriteIsVisible(worldPosition, worldHeight)) return;
  KRN_drawScaledSprite(image, toInt16(p.position.x), toInt16(p.position.y),
                       toInt16(GLK_perspectiveScaleVertical(spriteSize, p.depth)),
                       KRN_fogValueDiminish(p.depth), p.depth);
}

void drawMonsters() {
  for (uint8_t i = 0; i < KRN_currentLevel.monsterRecordCount && i < KRN_MAX_MONSTERS; ++i) {
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[i];
    const uint8_t state = m.stateType & KRN_MONSTER_STATE_MASK;
    if (state == KRN_MONSTER_STATE_INACTIVE) continue;
    const uint8_t row = KRN_monsterRowOf(m.stateType);
    if (row >= KRN_MONSTER_TYPE_COUNT) continue;  // no such monster type
    const GLK_Unit s = KRN_monsterSizeClass(KRN_monsterAttributeTable[row]);
    const GLK_Vector2D worldPosition = KRN_monsterCenter(m);
    const GLK_Unit worldHeight = KRN_monsterFloor(m) + (s + 3) * KRN_SPRITE_HEIGHT_STEP;
    const uint8_t *image = KRN_getMonsterSprite(uint8_t(row + KRN_LEVEL_ELEMENT_MONSTER_WALKER),
                                                state, KRN_game.spriteAnimationFrame & 1);
    drawWorldSprite(image, worldPosition, worldHeight, (s + 3) * KRN_SPRITE_SIZE_STEP);
  }
}

void drawItems() {
  const KRN_Level *level = KRN_currentLevel.levelPointer;
  for (uint8_t i = 0; i < KRN_currentLevel.itemRecordCount && i < KRN_MAX_ITEMS; ++i) {
    const KRN_ItemRecord r = KRN_currentLevel.itemRecords[i];
    if (!(r & KRN_ITEM_RECORD_ACTIVE_BIT)) continue;
    const KRN_LevelElement &e = level->elements[r & KRN_ITEM_RECORD_INDEX_MASK];
    const uint8_t *image;
    uint8_t s;
    KRN_getItemSprite(e.type, &image, &s);
    if (image == nullptr) continue;
    const GLK_Vector2D worldPosition = KRN_elementCenter(e);
    const GLK_Unit worldHeight = KRN_elementFloor(e) + (s + 3) * KRN_SPRITE_HEIGHT_STEP;
    drawWorldSprite(image, worldPosition, worldHeight, (s + 3) * KRN_SPRITE_SIZE_STEP);
  }
}

void drawProjectiles() {
  for (uint8_t i = 0; i < KRN_currentLevel.projectileRecordCount && i < KRN_MAX_PROJECTILES; ++i) {
    const KRN_ProjectileRecord &q = KRN_currentLevel.projectileRecords[i];
    // Bullets are too fast and too small to be seen.
    if (q.type == KRN_PROJECTILE_BULLET || q.type >= std::size(KRN_effectSprites)) continue;
    GLK_Unit spriteSize = KRN_PROJECTILE_SPRITE_SIZE;
    if (KRN_projectileIsEffect(q.type)) {
      // Explosions and dust swell along a quarter sine as their life runs out.
      const GLK_Unit life = KRN_projectileLife(KRN_projectileAttributeTable[q.type]);
      spriteSize = toInt16(
          (GLK_sin(((life - q.doubleFramesToLive) * 256) / life) * KRN_EFFECT_MAX_SPRITE_SIZE) /
          1024);
    }
    drawWorldSprite(KRN_effectSprites[q.type], GLK_Vector2D{q.position[0], q.position[1]},
                    q.position[2], spriteSize);
  }
}

// ---- Heads-up display -------------------------------------------------------
constexpr uint16_t KRN_HUD_TOP = KRN_SCREEN_RESOLUTION_Y - KRN_HUD_BAR_HEIGHT;  // 535
constexpr uint8_t KRN_HUD_LINE_COLOR = 5;
constexpr uint8_t KRN_HUD_BAR_COLOR = 2;
constexpr uint8_t KRN_HUD_TEXT_SIZE = 6;
constexpr uint16_t KRN_HUD_NUMBER_Y = 556;
constexpr uint16_t KRN_HUD_HEALTH_X = 20;
constexpr uint16_t KRN_HUD_AMMO_X = 690;
constexpr uint8_t KRN_HUD_NUMBER_COLOR = 4;
constexpr uint8_t KRN_HUD_LOW_HEALTH = 20;
constexpr uint8_t KRN_HUD_LOW_HEALTH_COLOR = 175;
constexpr uint16_t KRN_HUD_CARD_X = 170;
constexpr uint16_t KRN_HUD_CARD_SPACING = 30;
constexpr uint16_t KRN_HUD_CARD_SIZE = 24;
constexpr uint8_t KRN_HUD_CARD_COLORS[3] = {93, 124, 60};  // red, green, blue
constexpr uint8_t KRN_HURT_BORDER_COLOR = 175;
constexpr uint8_t KRN_PICK_UP_BORDER_COLOR = 207;

void drawHud() {
  KRN_fillRectangle(0, KRN_HUD_TOP, KRN_SCREEN_RESOLUTION_X, 1, KRN_HUD_LINE_COLOR);
  KRN_fillRectangle(0, KRN_HUD_TOP + 1, KRN_SCREEN_RESOLUTION_X, KRN_HUD_BAR_HEIGHT - 1,
                    KRN_HUD_BAR_COLOR);
  KRN_drawNumber(
      KRN_player.health, KRN_HUD_HEALTH_X, KRN_HUD_NUMBER_Y, KRN_HUD_TEXT_SIZE,
      KRN_player.health <= KRN_HUD_LOW_HEALTH ? KRN_HUD_LOW_HEALTH_COLOR : KRN_HUD_NUMBER_COLOR);
  const uint8_t ammoType = KRN_weaponAmmo(KRN_player.weapon);
  KRN_drawNumber(ammoType == KRN_AMMO_NONE ? 0 : KRN_player.ammo[ammoType], KRN_HUD_AMMO_X,
                 KRN_HUD_NUMBER_Y, KRN_HUD_TEXT_SIZE, KRN_HUD_NUMBER_COLOR);
  // A card a locked door asked for blinks until it is held.
  for (uint8_t i = 0; i < KRN_CARD_COUNT; ++i) {
    const bool held = KRN_player.cards & KRN_cardBit(i);
    const bool asked =
        (KRN_player.cards & (KRN_cardBit(i) << KRN_CARDS_ASKED_SHIFT)) && KRN_game.blink == 1;
    if (held || asked)
      KRN_fillRectangle(uint16_t(KRN_HUD_CARD_X + KRN_HUD_CARD_SPACING * i), KRN_HUD_NUMBER_Y,
                        KRN_HUD_CARD_SIZE, KRN_HUD_CARD_SIZE, KRN_HUD_CARD_COLORS[i]);
  }
}

// ---- Side of the last hit ---------------------------------------------------
// While the hurt frame shows, the edge of the side the hit came from is drawn
// solid instead of chequered, with a wedge at its middle pointing at it, so
// that a shot from out of sight still tells where to turn.
constexpr uint16_t KRN_HIT_WEDGE_LENGTH = 40;  // pixels from the strip inward

// The strip of the marked edge, and the wedge: rows (or columns) of growing
// width from its point at the strip's inner edge.
void drawHitSideMark(uint8_t side) {
  constexpr uint16_t W = KRN_SCREEN_RESOLUTION_X, H = KRN_SCREEN_RESOLUTION_Y;
  constexpr uint16_t B = KRN_INDICATION_BORDER_WIDTH;
  constexpr uint8_t color = KRN_HURT_BORDER_COLOR;
  switch (side) {
    case KRN_HIT_SIDE_FRONT:
      KRN_fillRectangle(0, 0, W, B, color);
      for (uint16_t k = 0; k < KRN_HIT_WEDGE_LENGTH; ++k)
        KRN_fillRectangle(uint16_t(W / 2 - k), uint16_t(B + k), uint16_t(2 * k + 1), 1, color);
      break;
    case KRN_HIT_SIDE_BEHIND:
      KRN_fillRectangle(0, H - B, W, B, color);
      for (uint16_t k = 0; k < KRN_HIT_WEDGE_LENGTH; ++k)
        KRN_fillRectangle(uint16_t(W / 2 - k), uint16_t(H - B - 1 - k), uint16_t(2 * k + 1), 1,
                          color);
      break;
    case KRN_HIT_SIDE_LEFT:
      KRN_fillRectangle(0, 0, B, H, color);
      for (uint16_t k = 0; k < KRN_HIT_WEDGE_LENGTH; ++k)
        KRN_fillRectangle(uint16_t(B + k), uint16_t(H / 2 - k), 1, uint16_t(2 * k + 1), color);
      break;
    case KRN_HIT_SIDE_RIGHT:
      KRN_fillRectangle(W - B, 0, B, H, color);
      for (uint16_t k = 0; k < KRN_HIT_WEDGE_LENGTH; ++k)
        KRN_fillRectangle(uint16_t(W - B - 1 - k), uint16_t(H / 2 - k), 1, uint16_t(2 * k + 1),
                          color);
      break;
    default: break;
  }
}

void drawInGameFrame() {
  if (KRN_keyPressed(KRN_KEY_MAP) || KRN_game.state == KRN_GAME_STATE_MAP) {
    KRN_drawMap();
    return;
  }
  memset(KRN_game.zBuffer, 255, sizeof(KRN_game.zBuffer));

  GLK_Unit headBobOffset = 0;
  int16_t weaponBobOffset;
  if (KRN_game.state == KRN_GAME_STATE_LOSE) {
    // The weapon sinks 80 pixels per second while the camera falls. It stops
    // once it is under the screen's bottom edge, so a long wait can never
    // wrap it back into view.
    int64_t t = int32_t(KRN_game.frameTime - KRN_game.stateChangeTime);
    if (t < 0) t = 0;
    int64_t sink = (t * 160) / int64_t(KRN_LOSE_ANIMATION_DURATION);
    constexpr int64_t KRN_WEAPON_SUNK = KRN_SCREEN_RESOLUTION_Y - 374;
    weaponBobOffset = int16_t(sink > KRN_WEAPON_SUNK ? KRN_WEAPON_SUNK : sink);
  } else {
    const GLK_Unit bobSin = GLK_sin(KRN_player.headBobFrame);
    headBobOffset = (bobSin * KRN_HEAD_BOB_HEIGHT) / 1024;
    weaponBobOffset = int16_t((bobSin * KRN_WEAPON_BOB_PIXELS) / 1024 + KRN_WEAPON_BOB_PIXELS);
  }

  // The head bob moves the eye for the world and the sprites only.
  KRN_player.camera.height += headBobOffset;
  KRN_renderWorld();
  drawMonsters();
  drawItems();
  drawProjectiles();
  KRN_player.camera.height -= headBobOffset;

  KRN_drawWeapon(weaponBobOffset);
  drawHud();
  if (KRN_game.frame - KRN_player.lastHurtFrame < KRN_INDICATION_FRAMES ||
      KRN_game.state == KRN_GAME_STATE_LOSE) {
    KRN_drawIndicationBorder(KRN_INDICATION_BORDER_WIDTH, KRN_HURT_BORDER_COLOR);
    drawHitSideMark(KRN_lastHitSide());
  } else if (KRN_game.frame - KRN_player.lastItemTakenFrame < KRN_INDICATION_FRAMES)
    KRN_drawIndicationBorder(KRN_INDICATION_BORDER_WIDTH, KRN_PICK_UP_BORDER_COLOR);
  if (KRN_game.state == KRN_GAME_STATE_WIN) KRN_drawWinOverlay();
  if (KRN_game.state == KRN_GAME_STATE_LOSE) KRN_drawLosePrompt();
}

}  // namespace

void KRN_draw() {
  KRN_backgroundBlurIndex = 0;
  switch (KRN_game.state) {
    case KRN_GAME_STATE_MENU: KRN_drawMenu(); break;
    case KRN_GAME_STATE_INTRO:
    case KRN_GAME_STATE_OUTRO: KRN_drawStoryText(); break;
    default:
      // Nothing of a level can be drawn before one is loaded.
      if (KRN_currentLevel.levelPointer == nullptr) {
        KRN_clearScreen(0);
        break;
      }
      drawInGameFrame();
      break;
  }
}

// ---- Sprites -------------------------------------------------------------------
const uint8_t *KRN_getMonsterSprite(uint8_t monsterType, uint8_t state, uint8_t frame) {
  if (state == KRN_MONSTER_STATE_DEAD) return KRN_monsterSprites[KRN_MONSTER_SPRITE_DEAD];
  if (state == KRN_MONSTER_STATE_DYING) return KRN_monsterSprites[KRN_MONSTER_SPRITE_DYING];
  // A type without a kind shows as a flying bomb.
  const KRN_MonsterKind *kind = KRN_monsterKindOf(monsterType);
  if (kind == nullptr) kind = KRN_monsterKindOf(KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB);
  const KRN_MonsterFrames &frames = kind->frames;
  uint8_t picture;
  if (state == KRN_MONSTER_STATE_STANDING) picture = frames.standing;
  else if (state == KRN_MONSTER_STATE_ATTACKING) picture = frames.attacking;
  else picture = frame ? frames.movingA : frames.movingB;
  return KRN_monsterSprites[picture];
}

void KRN_getItemSprite(uint8_t elementType, const uint8_t **sprite, uint8_t *spriteSize) {
  *sprite = nullptr;
  *spriteSize = 0;
  // Codes without an item kind have no picture either, rather than reading past the table.
  const KRN_ItemKind *kind = KRN_itemKindOf(elementType);
  if (kind == nullptr || kind->picture.image == KRN_NO_ITEM_PICTURE) return;
  *sprite = KRN_itemSprites[kind->picture.image];
  *spriteSize = kind->picture.sizeClass;
}

uint8_t KRN_spriteIsVisible(GLK_Vector2D pos, GLK_Unit height) {
  return GLK_castRay3D(KRN_player.camera.position, KRN_player.camera.height, pos, height,
                       KRN_floorHeightAt, KRN_ceilingHeightAt, KRN_game.rayConstraints) == 1024;
}

// ---- Weapon ------------------------------------------------------------------------
constexpr int16_t KRN_WEAPON_X = (KRN_SCREEN_RESOLUTION_X - KRN_TEXTURE_SIZE * 5) / 2;  // 320
constexpr uint8_t KRN_WEAPON_SCALE = 5;
constexpr int32_t KRN_WEAPON_REST_Y = 374;
constexpr int32_t KRN_WEAPON_RECOIL = 100;
constexpr int32_t KRN_KNIFE_THRUST_Y = 439;
constexpr int32_t KRN_KNIFE_RETURN_Y = 479;
constexpr int32_t KRN_MUZZLE_FLASH_OFFSET = 49;

void KRN_drawWeapon(int16_t bobOffset) {
  const uint8_t weapon = KRN_player.weapon < KRN_WEAPON_COUNT ? KRN_player.weapon : 0;
  const uint8_t attr = KRN_weaponAttributeTable[weapon];
  const uint32_t cooldown = KRN_weaponCooldown(attr);
  const uint32_t sinceShot = KRN_game.frame - KRN_player.weaponCooldownStartFrame;
  const uint8_t fireType = KRN_weaponFireType(attr);
  int32_t posY;
  if (sinceShot >= cooldown) {
    posY = bobOffset + KRN_WEAPON_REST_Y;
  } else if (fireType == KRN_WEAPON_FIRE_TYPE_MELEE) {
    posY = sinceShot < cooldown / 2 ? KRN_KNIFE_THRUST_Y : KRN_KNIFE_RETURN_Y;
  } else {
    // Down by the recoil at the shot, back up in a straight line over the cool-down.
    posY = bobOffset + KRN_WEAPON_REST_Y +
           int32_t(((cooldown - sinceShot) * KRN_WEAPON_RECOIL) / cooldown);
    if (fireType != KRN_WEAPON_FIRE_TYPE_PLASMA && sinceShot < cooldown / 2)
      KRN_blitImage(KRN_effectSprites[0], KRN_WEAPON_X, int16_t(posY - KRN_MUZZLE_FLASH_OFFSET),
                    KRN_WEAPON_SCALE);
  }
  KRN_blitImage(KRN_weaponImages[weapon], KRN_WEAPON_X, int16_t(posY), KRN_WEAPON_SCALE);
}

void KRN_drawIndicationBorder(uint16_t width, uint8_t color) {
  // Wider than half the screen the strips would cross; the frame is then the whole screen.
  if (width > KRN_SCREEN_RESOLUTION_Y / 2) width = KRN_SCREEN_RESOLUTION_Y / 2;
  constexpr uint16_t W = KRN_SCREEN_RESOLUTION_X, H = KRN_SCREEN_RESOLUTION_Y;
  // Top and bottom strips; the bottom and right ones are mirror images.
  for (uint16_t j = 0; j < width; ++j)
    for (uint16_t i = j & 1; i < W; i = uint16_t(i + 2)) {
      KRN_setPixel(i, j, color);
      KRN_setPixel(i, uint16_t(H - 1 - j), color);
    }
  // Left and right strips between them.
  for (uint16_t i = 0; i < width; ++i)
    for (uint16_t j = uint16_t(width + ((width ^ i) & 1)); j + width < H; j = uint16_t(j + 2)) {
      KRN_setPixel(i, j, color);
      KRN_setPixel(uint16_t(W - 1 - i), j, color);
    }
}
