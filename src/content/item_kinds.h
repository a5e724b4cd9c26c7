// The item kinds: one row per element code from 1 on (items and the door
// locks), with everything the game knows of a kind: its legend letter in the
// levels' element grids, whether it occupies its square, what touching it
// does and its picture. The legend, the collision test, the pictures and the
// pick-ups are made from these rows; a new kind is a row here, its picture
// and what its effect does in the player step if it is a new one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "content/attributes.h"
#include "content/level_format.h"

// What touching an item does (KRN_PickUp::effect).
enum : uint8_t {
  KRN_PICK_UP_NONE = 0,  // nothing: decoration, a barrel, a lock (never an item)
  KRN_PICK_UP_HEALTH,    // +amount health while below cap
  KRN_PICK_UP_AMMO,      // +amount on counter `what` while below cap, at most cap
  KRN_PICK_UP_CARD,      // the player holds card `what`
  KRN_PICK_UP_EXIT,      // wins the level; the exit stays
  KRN_PICK_UP_TELEPORT,  // sends the player to another teleport; it stays
};

struct KRN_PickUp {
  uint8_t effect;  // KRN_PICK_UP_*
  uint8_t what;    // the ammunition counter (KRN_AMMO_*) or the card (0 red, 1 green, 2 blue)
  uint8_t amount;
  uint8_t cap;
};

// A kind's picture in KRN_itemSprites and its size class; KRN_NO_ITEM_PICTURE
// for a kind that is never drawn.
constexpr uint8_t KRN_NO_ITEM_PICTURE = 255;
struct KRN_ItemPicture {
  uint8_t image;
  uint8_t sizeClass;
};

struct KRN_ItemKind {
  const char *name;
  char legendLetter;  // its letter in the levels' element grids
  uint8_t collides;   // 1: occupies its square (blocks walking, stops shots)
  KRN_PickUp pickUp;
  KRN_ItemPicture picture;
  // Every field is given: a row that leaves one out does not compile.
  constexpr KRN_ItemKind(const char *kindName, char letter, uint8_t kindCollides,
                         KRN_PickUp kindPickUp, KRN_ItemPicture kindPicture)
      : name(kindName),
        legendLetter(letter),
        collides(kindCollides),
        pickUp(kindPickUp),
        picture(kindPicture) {}
};

// Row = element code - 1. Per row: name, legend letter, collides; pick-up
// {effect, counter or card, amount, cap}; picture {image, size class}.
// clang-format off
inline constexpr KRN_ItemKind KRN_itemKinds[] = {
    {"barrel",         'b', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {0, 0}},
    {"health pack",    'h', 0, {KRN_PICK_UP_HEALTH, 0, 20, 150},                 {1, 0}},
    {"bullet box",     'a', 0, {KRN_PICK_UP_AMMO, KRN_AMMO_BULLETS, 10, 200},    {2, 0}},
    {"rocket pack",    'r', 0, {KRN_PICK_UP_AMMO, KRN_AMMO_ROCKETS, 5, 100},     {3, 0}},
    {"plasma cell",    'p', 0, {KRN_PICK_UP_AMMO, KRN_AMMO_PLASMA, 8, 150},      {4, 0}},
    {"plant",          't', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {5, 2}},  // tree in a pot
    {"exit",           'X', 0, {KRN_PICK_UP_EXIT, 0, 0, 0},                      {6, 3}},
    {"teleport",       'T', 0, {KRN_PICK_UP_TELEPORT, 0, 0, 0},                  {7, 2}},
    {"computer",       'c', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {8, 1}},
    {"pillar",         'P', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {9, 3}},
    {"rubble",         'u', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {10, 2}},
    {"street lamp",    'l', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {11, 2}},
    // One picture for all three cards.
    {"red card",       'R', 0, {KRN_PICK_UP_CARD, 0, 0, 0},                      {12, 0}},
    {"green card",     'G', 0, {KRN_PICK_UP_CARD, 1, 0, 0},                      {12, 0}},
    {"blue card",      'B', 0, {KRN_PICK_UP_CARD, 2, 0, 0},                      {12, 0}},
    // Locks are fused into their door at set-up: never an item, never drawn.
    {"red lock",       '1', 0, {KRN_PICK_UP_NONE, 0, 0, 0},                      {KRN_NO_ITEM_PICTURE, 0}},
    {"green lock",     '2', 0, {KRN_PICK_UP_NONE, 0, 0, 0},                      {KRN_NO_ITEM_PICTURE, 0}},
    {"blue lock",      '3', 0, {KRN_PICK_UP_NONE, 0, 0, 0},                      {KRN_NO_ITEM_PICTURE, 0}},
    {"invisible wall", 'i', 1, {KRN_PICK_UP_NONE, 0, 0, 0},                      {KRN_NO_ITEM_PICTURE, 0}},
};
// clang-format on
constexpr uint8_t KRN_ITEM_KIND_COUNT = std::size(KRN_itemKinds);

