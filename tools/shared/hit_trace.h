// The hit trace: watches the real game core step by step and, for every
// health loss of the player, finds what dealt it (a monster's bullet, plasma
// or fireball, an explosion a monster set off, a swordsman's blade, a flying
// bomb) and whether the player could see the attacker at that moment: a
// clear line from the eye to the centre of the attacker's sprite, and the
// sprite at least HT_MIN_SPRITE_PIXELS tall once the view is turned to it.
// Hits the player dealt himself (his own rockets, a barrel he shot) are
// counted apart. Used by the hit-trace test and tool.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "content/attributes.h"
#include "content/constants.h"
#include "content/level_format.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/play.h"
#include "game/world.h"
#include "glintkit/glintkit.h"

// The smallest sprite, in pixels on the screen, that a player picks out as
// an attacker when he turns toward it.
constexpr int32_t HT_MIN_SPRITE_PIXELS = 40;
constexpr int16_t HT_PLAYER = -1;   // owner: the player's own shot
constexpr int16_t HT_NOBODY = -2;   // owner: not known
constexpr int16_t HT_TRACKED = 64;  // projectiles followed (more than the game keeps)

enum : uint8_t {
  HT_SOURCE_PROJECTILE,  // a monster's bullet or plasma ball reached him
  HT_SOURCE_EXPLOSION,   // an explosion: a fireball, a barrel, a bomb
  HT_SOURCE_MELEE,       // a swordsman's blade
  HT_SOURCE_SELF,        // his own rocket or a barrel his own shot set off
  HT_SOURCE_CRUSHER,     // a crusher came down on him
  HT_SOURCE_UNKNOWN,     // nothing the trace can name
};

// One projectile record as the trace follows it, with who launched it.
struct HT_Shot {
  KRN_ProjectileRecord record;
  int16_t owner;  // monster record index, HT_PLAYER or HT_NOBODY
};

// One health loss and what the trace found about it.
struct HT_Hit {
  uint32_t step;
  uint8_t healthBefore, healthAfter;
  uint8_t source;
  int16_t monster;      // the attacker's record index, when a monster
  uint8_t monsterType;  // its element type
  GLK_Vector2D eye, attacker;
  GLK_Unit eyeHeight, attackerHeight;
  GLK_Unit distance;     // in the plane, eye to attacker
  int32_t spritePixels;  // the attacker's sprite height facing it
  bool lineOfSight;
  bool seen;  // line of sight and a sprite large enough
};

struct HT_Trace {
  HT_Shot shots[HT_TRACKED];
  uint8_t shotCount;
  KRN_MonsterRecord monsters[KRN_MAX_MONSTERS];
  uint8_t monsterCount;
  uint8_t health;
  uint8_t itemCount;
  const KRN_Level *level;
  uint32_t frameStart;
  uint32_t step;
  // Counts over the run.
  uint32_t hits, seen, unseen, self, crushed, unknown;
};

// The sprite centre of monster m: its square's floor plus its size's height.
inline void HT_monsterSpriteCentre(const KRN_MonsterRecord &m, GLK_Vector2D *pos,
                                   GLK_Unit *height) {
  const uint8_t row = m.stateType >> 4;
  const uint8_t s = KRN_monsterSizeClass(KRN_monsterAttributeTable[row]);
  *pos = KRN_monsterCenter(m);
  *height = KRN_monsterFloor(m) + (s + 3) * 128;
}

// Fills in what the player sees of monster m from where he stands now.
inline void HT_judge(HT_Hit *hit, const KRN_MonsterRecord &m) {
  const GLK_Camera &c = KRN_player.camera;
  hit->monsterType = uint8_t((m.stateType >> 4) + 32);
  hit->eye = c.position;
  hit->eyeHeight = c.height;
  HT_monsterSpriteCentre(m, &hit->attacker, &hit->attackerHeight);
  const double dx = hit->attacker.x - c.position.x, dy = hit->attacker.y - c.position.y;
  hit->distance = GLK_Unit(std::lround(std::sqrt(dx * dx + dy * dy)));
  const uint8_t s = KRN_monsterSizeClass(KRN_monsterAttributeTable[m.stateType >> 4]);
  // Turned toward the attacker, its depth is the distance in the plane.
  hit->spritePixels = hit->distance > 0 ? GLK_perspectiveScaleVertical((s + 3) * 150, hit->distance)
                                        : KRN_SCREEN_RESOLUTION_X;
  hit->lineOfSight =
      GLK_castRay3D(c.position, c.height, hit->attacker, hit->attackerHeight, KRN_floorHeightAt,
                    KRN_ceilingHeightAt, KRN_game.rayConstraints) == GLK_SQUARE_UNITS;
  hit->seen = hit->lineOfSight && hit->spritePixels >= HT_MIN_SPRITE_PIXELS;
}

