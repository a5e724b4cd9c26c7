// The monster kinds: one row each with everything the game knows of a kind,
// its legend letter, its tuning, the length of its step, its pictures and
// what the code asks of it. Its element code is 32 + its row. The packed
// attribute words, the picture numbers of every state and the level legend's
// monster letters are made from these rows at compile time; a new kind is a
// row here, its pictures and a level.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "content/attributes.h"
#include "content/level_format.h"

// What the code asks of a kind, as bits of KRN_MonsterKind::traits.
enum : uint8_t {
  KRN_MONSTER_KIND_BOSS = 1,    // the level's blue card comes with the last one's death
  KRN_MONSTER_KIND_SHOOTS = 2,  // a ranged attack fires a projectile (else it only poses)
};

// Picture numbers in KRN_monsterSprites of one kind, by state: standing,
// attacking, and moving with the animation bit 1 and 0.
struct KRN_MonsterFrames {
  uint8_t standing, attacking, movingA, movingB;
  // No defaults: a kind without its pictures does not compile.
  constexpr KRN_MonsterFrames(uint8_t standingFrame, uint8_t attackingFrame, uint8_t movingAFrame,
                              uint8_t movingBFrame)
      : standing(standingFrame),
        attacking(attackingFrame),
        movingA(movingAFrame),
        movingB(movingBFrame) {}
  constexpr uint8_t highest() const {
    uint8_t h = standing;
    for (uint8_t f : {attacking, movingA, movingB}) h = f > h ? f : h;
    return h;
  }
};

struct KRN_MonsterKind {
  const char *name;
  char legendLetter;  // its letter in the levels' element grids
  KRN_MonsterTuning tuning;
  uint8_t step;  // quarter squares of one step
  KRN_MonsterFrames frames;
  uint8_t traits;  // KRN_MONSTER_KIND_* bits
  // Every field is given: a row that leaves one out does not compile.
  constexpr KRN_MonsterKind(const char *kindName, char letter, KRN_MonsterTuning kindTuning,
                            uint8_t kindStep, KRN_MonsterFrames kindFrames, uint8_t kindTraits)
      : name(kindName),
        legendLetter(letter),
        tuning(kindTuning),
        step(kindStep),
        frames(kindFrames),
        traits(kindTraits) {}
  constexpr bool isBoss() const { return traits & KRN_MONSTER_KIND_BOSS; }
  constexpr bool shoots() const { return traits & KRN_MONSTER_KIND_SHOOTS; }
};

// Row = element code - 32, the row of the attribute word and the kind row a
// monster record keeps in its stateType. Per row: name, legend letter;
// tuning {attack type, aggressivity, size class, health}; step (ranged
// kinds 1, melee 2, exploding 3); pictures {standing, attacking, moving A,
// moving B}; traits.
// clang-format off
inline constexpr KRN_MonsterKind KRN_monsterKinds[] = {
    {"walker",        'w', {KRN_MONSTER_ATTACK_FIREBALL, 40, 2, 120},         1, {0, 1, 0, 2},
     KRN_MONSTER_KIND_SHOOTS},
    {"cyclops",       'y', {KRN_MONSTER_ATTACK_FIREBALL_BULLET, 48, 3, 128},  1, {3, 4, 3, 5},
     KRN_MONSTER_KIND_SHOOTS},
    {"swordsman",     's', {KRN_MONSTER_ATTACK_MELEE, 248, 1, 68},            2, {6, 7, 6, 6},
     0},
    {"plasma cannon", 'k', {KRN_MONSTER_ATTACK_PLASMA, 48, 1, 92},            1, {8, 9, 8, 8},
     KRN_MONSTER_KIND_SHOOTS},
    {"boss",          'O', {KRN_MONSTER_ATTACK_FIREBALL_BULLET, 72, 3, 252},  1, {10, 12, 10, 11},
     KRN_MONSTER_KIND_BOSS | KRN_MONSTER_KIND_SHOOTS},
    {"tank",          'n', {KRN_MONSTER_ATTACK_BULLET, 32, 0, 48},            1, {13, 15, 13, 14},
     KRN_MONSTER_KIND_SHOOTS},
    {"flying bomb",   'f', {KRN_MONSTER_ATTACK_EXPLODE, 248, 1, 60},          3, {16, 16, 16, 16},
     0},
};
// clang-format on
constexpr uint8_t KRN_MONSTER_TYPE_COUNT = std::size(KRN_monsterKinds);

// The element code of kind row `row`: the codes follow the rows from 32 on.
constexpr uint8_t KRN_monsterElementCode(uint8_t row) {
  return uint8_t(KRN_LEVEL_ELEMENT_MONSTER_WALKER + row);
}

