// Forcing a lock without a HUD: the progress by itself, by taps and by power level, the line of
// waiting requests, and the holds it takes and ends.
#include "player/lock_forcing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_event.h"
#include "player/player_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Has no behaviour: Request and Give need a component to act for, and this one fills that place.
class Circle : public engine::Component {};

class LockForcingTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        holder = world.CreateObject("Circle")->AddComponent<Circle>();
    }

    // Steps of `lock` until it gives; the number of steps it took.
    static int StepsToGive(LockForcing& lock, std::int32_t powerLV, int taps) {
        for (int i = 0; i < taps; ++i)
            lock.Tap(powerLV);
        int steps = 0;
        for (; lock.Holding() && steps < 1000; ++steps)
            lock.Step(powerLV);
        return steps;
    }

    LockForcing lock;
    Circle* holder = nullptr;
};

TEST_F(LockForcingTest, ItGivesPastOneFasterWithTapsAndPower) {
    struct Case {
        std::int32_t powerLV;
        int taps;
        int steps;
    };
    // 101 steps fit a gain of 0.01 each: 100 reach one and one more goes past it. Five taps save
    // 50 steps, ten per tap. Level 11 halves the way, and level 0 counts like level 1.
    for (const Case c : {Case{1, 0, 101}, Case{1, 5, 51}, Case{11, 0, 51}, Case{0, 0, 101}}) {
        LockForcing forced;
        ASSERT_TRUE(forced.Request(HudAction([] {}), *holder));
        EXPECT_EQ(StepsToGive(forced, c.powerLV, c.taps), c.steps) << c.powerLV << " " << c.taps;
        // Gives up this round's hold before the next case makes its own lock.
        forced.Give(*holder);
    }
}

TEST_F(LockForcingTest, ARequestWaitsInLineAndTheGameIsHeldUntilTheLastLockGives) {
    auto* events = player->AddComponent<PlayerEvent>();
    events->HoldForInteraction();
    std::vector<int> runs;
    EXPECT_TRUE(lock.Request(HudAction([&] { runs.push_back(1); }), *holder));
    // True means the lock started at once; false means it waits behind the one already running.
    EXPECT_FALSE(lock.Request(HudAction([&] { runs.push_back(2); }), *holder));
    EXPECT_EQ(manager->holds.Names(), (Names{"interaction", "lock circle"}));
    StepsToGive(lock, 1, 0);
    // Give hands the action back instead of running it, so the caller decides when it runs. The
    // second lock has already begun by then, which is why its hold remains while the interaction's
    // is gone.
    LockForcing::Given first = lock.Give(*holder);
    EXPECT_TRUE(first.nextStarted);
    EXPECT_EQ(manager->holds.Names(), Names{"lock circle"}) << "the interaction is over";
    first.action();
    EXPECT_EQ(runs, std::vector<int>{1});
    // The next lock starts from zero and inherits nothing from the first.
    EXPECT_EQ(lock.Progress(), 0);
    StepsToGive(lock, 1, 0);
    LockForcing::Given second = lock.Give(*holder);
    EXPECT_FALSE(second.nextStarted);
    second.action();
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    // With nobody left in line, the last Give also ends the lock's hold.
    EXPECT_FALSE(manager->holds.Any());
}

}  // namespace