// Who launched a projectile found new this step: the monster 256 units
// behind it along its flight (monsters shoot from a quarter square in front
// of their centre), or the player.
inline int16_t HT_ownerOf(const KRN_ProjectileRecord &p) {
  if (p.direction[0] == 0 && p.direction[1] == 0) return HT_NOBODY;  // an effect
  const double len =
      std::sqrt(double(p.direction[0]) * p.direction[0] + double(p.direction[1]) * p.direction[1]);
  int16_t best = HT_NOBODY;
  double bestError = 200;
  for (uint8_t j = 0; j < KRN_currentLevel.monsterRecordCount; ++j) {
    const KRN_MonsterRecord &m = KRN_currentLevel.monsterRecords[j];
    const GLK_Vector2D mc = KRN_monsterCenter(m);
    const double ex = mc.x + p.direction[0] * 256.0 / len - p.position[0];
    const double ey = mc.y + p.direction[1] * 256.0 / len - p.position[1];
    const double error =
        std::sqrt(ex * ex + ey * ey) + std::abs(double(KRN_monsterFloor(m) + 512 - p.position[2]));
    if (error < bestError) {
      bestError = error;
      best = int16_t(j);
    }
  }
  if (best != HT_NOBODY) return best;
  // The player's shots start in front of him and have moved once already.
  return HT_PLAYER;
}

// Remembers the records before the next step.
inline void HT_before(HT_Trace *t) {
  const KRN_CurrentLevel &l = KRN_currentLevel;
  if (l.levelPointer != t->level || l.frameStart != t->frameStart) {
    // A new level start: nothing carries over.
    t->shotCount = 0;
    t->level = l.levelPointer;
    t->frameStart = l.frameStart;
  }
  for (uint8_t j = 0; j < l.monsterRecordCount; ++j) t->monsters[j] = l.monsterRecords[j];
  t->monsterCount = l.monsterRecordCount;
  t->health = KRN_player.health;
  t->itemCount = l.itemRecordCount;
}

// The shot of the previous step that record p continues, or -1.
inline int16_t HT_match(const HT_Trace *t, const KRN_ProjectileRecord &p, const bool *taken) {
  for (uint8_t i = 0; i < t->shotCount; ++i) {
    if (taken[i]) continue;
    const KRN_ProjectileRecord &q = t->shots[i].record;
    if (q.type != p.type || q.direction[0] != p.direction[0] || q.direction[1] != p.direction[1] ||
        q.direction[2] != p.direction[2])
      continue;
    const int32_t ex = int32_t(uint16_t(q.position[0] + q.direction[0])) - p.position[0];
    const int32_t ey = int32_t(uint16_t(q.position[1] + q.direction[1])) - p.position[1];
    if (std::abs(ex) <= 2 && std::abs(ey) <= 2) return i;
  }
  return -1;
}

