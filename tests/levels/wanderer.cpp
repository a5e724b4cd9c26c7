// Every level played by the wanderer (tools/shared/wanderer.h), a newcomer
// who does not know the route, for five minutes of play over twenty seeds:
// no death by a trap (a crusher or door closing on him, or a loss no monster
// dealt), no square he cannot get out of, no view of the void beyond the
// map's edge. Deaths in fights with monsters are only reported. And the
// wanderer itself: on copies of a level with one planted fault each, it
// finds that fault. tools/wanderer prints the same report for any levels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/level_format.h"
#include "shared/wanderer.h"

namespace {

// The sanitizers run the core slower (about two and a half times here, ten
// times where drawing dominates): there six seeds of each level still walk
// every level for five minutes.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WD_TEST_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WD_TEST_SLOW_BUILD 1
#endif
#endif
#ifdef WD_TEST_SLOW_BUILD
constexpr uint32_t SEEDS = 6;
#else
constexpr uint32_t SEEDS = WD_SEEDS;
#endif

WD_Report report;

std::string printed(const WD_Report &r) {
  char text[16384];
  FILE *f = fmemopen(text, sizeof text, "w");
  WD_print(f, r);
  std::fclose(f);
  return text;
}

class Wanderer : public testing::TestWithParam<int> {};

TEST_P(Wanderer, MeetsNoTrapNoStuckSquareAndNoVoid) {
  const uint8_t level = uint8_t(GetParam());
  testing::internal::CaptureStdout();  // the game's own lines
  WD_runLevel(&KRN_levels[level], level, SEEDS, WD_STEPS, &report);
  testing::internal::GetCapturedStdout();
  const std::string text = printed(report);
  std::printf("%s", text.c_str());
  EXPECT_EQ(report.runs, SEEDS);
  EXPECT_TRUE(WD_clean(report)) << "level " << int(level)
                                << ": a death by a trap, a stuck square or a view of the void";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Wanderer, testing::Range(0, int(KRN_NUMBER_OF_LEVELS)));

// ---- The wanderer finds planted faults -----------------------------------------
// Each case is level 2 (an open yard, no monsters, started at (9, 62) facing
// north) with one fault painted near the start.

KRN_Level planted;

// Paints tile (a new dictionary entry) over the squares x0 ... x1, y0 ... y1.
void paint(uint8_t x0, uint8_t x1, uint8_t y0, uint8_t y1, uint8_t entry, KRN_TileDefinition tile,
           uint8_t property) {
  planted.tileDictionary[entry] = tile;
  for (uint8_t y = y0; y <= y1; ++y)
    for (uint8_t x = x0; x <= x1; ++x)
      planted.mapArray[y * KRN_MAP_SIZE + x] = uint8_t(entry | property);
}

// What a fault makes the wanderer report.
enum : uint8_t { FOUND_VOID, FOUND_STUCK, FOUND_CRUSHED };

uint32_t found(const WD_Report &r, uint8_t kind) {
  return kind == FOUND_VOID    ? r.voids.total
         : kind == FOUND_STUCK ? r.stuck.total
                               : r.deaths[WD_DEATH_CRUSHER];
}

struct Fault {
  const char *what;
  void (*plant)();
  uint8_t found;
};

// The yard's tiles: floor field 10 under the sky, texture 4.
constexpr KRN_TileDefinition CHEST_HIGH = KRN_makeTileDefinition(12, 2, 31, 2);
constexpr KRN_TileDefinition PIT = KRN_makeTileDefinition(1, 3, 31, 3);
// A crusher whose block falls from 2048 above the yard to the floor every 2 s.
constexpr KRN_TileDefinition CRUSHER = KRN_makeTileDefinition(10, 4, 8, 1);

const Fault FAULTS[] = {
    // The building south of the start cut down to a chest-high barricade
    // that looks out over the edge of the map.
    {"a barricade at the map's edge",
     [] { paint(3, 16, 63, 63, 12, CHEST_HIGH, KRN_TILE_PROPERTY_NORMAL); }, FOUND_VOID},
    // A pit two and a half squares deep before the start: no jump gets out.
    {"a pit", [] { paint(6, 12, 55, 60, 12, PIT, KRN_TILE_PROPERTY_NORMAL); }, FOUND_STUCK},
    // A band of crushers seven squares deep across the whole yard: the block
    // comes down before anyone who entered it high and rising is through.
    {"a band of crushers", [] { paint(2, 61, 50, 56, 12, CRUSHER, KRN_TILE_PROPERTY_SQUEEZER); },
     FOUND_CRUSHED},
};

TEST(Wanderer, FindsEachPlantedFault) {
  for (const Fault &f : FAULTS) {
    planted = KRN_levels[2];
    f.plant();
    testing::internal::CaptureStdout();
    WD_runLevel(&planted, 2, 4, WD_STEPS / 2, &report);
    testing::internal::GetCapturedStdout();
    const std::string text = printed(report);
    std::printf("%s: %s", f.what, text.c_str());
    EXPECT_GT(found(report, f.found), 0u) << f.what << ": " << text;
  }
}

}  // namespace