// The item pictures (KRN_itemSprites, content/images_items.cpp): as many as
// the kinds' highest picture number needs.
constexpr uint8_t KRN_itemPictureCount() {
  uint8_t count = 0;
  for (const KRN_ItemKind &k : KRN_itemKinds)
    if (k.picture.image != KRN_NO_ITEM_PICTURE && k.picture.image + 1 > count)
      count = uint8_t(k.picture.image + 1);
  return count;
}
constexpr uint8_t KRN_ITEM_PICTURE_COUNT = KRN_itemPictureCount();

// The kind of an item or lock element code, or null for any other code.
constexpr const KRN_ItemKind *KRN_itemKindOf(uint8_t elementCode) {
  const uint32_t row = uint32_t(elementCode) - 1u;
  return row < KRN_ITEM_KIND_COUNT ? &KRN_itemKinds[row] : nullptr;
}

// 1 for the kinds that occupy their square, 0 for the others and for codes
// without an item kind.
constexpr uint8_t KRN_itemCollides(uint8_t elementType) {
  const KRN_ItemKind *kind = KRN_itemKindOf(elementType);
  return kind != nullptr ? kind->collides : 0;
}

// The colliding kinds as a mask, bit = element code.
constexpr uint32_t KRN_collidingItemsMask() {
  uint32_t mask = 0;
  for (uint32_t i = 0; i < KRN_ITEM_KIND_COUNT; ++i)
    if (KRN_itemKinds[i].collides) mask |= 1u << (i + 1);
  return mask;
}
constexpr uint32_t KRN_COLLIDING_ITEMS_MASK = KRN_collidingItemsMask();

// The pick-up of an element code; effect KRN_PICK_UP_NONE for a code without one.
constexpr KRN_PickUp KRN_pickUpOf(uint8_t elementType) {
  const KRN_ItemKind *kind = KRN_itemKindOf(elementType);
  return kind != nullptr ? kind->pickUp : KRN_PickUp{KRN_PICK_UP_NONE, 0, 0, 0};
}

// The most a counter of ammunition kind ammo ever holds: the cap of its pick-up.
constexpr uint8_t KRN_ammoCap(uint8_t ammo) {
  for (const KRN_ItemKind &k : KRN_itemKinds)
    if (k.pickUp.effect == KRN_PICK_UP_AMMO && k.pickUp.what == ammo) return k.pickUp.cap;
  return 0;
}

namespace KRN_itemKindChecks {
// Every ammunition counter has one pick-up, and every pick-up a counter.
constexpr bool oneAmmoPickUpPerCounter() {
  for (uint8_t a = 0; a < KRN_AMMO_NONE; ++a) {
    uint32_t n = 0;
    for (const KRN_ItemKind &k : KRN_itemKinds)
      n += k.pickUp.effect == KRN_PICK_UP_AMMO && k.pickUp.what == a;
    if (n != 1) return false;
  }
  for (const KRN_ItemKind &k : KRN_itemKinds)
    if (k.pickUp.effect == KRN_PICK_UP_AMMO && k.pickUp.what >= KRN_AMMO_NONE) return false;
  return true;
}
// Every item picture is some kind's: none is left without a kind.
constexpr bool everyPictureUsed() {
  for (uint32_t p = 0; p < KRN_ITEM_PICTURE_COUNT; ++p) {
    bool used = false;
    for (const KRN_ItemKind &k : KRN_itemKinds) used = used || k.picture.image == p;
    if (!used) return false;
  }
  return true;
}
// Locks are the three rows the lock tests name, and never collide or show.
constexpr bool locksInPlace() {
  for (uint8_t t = KRN_LEVEL_ELEMENT_LOCK_RED; t <= KRN_LEVEL_ELEMENT_LOCK_BLUE; ++t) {
    const KRN_ItemKind &k = KRN_itemKinds[t - 1];
    if (k.collides || k.pickUp.effect != KRN_PICK_UP_NONE || k.picture.image != KRN_NO_ITEM_PICTURE)
      return false;
  }
  return true;
}
}  // namespace KRN_itemKindChecks
static_assert(KRN_ITEM_KIND_COUNT < KRN_LEVEL_ELEMENT_MONSTER_WALKER,
              "item codes run into the monster codes");
static_assert(KRN_ITEM_KIND_COUNT >= KRN_LEVEL_ELEMENT_INVISIBLE_WALL,
              "a named item without a row");
static_assert(KRN_itemKindChecks::oneAmmoPickUpPerCounter(), "one pick-up per ammunition counter");
static_assert(KRN_itemKindChecks::everyPictureUsed(), "an item picture no kind shows");
static_assert(KRN_itemKindChecks::locksInPlace(), "a lock row that collides, shows or is taken");
// The first nineteen kinds collide as they always have (1, 6, 9, 10, 11, 12, 19).
static_assert((KRN_COLLIDING_ITEMS_MASK & 0xFFFFF) == 0x81E42);
