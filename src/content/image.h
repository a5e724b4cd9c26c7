// The one picture format of the game and the built-in image tables.
//
// An image is 528 bytes: a 16-entry colour table of palette indices, then
// 32 x 32 four-bit pixels stored column by column (pixel (x, y) is nibble
// number x * 32 + y; even numbers sit in the high nibble of their byte).
#pragma once
#include <cstdint>

#include "content/item_kinds.h"
#include "content/monster_kinds.h"

constexpr uint8_t KRN_TEXTURE_SIZE = 32;        // side of every image in pixels
constexpr uint16_t KRN_IMAGE_SIZE = 528;        // bytes of one image
constexpr uint8_t KRN_TRANSPARENT_COLOR = 175;  // palette index of "no pixel"

// Palette index of pixel (x mod 32, y mod 32) of a 528-byte image. The
// hottest read of the renderer: no branches, one table load, one pixel load.
inline uint8_t KRN_getTexel(const uint8_t *texture, uint8_t x, uint8_t y) {
  const uint32_t index = (uint32_t(x & 31) << 5) | uint32_t(y & 31);
  // High nibble for even rows, low nibble for odd rows.
  const uint32_t shift = (~index & 1u) << 2;
  return texture[(texture[16 + (index >> 1)] >> shift) & 0x0F];
}

extern const uint8_t KRN_wallTextures[16][528];
// The item kinds' pictures (content/item_kinds.h).
extern const uint8_t KRN_itemSprites[KRN_ITEM_PICTURE_COUNT][528];
extern const uint8_t KRN_backgroundImages[3][528];
extern const uint8_t KRN_weaponImages[6][528];
extern const uint8_t KRN_effectSprites[4][528];
// The kinds' pictures, then dying and dead (content/monster_kinds.h).
extern const uint8_t KRN_monsterSprites[KRN_MONSTER_SPRITE_COUNT][528];
extern uint8_t KRN_logoImage[528];  // plain array; nothing writes it
