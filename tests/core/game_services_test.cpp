// The game's services of a world: each world has its own, a component's service leaves with
// its object, and a lookup never makes one; a missing one is a broken invariant (fatal in tests
// and debug builds, a named error and nothing where checks only log).
#include "core/game_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/add_game_service.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "engine/log/check.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

namespace {

class Counter : public engine::Component {};

TEST(GameServices, EachWorldHasItsOwnAndALookupMakesNone) {
    engine::World one;
    engine::World other;
    GameEvents& events = OwnGameService(one, std::make_unique<GameEvents>());
    EXPECT_EQ(GameService<GameEvents>(one), &events);
    EXPECT_EQ(FindGameService<GameEvents>(other), nullptr);
    EXPECT_EQ(FindGameService<GameEvents>(other), nullptr) << "the first lookup made one";

    int heard = 0;
    Connection c = events.coinChangeAsked.Connect([&](int v) { heard += v; });
    events.coinChangeAsked.Broadcast(7);
    EXPECT_EQ(heard, 7);
}

TEST(GameServices, AComponentsServiceLeavesWithItsObjectAndCanBePutInAgain) {
    engine::World world;
    Counter* first = AddGameService<Counter>(world, "Counter");
    EXPECT_EQ(first->gameObject().Name(), "Counter");
    EXPECT_EQ(GameService<Counter>(world), first);

    world.Destroy(&first->gameObject());
    world.Step(0.02f);
    EXPECT_EQ(FindGameService<Counter>(world), nullptr);
    // A scene loaded again puts its own in.
    Counter* second = AddGameService<Counter>(world, "Counter");
    EXPECT_EQ(GameService<Counter>(world), second);
}

TEST(GameServices, WhereChecksOnlyLogAMissingServiceIsANamedErrorAndNothing) {
    engine::Log::SetEcho(false);
    test_log::ExpectError("no GameEvents among the game's services");
    test_log::ExpectError("no Random among the game's services");
    engine::SetChecksFatal(false);
    engine::World world;
    EXPECT_EQ(GameService<GameEvents>(world), nullptr);
    // A reference lookup refuses the callback that asked instead.
    EXPECT_THROW(RandomOf(world), std::logic_error);
    engine::SetChecksFatal(true);
    EXPECT_EQ(FindGameService<GameEvents>(world), nullptr) << "the failed lookup made one";
}

#if GTEST_HAS_DEATH_TEST
class GameServicesDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GameServicesDeathTest, AMissingServiceIsABrokenInvariantNamingIt) {
    engine::World world;
    EXPECT_DEATH(GameService<GameEvents>(world), "no GameEvents among the game's services");
}

TEST_F(GameServicesDeathTest, ASecondLiveServiceOfOneKindIsABrokenInvariant) {
    engine::World world;
    AddGameService<Counter>(world, "Counter");
    EXPECT_DEATH(AddGameService<Counter>(world, "Counter"),
                 "a second Counter among the game's services");
}
#endif  // GTEST_HAS_DEATH_TEST

}  // namespace
