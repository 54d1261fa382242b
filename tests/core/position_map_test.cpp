// The placed tiles' map: walked in the order of adding, and refusing to change while walked
// (a death where checks are fatal; the change refused where they only log).
#include <gtest/gtest.h>

#include <vector>

#include "core/position_map.h"
#include "engine/log/check.h"
#include "engine/log/log.h"
#include "support/log_watch.h"

namespace {

using Map = PositionMap<int>;

TEST(PositionMapTest, AWalkVisitsInTheOrderOfAddingAndStopsWhenAskedTo) {
    Map map;
    for (int i = 0; i < 4; ++i)
        map.Add({static_cast<float>(3 - i), 0, 0}, i);
    EXPECT_FALSE(map.Add({3, 0, 0}, 9));
    std::vector<int> seen;
    map.Walk([&](const Map::Entry& entry) { seen.push_back(entry.second); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    seen.clear();
    map.Walk([&](const Map::Entry& entry) {
        seen.push_back(entry.second);
        return entry.second < 1;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(map.At(2).second, 2);
}

// The WebAssembly build has no death tests.
#if GTEST_HAS_DEATH_TEST
TEST(PositionMapDeathTest, ChangingTheMapWhileItIsWalkedIsABrokenInvariant) {
    Map map;
    map.Add({0, 0, 0}, 0);
    EXPECT_DEATH(map.Walk([&](const Map::Entry&) {
        map.Add({1, 0, 0}, 1);
    }),
                 "check failed: a position map gained an entry while it was walked");
    EXPECT_DEATH(map.Walk([&](const Map::Entry&) { map.Clear(); }),
                 "check failed: a position map was cleared while it was walked");
}
#endif

TEST(PositionMapTest, WhereChecksOnlyLogAChangeDuringAWalkIsRefused) {
    engine::Log::SetEcho(false);
    test_log::ExpectError("while it was walked");
    engine::SetChecksFatal(false);
    Map map;
    map.Add({0, 0, 0}, 0);
    bool added = true;
    map.Walk([&](const Map::Entry&) {
        added = map.Add({1, 0, 0}, 1);
        map.Clear();
    });
    engine::SetChecksFatal(true);
    EXPECT_FALSE(added);
    EXPECT_EQ(map.Count(), 1u);
    // Once the walk is over the map changes again.
    EXPECT_TRUE(map.Add({1, 0, 0}, 1));
}

}  // namespace
