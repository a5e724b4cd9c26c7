// The ten built-in levels, packed at compile time from the readable sources
// in content/levels/. Levels 6 ... 9 are four copies on the map of level 0
// with their own element list.
#include "content/level.h"
#include "content/levels/level_source.h"

#include "content/levels/level0.h"
#include "content/levels/level1.h"
#include "content/levels/level2.h"
#include "content/levels/level3.h"
#include "content/levels/level4.h"
#include "content/levels/level5.h"

namespace {

constexpr KRN_Level KRN_level0 =
    KRN_packLevel(KRN_level0Header, KRN_level0Tiles, KRN_level0Legend, KRN_level0Map,
                  KRN_level0Elements);
constexpr KRN_Level KRN_level6 =
    KRN_packLevel(KRN_level6Header, KRN_level0Tiles, KRN_level0Legend, KRN_level0Map,
                  KRN_level6Elements);
constexpr KRN_Level KRN_level1 =
    KRN_packLevel(KRN_level1Header, KRN_level1Tiles, KRN_level1Legend, KRN_level1Map,
                  KRN_level1Elements);
constexpr KRN_Level KRN_level2 =
    KRN_packLevel(KRN_level2Header, KRN_level2Tiles, KRN_level2Legend, KRN_level2Map,
                  KRN_level2Elements);
constexpr KRN_Level KRN_level3 =
    KRN_packLevel(KRN_level3Header, KRN_level3Tiles, KRN_level3Legend, KRN_level3Map,
                  KRN_level3Elements);
constexpr KRN_Level KRN_level4 =
    KRN_packLevel(KRN_level4Header, KRN_level4Tiles, KRN_level4Legend, KRN_level4Map,
                  KRN_level4Elements);
constexpr KRN_Level KRN_level5 =
    KRN_packLevel(KRN_level5Header, KRN_level5Tiles, KRN_level5Legend, KRN_level5Map,
                  KRN_level5Elements);

}  // namespace

const KRN_Level KRN_levels[KRN_LEVEL_COUNT] = {
    KRN_level0, KRN_level1, KRN_level2, KRN_level3, KRN_level4,
    KRN_level5, KRN_level6, KRN_level6, KRN_level6, KRN_level6,
};
