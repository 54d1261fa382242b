// The effects of the bought levels, where the callers read them: level 1 is the game as first
// played, and an unset level counts as 1.
#include "core/level_effects.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelEffects, EveryLevelChangesWhatItSells) {
    struct Case {
        int level;
        float walk;
        float fill;
        int coins;
        int lockSeconds;
    };
    const Case cases[] = {
        {0, 1, 1, 2, 50},         {1, 1, 1, 2, 50},       {3, 1.1f, 1.2f, 2, 46},
        {4, 1.15f, 1.3f, 3, 44},  {7, 1.3f, 1.6f, 4, 38}, {10, 1.45f, 1.9f, 5, 32},
        {40, 2.95f, 4.9f, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(level_effects::WalkSpeedFactor(c.level), c.walk);
        EXPECT_FLOAT_EQ(level_effects::ClickFillFactor(c.level), c.fill);
        EXPECT_EQ(level_effects::CoinsPerHit(c.level), c.coins);
        EXPECT_EQ(level_effects::RobLockSeconds(c.level), c.lockSeconds);
    }
}

}  // namespace
