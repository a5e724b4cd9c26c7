// The wanderer's report: plays levels as a newcomer who does not know the
// route (tools/shared/wanderer.h) and prints, per level, how often it reached
// the exit, its deaths by cause, the squares where it got stuck and the
// places where its view showed the void beyond the map's edge.
// Usage: wanderer [levels] [seeds] [steps] [runs]
//   levels: a list like "0,5" (default: all ten); seeds default 20 (seeds
//   1 ... n); steps per run default 18750 (five minutes of play); "runs":
//   a line for every run too.
// Exit status 0 when no level had a death by a trap, a stuck square or a
// view of the void.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shared/level_list.h"
#include "shared/wanderer.h"

static WD_Report report;

int main(int argc, char **argv) {
  const char *levelList = argc > 1 ? argv[1] : "0,1,2,3,4,5,6,7,8,9";
  const unsigned long seeds = argc > 2 ? strtoul(argv[2], nullptr, 10) : WD_SEEDS;
  const unsigned long steps = argc > 3 ? strtoul(argv[3], nullptr, 10) : WD_STEPS;
  const bool perRun = argc > 4 && strcmp(argv[4], "runs") == 0;
  if (!freopen("/dev/null", "w", stdout)) return 2;  // the game's own lines
  int failed = 0;
  uint8_t levels[KRN_NUMBER_OF_LEVELS];
  const int levelCount = TL_parseLevels(levelList, levels);
  if (levelCount < 0) {
    fprintf(stderr, "usage: wanderer [level,level,...] [seeds] [steps per run]\n");
    return 2;
  }
  for (int k = 0; k < levelCount; ++k) {
    const uint8_t level = levels[k];
    WD_runLevel(&KRN_levels[level], uint8_t(level), uint32_t(seeds), uint32_t(steps), &report,
                perRun ? stderr : nullptr);
    WD_print(stderr, report);
    if (!WD_clean(report)) failed = 1;
  }
  return failed;
}
