// The long soak: plays levels for hours of game time with seeded random input
// and checks the game's records after every step; every run is played twice
// and must end in the same state both times.
// Usage: soak [levels] [steps per level] [seed] [draw every Nth step] [route]
//   levels: "all" (default) or a list like "0,3,5"; steps default 200000;
//   seed default 1; draw every step by default; "route": only follow the
//   level's way to its exit (wins, cards, locks, lifts), again and again.
// The game's own lines are dropped; the report goes to standard error.
// Exit status 0 when every check held, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "shared/level_list.h"
#include "soak/soak_driver.h"

static SoakDriver driver;

static double seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A run that plays on past a broken check, so that one fault does not hide
// the next: every failure is counted, the first few of a level are printed.
static bool routeOnly = false;

static bool playOn(uint8_t level, uint32_t steps, uint64_t seed, uint32_t drawEvery, bool print) {
  soakStart(&driver, level, seed, drawEvery);
  soakRouteOnly(&driver, routeOnly);
  uint32_t failures = 0;
  for (uint32_t i = 0; i < steps; ++i) {
    if (soakStep(&driver)) continue;
    if (failures++ < 5 && print) fprintf(stderr, "soak: FAIL %s\n", driver.failure);
    driver.failure[0] = 0;
  }
  if (failures > 0 && print) fprintf(stderr, "soak: level %u: %u failed checks\n", level, failures);
  return failures == 0;
}

// A run that prints the player and the keys after every step from step
// `from` on (SOAK_TRACE=from), to see how a failure came about.
static bool tracedRun(uint8_t level, uint32_t steps, uint64_t seed, uint32_t drawEvery,
                      uint32_t from) {
  soakStart(&driver, level, seed, drawEvery);
  soakRouteOnly(&driver, routeOnly);
  for (uint32_t i = 0; i < steps; ++i) {
    const bool ok = soakStep(&driver);
    if (i + 1 >= from) {
      const KRN_Player &p = KRN_player;
      unsigned keys = 0;
      for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k) keys |= unsigned(HL_keys[k] != 0) << k;
      fprintf(
          stderr,
          "step %u: state %u mode %u keys %04x mouse %d,%d | pos %d,%d height %d dir %d shear %d "
          "vs %d/%d health %u weapon %u tele %u projectiles %u\n",
          i + 1, KRN_game.state, driver.mode, keys, HL_mouseX, HL_mouseY, p.camera.position.x,
          p.camera.position.y, p.camera.height, p.camera.direction, p.camera.shear, p.verticalSpeed,
          p.previousVerticalSpeed, p.health, p.weapon, p.justTeleported,
          KRN_currentLevel.projectileRecordCount);
    }
    if (!ok) return false;
  }
  return true;
}

int main(int argc, char **argv) {
  const char *trace = getenv("SOAK_TRACE");
  const long traceFrom = trace ? strtol(trace, nullptr, 10) : -1;
  uint8_t levels[KRN_NUMBER_OF_LEVELS];
  const int levelCount = TL_parseLevels(argc > 1 ? argv[1] : "all", levels);
  const unsigned long steps = argc > 2 ? strtoul(argv[2], nullptr, 10) : 200000;
  const unsigned long long seed = argc > 3 ? strtoull(argv[3], nullptr, 10) : 1;
  const unsigned long drawEvery = argc > 4 ? strtoul(argv[4], nullptr, 10) : 1;
  routeOnly = argc > 5 && strcmp(argv[5], "route") == 0;
  if (levelCount <= 0 || steps == 0 || steps > 0xFFFFFFF0ul || drawEvery == 0 ||
      (argc > 5 && !routeOnly)) {
    fprintf(stderr,
            "usage: soak [all | level,level,...] [steps per level] [seed] [draw every Nth step] "
            "[route]\n");
    return 2;
  }
  // The game talks on standard output at every level start; keep it quiet.
  if (!freopen("/dev/null", "w", stdout)) return 2;

  fprintf(stderr, "soak: %d level(s), %lu steps each, seed %llu, drawing every %lu step(s)%s\n",
          levelCount, steps, seed, drawEvery, routeOnly ? ", only along the route" : "");
  const double start = seconds();
  int failed = 0;
  uint64_t totalSteps = 0;
  for (int i = 0; i < levelCount; ++i) {
    const uint8_t level = levels[i];
    const uint64_t levelSeed = seed * 1000003ull + level;
    const double t0 = seconds();
    uint64_t hashes[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
      const bool ok =
          run == 0 && traceFrom >= 0
              ? tracedRun(level, uint32_t(steps), levelSeed, uint32_t(drawEvery),
                          uint32_t(traceFrom))
              : playOn(level, uint32_t(steps), levelSeed, uint32_t(drawEvery), run == 0);
      hashes[run] = soakStateHash();
      totalSteps += driver.counts.steps;
      if (!ok) failed = 1;
    }
    const SoakCounts &c = driver.counts;
    fprintf(stderr,
            "soak: level %u: %u steps (%u on the level), %u drawn, %u level starts, %u deaths, %u "
            "wins, "
            "%u menus, %u map, %u exits, %u kills, %u cards, %u teleports, %u steps on lifts, %u "
            "steps on the route, "
            "lowest health %u, most projectiles %u; states menu %u play %u win %u lose %u intro %u "
            "map %u; "
            "hash %016llx %016llx %s; %.1f s\n",
            level, c.steps, c.stepsOnLevel, c.drawn, c.levelStarts, c.deaths, c.wins, c.menus,
            c.maps, c.quits, c.kills, c.cards, c.teleports, c.liftSteps, c.routeSteps, c.minHealth,
            c.maxProjectiles, c.stateSteps[0], c.stateSteps[1], c.stateSteps[2], c.stateSteps[3],
            c.stateSteps[4], c.stateSteps[6], (unsigned long long)hashes[0],
            (unsigned long long)hashes[1], hashes[0] == hashes[1] ? "same" : "DIFFERENT",
            seconds() - t0);
    if (!failed && hashes[0] != hashes[1]) {
      fprintf(stderr, "soak: FAIL level %u: the same seed gave different final states\n", level);
      failed = 1;
    }
  }
  fprintf(stderr, "soak: %s, %llu steps in %.1f s\n", failed ? "FAILED" : "all checks held",
          (unsigned long long)totalSteps, seconds() - start);
  return failed;
}