// After a step: follows the projectiles and, when health fell, names and
// judges the source. Returns true and fills *hit when there was a hit.
inline bool HT_after(HT_Trace *t, HT_Hit *hit) {
  const KRN_CurrentLevel &l = KRN_currentLevel;
  ++t->step;
  const bool sameStart = l.levelPointer == t->level && l.frameStart == t->frameStart;
  bool taken[HT_TRACKED] = {};
  HT_Shot now[HT_TRACKED];
  bool fresh[HT_TRACKED] = {};  // appeared this step
  uint8_t nowCount = 0;
  for (uint8_t i = 0; i < l.projectileRecordCount && sameStart; ++i) {
    const KRN_ProjectileRecord &p = l.projectileRecords[i];
    const int16_t m = HT_match(t, p, taken);
    int16_t owner = HT_NOBODY;
    if (m >= 0) {
      taken[m] = true;
      owner = t->shots[m].owner;
    } else if (!KRN_projectileIsEffect(p.type)) {
      owner = HT_ownerOf(p);
    }
    fresh[nowCount] = m < 0;
    now[nowCount++] = {p, owner};
  }
  const bool hurt =
      sameStart && KRN_game.state != KRN_GAME_STATE_MENU && KRN_player.health < t->health;
  if (hurt) {
    *hit = {};
    hit->step = t->step;
    hit->healthBefore = t->health;
    hit->healthAfter = KRN_player.health;
    hit->source = HT_SOURCE_UNKNOWN;
    hit->monster = HT_NOBODY;
    const GLK_Camera &c = KRN_player.camera;
    // New explosions: the shot that ended nearest to one of them set it off
    // (a fireball where it ended, a bullet at the barrel it hit). Without an
    // explosion: the shot that ended nearest to the player.
    GLK_Vector2D blasts[HT_TRACKED];
    uint8_t blastCount = 0;
    for (uint8_t i = 0; i < nowCount; ++i)
      if (now[i].record.type == KRN_PROJECTILE_EXPLOSION && fresh[i])
        blasts[blastCount++] = {now[i].record.position[0], now[i].record.position[1]};
    if (blastCount == 0) blasts[blastCount++] = c.position;
    int16_t owner = HT_NOBODY;
    double nearest = 1e30;
    for (uint8_t i = 0; i < t->shotCount; ++i) {
      if (taken[i] || KRN_projectileIsEffect(t->shots[i].record.type)) continue;
      const KRN_ProjectileRecord &q = t->shots[i].record;
      for (uint8_t b = 0; b < blastCount; ++b) {
        const double dx = q.position[0] - blasts[b].x, dy = q.position[1] - blasts[b].y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < nearest) {
          nearest = d;
          owner = t->shots[i].owner;
        }
      }
    }
    const bool exploded = blasts[0].x != c.position.x || blasts[0].y != c.position.y;
    if (owner != HT_NOBODY && nearest < 2 * GLK_SQUARE_UNITS) {
      hit->source = exploded ? HT_SOURCE_EXPLOSION : HT_SOURCE_PROJECTILE;
      hit->monster = owner;
    }
    // A bomb that blew up, a swordsman that struck.
    for (uint8_t j = 0; j < t->monsterCount && hit->monster == HT_NOBODY; ++j) {
      const KRN_MonsterRecord &before = t->monsters[j], &after = l.monsterRecords[j];
      const uint8_t type = uint8_t((after.stateType >> 4) + 32);
      if (type == KRN_LEVEL_ELEMENT_MONSTER_FLYING_BOMB && before.health > 0 && after.health == 0) {
        hit->source = HT_SOURCE_EXPLOSION;
        hit->monster = int16_t(j);
      } else if (type == KRN_LEVEL_ELEMENT_MONSTER_SWORDSMAN &&
                 (after.stateType & KRN_MONSTER_STATE_MASK) == KRN_MONSTER_STATE_ATTACKING &&
                 (before.stateType & KRN_MONSTER_STATE_MASK) != KRN_MONSTER_STATE_ATTACKING) {
        hit->source = HT_SOURCE_MELEE;
        hit->monster = int16_t(j);
      }
    }
    // Caught under a crusher: the game ends him outright.
    const int16_t sx = int16_t(c.position.x / GLK_SQUARE_UNITS);
    const int16_t sy = int16_t(c.position.y / GLK_SQUARE_UNITS);
    if (hit->monster == HT_NOBODY && KRN_player.health == 0 &&
        KRN_ceilingHeightAt(sx, sy) - KRN_floorHeightAt(sx, sy) < KRN_MIN_SPACE)
      hit->source = HT_SOURCE_CRUSHER;
    // A rocket fired this very step that burst on a wall in front of him.
    if (hit->monster == HT_NOBODY && exploded &&
        KRN_game.frame - KRN_player.weaponCooldownStartFrame <= 1)
      hit->monster = HT_PLAYER;
    if (hit->monster == HT_PLAYER) {
      hit->source = HT_SOURCE_SELF;
      hit->monster = HT_NOBODY;
    }
    ++t->hits;
    if (hit->monster >= 0) {
      HT_judge(hit, l.monsterRecords[hit->monster]);
      ++(hit->seen ? t->seen : t->unseen);
    } else {
      ++(hit->source == HT_SOURCE_SELF      ? t->self
         : hit->source == HT_SOURCE_CRUSHER ? t->crushed
                                            : t->unknown);
    }
  }
  for (uint8_t i = 0; i < nowCount; ++i) t->shots[i] = now[i];
  t->shotCount = nowCount;
  return hurt;
}

inline const char *HT_sourceName(uint8_t source) {
  static const char *const names[] = {"shot", "explosion", "blade", "own", "crusher", "unknown"};
  return source < 6 ? names[source] : "?";
}

// One line for a hit.
inline void HT_print(FILE *out, int level, const HT_Hit &h) {
  std::fprintf(out, "level %d step %u: health %u -> %u by %s", level, h.step, h.healthBefore,
               h.healthAfter, HT_sourceName(h.source));
  if (h.monster >= 0)
    std::fprintf(out,
                 " of monster %d (type %u) at (%.2f, %.2f) seen from (%.2f, %.2f): distance "
                 "%.2f squares, sprite %d px, line of sight %s: %s",
                 h.monster, h.monsterType, h.attacker.x / 1024.0, h.attacker.y / 1024.0,
                 h.eye.x / 1024.0, h.eye.y / 1024.0, h.distance / 1024.0, h.spritePixels,
                 h.lineOfSight ? "yes" : "no", h.seen ? "seen" : "UNSEEN");
  std::fputc('\n', out);
}
