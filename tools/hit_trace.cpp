// The hit trace: plays levels with the soak's seeded random input (walking,
// fighting, hunting monsters, following the way to the exit) and logs every
// health loss with what dealt it and whether the player could see the
// attacker: a clear line from his eye to its sprite, large enough once he
// turns to it.
// Usage: hit_trace [levels] [steps per level] [seed] [all]
//   levels: a list like "5,0" (default); steps default 200000; seed default 1;
//   "all": print every hit, not only the unseen ones.
// Exit status 0 when every hit by a monster came from one the player saw.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "soak/soak_driver.h"
#include "shared/hit_trace.h"

static SoakDriver driver;
static HT_Trace trace;

int main(int argc, char **argv) {
  const char *levelList = argc > 1 ? argv[1] : "5,0";
  const unsigned long steps = argc > 2 ? strtoul(argv[2], nullptr, 10) : 200000;
  const unsigned long long seed = argc > 3 ? strtoull(argv[3], nullptr, 10) : 1;
  const bool printAll = argc > 4 && strcmp(argv[4], "all") == 0;
  if (!freopen("/dev/null", "w", stdout)) return 2;  // the game's own lines
  int failed = 0;
  for (const char *p = levelList; *p;) {
    char *end = nullptr;
    const long level = strtol(p, &end, 10);
    if (end == p || level < 0 || level >= KRN_NUMBER_OF_LEVELS) {
      fprintf(stderr, "usage: hit_trace [level,level,...] [steps per level] [seed] [all]\n");
      return 2;
    }
    p = *end == ',' ? end + 1 : end;
    soakStart(&driver, uint8_t(level), seed * 1000003ull + uint64_t(level), 1000000);
    trace = {};
    HT_Hit hit;
    for (unsigned long i = 0; i < steps; ++i) {
      HT_before(&trace);
      soakStep(&driver);
      if (HT_after(&trace, &hit) && KRN_currentLevel.levelPointer == &KRN_levels[level] &&
          (printAll || (hit.monster >= 0 && !hit.seen)))
        HT_print(stderr, int(level), hit);
    }
    fprintf(stderr,
            "hit_trace: level %ld, %lu steps: %u hits, %u by monsters seen, %u UNSEEN, %u own, %u "
            "by crushers, %u unknown, %u deaths\n",
            level, steps, trace.hits, trace.seen, trace.unseen, trace.self, trace.crushed,
            trace.unknown, driver.counts.deaths);
    if (trace.unseen > 0) failed = 1;
  }
  return failed;
}