// The kind of a monster element code, or null for any other code.
constexpr const KRN_MonsterKind *KRN_monsterKindOf(uint8_t elementCode) {
  const uint32_t row = uint32_t(elementCode) - KRN_LEVEL_ELEMENT_MONSTER_WALKER;
  return row < KRN_MONSTER_TYPE_COUNT ? &KRN_monsterKinds[row] : nullptr;
}

// The KRN_MONSTER_KIND_* bits of the kind of a monster record's row; a row
// without a kind has none.
constexpr uint8_t KRN_monsterRowTraits(uint8_t row) {
  return row < KRN_MONSTER_TYPE_COUNT ? KRN_monsterKinds[row].traits : 0;
}

// The quarter squares of one step of the kind of a monster record's row. A
// row without a kind has attribute word 0, a melee attacker's, and steps as
// the melee kinds do.
constexpr uint8_t KRN_MONSTER_UNKNOWN_KIND_STEP = 2;
constexpr uint8_t KRN_monsterRowStep(uint8_t row) {
  return row < KRN_MONSTER_TYPE_COUNT ? KRN_monsterKinds[row].step : KRN_MONSTER_UNKNOWN_KIND_STEP;
}

// The monster pictures: the kinds' frames first, then the one dying and the
// one dead picture every kind shares.
constexpr uint8_t KRN_monsterKindPictureCount() {
  uint8_t count = 0;
  for (const KRN_MonsterKind &k : KRN_monsterKinds)
    count = k.frames.highest() + 1 > count ? uint8_t(k.frames.highest() + 1) : count;
  return count;
}
constexpr uint8_t KRN_MONSTER_SPRITE_DYING = KRN_monsterKindPictureCount();
constexpr uint8_t KRN_MONSTER_SPRITE_DEAD = KRN_MONSTER_SPRITE_DYING + 1;
constexpr uint8_t KRN_MONSTER_SPRITE_COUNT = KRN_MONSTER_SPRITE_DEAD + 1;

// The attribute word of every kind, row for row.
inline constexpr auto KRN_monsterAttributeTable = KRN_packTable<uint16_t>(
    KRN_monsterKinds, [](const KRN_MonsterKind &k) { return KRN_packMonsterAttributes(k.tuning); });

namespace KRN_monsterKindChecks {
// The kinds the game's code names by their element code are in their rows.
constexpr bool sameName(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}
constexpr bool namedCodesInTheirRows() {
  const struct {
    uint8_t code;
    const char *name;
  } named[] = {{KRN_LEVEL_ELEMENT_MONSTER_WALKER, "walker"},
               {KRN_LEVEL_ELEMENT_MONSTER_CYCLOPS, "cyclops"},
               {KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN, "swordsman"},
               {KRN_LEVEL_ELEMENT_MONSTER_PLASMA_CANNON, "plasma cannon"},
               {KRN_LEVEL_ELEMENT_MONSTER_BOSS, "boss"},
               {KRN_LEVEL_ELEMENT_MONSTER_TANK, "tank"},
               {KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB, "flying bomb"}};
  for (const auto &n : named) {
    const uint32_t row = uint32_t(n.code) - KRN_LEVEL_ELEMENT_MONSTER_WALKER;
    if (row >= KRN_MONSTER_TYPE_COUNT || !sameName(KRN_monsterKinds[row].name, n.name))
      return false;
  }
  return true;
}
// Steps are 1 to 3 quarter squares: a longer one would pass over a square.
constexpr bool stepsInRange() {
  for (const KRN_MonsterKind &k : KRN_monsterKinds)
    if (k.step < 1 || k.step > 3) return false;
  return true;
}
// Every kind picture is some kind's frame: none is left without a kind.
constexpr bool everyPictureUsed() {
  for (uint32_t p = 0; p < KRN_MONSTER_SPRITE_DYING; ++p) {
    bool used = false;
    for (const KRN_MonsterKind &k : KRN_monsterKinds)
      used = used || k.frames.standing == p || k.frames.attacking == p || k.frames.movingA == p ||
             k.frames.movingB == p;
    if (!used) return false;
  }
  return true;
}
}  // namespace KRN_monsterKindChecks
static_assert(KRN_MONSTER_TYPE_COUNT <= 16, "the kind row is kept in four bits of stateType");
static_assert(KRN_monsterKindChecks::namedCodesInTheirRows(),
              "a named monster code in another row");
static_assert(KRN_monsterKindChecks::stepsInRange(), "a monster step of 0 or more than 3");
static_assert(KRN_monsterKindChecks::everyPictureUsed(), "a kind picture no kind shows");
static_assert(std::size(KRN_monsterAttributeTable) == KRN_MONSTER_TYPE_COUNT);
static_assert(KRN_monsterAttributeTable[0] == 0x7A29);
