// The bot's choice of errand and what it learns from the level tips: the richest option per
// second wins, a target shut by a tip stays shut until the tool has the level it named, and the
// upgrade it saves for is the cheapest one that opens a shut target.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/autoplay/goals.h"

namespace {

using app::autoplay::Gates;
using app::autoplay::Option;
using app::autoplay::ToolLevels;

constexpr float kSpeed = 5;

TEST(AutoplayGoals, TheRichestOptionPerSecondWins) {
    struct Case {
        const char* what;
        std::vector<Option> options;
        std::optional<std::size_t> best;
    };
    const Case cases[] = {
        {"a near trunk beats a far one", {{300, 50, 2}, {300, 10, 2}}, 1},
        {"a far rich target beats a near poor one", {{100, 5, 1}, {600, 40, 2}}, 1},
        {"the work counts as well as the walk", {{300, 10, 20}, {200, 10, 1}}, 1},
        {"an empty store is never worth the walk", {{0, 1, 0}}, std::nullopt},
        {"nothing in sight", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::autoplay::Richest(c.options, kSpeed), c.best);
    }
}

TEST(AutoplayGoals, ATargetShutByATipOpensAtTheLevelItNamed) {
    Gates gates;
    const engine::Vector3 trunk{-26, 0, -23.3f}, house{26, 0, 42.8f};
    ToolLevels levels{1, 1, 1, 1, 1};
    EXPECT_FALSE(gates.Learn(trunk, "")) << "no tip shown";
    EXPECT_FALSE(gates.Learn(trunk, "Level 3")) << "a player level, not a tool's";
    EXPECT_FALSE(gates.Learn(trunk, "Crowbar level x"));
    EXPECT_TRUE(gates.Opens(trunk, levels)) << "untried targets are worth a try";
    EXPECT_FALSE(gates.Wanted(levels));

    ASSERT_TRUE(gates.Learn(trunk, "Crowbar level 5"));
    ASSERT_TRUE(gates.Learn(house, "开锁器等级 10")) << "the Chinese tip names the glove too";
    EXPECT_FALSE(gates.Opens(trunk, levels));
    EXPECT_TRUE(gates.Opens({0, 0, 0}, levels));
    // Crowbar 1 to 5 costs 500 + 900 + 1300 + 1700; the glove to 10 costs far more.
    std::optional<app::autoplay::Upgrade> wanted = gates.Wanted(levels);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->row, 0u);
    EXPECT_EQ(wanted->level, 5);
    EXPECT_EQ(app::autoplay::UpgradeCost(0, 1, 5), 4400);

    levels[0] = 5;
    EXPECT_TRUE(gates.Opens(trunk, levels));
    wanted = gates.Wanted(levels);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->row, 1u);
    EXPECT_EQ(wanted->level, 10);
    // A tip seen again at a higher band replaces what was learnt there.
    ASSERT_TRUE(gates.Learn(trunk, "Crowbar level 8"));
    EXPECT_FALSE(gates.Opens(trunk, levels));
}

}  // namespace
