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
#include "shared/level_list.h"

static SoakDriver driver;
static HT_Trace trace;

int main(int argc, char **argv) {
  const char *levelList = argc > 1 ? argv[1] : "5,0";
  const unsigned long steps = argc > 2 ? strtoul(argv[2], nullptr, 10) : 200000;
  const unsigned long long seed = argc > 3 ? strtoull(argv[3], nullptr, 10) : 1;
  const bool printAll = argc > 4 && strcmp(argv[4], "all") == 0;
  if (!freopen("/dev/null", "w", stdout)) return 2;  // the game's own lines
  int failed = 0;
  uint8_t levels[KRN_NUMBER_OF_LEVELS];
  const int levelCount = TL_parseLevels(levelList, levels);
  if (levelCount < 0) {
    fprintf(stderr, "usage: hit_trace [level,level,...] [steps per level] [seed] [all]\n");
    return 2;
  }
  for (int k = 0; k < levelCount; ++k) {
    const uint8_t level = levels[k];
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
            "hit_trace: level %d, %lu steps: %u hits, %u by monsters seen, %u UNSEEN, %u own, %u "
            "by crushers, %u unknown, %u deaths\n",
            int(level), steps, trace.hits, trace.seen, trace.unseen, trace.self, trace.crushed,
            trace.unknown, driver.counts.deaths);
    if (trace.unseen > 0) failed = 1;
  }
  return failed;
}
