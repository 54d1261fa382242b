// Coin pickups: the rest before they can be collected, the pull within 3 units, the value in
// normal and double-coin time, and expiry.
#include <gtest/gtest.h>

#include "core/game_services.h"
#include "player/player_fixture.h"

namespace {

using engine::Vector3;
using Kind = SceneItemManager::GOType;

class MoneyTest : public PlayerFixture {};

TEST_F(MoneyTest, ACoinAtThePlayersFeetWaitsThreeQuartersOfASecond) {
    const int before = manager->State().Coins();
    engine::GameObject* coin = TakeCoin(Kind::MoneyBorn, {0.5f, 0, 0});
    Run(0.7f);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(manager->State().Coins(), before);
    Run(0.1f);
    EXPECT_FALSE(coin->ActiveSelf());  // back in the pool
    EXPECT_GE(manager->State().Coins(), before + 11);
    EXPECT_LE(manager->State().Coins(), before + 29);
    EXPECT_TRUE(coin->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(MoneyTest, ACoinPaysIntoItsThrowersBooksAndForgetsTheThrowerInThePool) {
    engine::GameObject* coin = TakeCoin(Kind::MoneyBorn, {0.5f, 0, 0});
    coin->GetComponent<Money>()->source = CoinSource::People;
    const int before = manager->State().Coins();
    Run(0.8f);
    EXPECT_EQ(manager->State().Ledger().Earned(CoinSource::People),
              manager->State().Coins() - before);
    EXPECT_EQ(coin->GetComponent<Money>()->source, CoinSource::Other);
}

TEST_F(MoneyTest, ACoinWithinThreeUnitsFliesToThePlayerAndIsCollectedOnArrival) {
    const int before = manager->State().Coins();
    engine::GameObject* coin = TakeCoin(Kind::MoneyBorn, {2.5f, 0, 0});
    Run(0.76f);  // the first check: too far to collect, close enough to fly
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(coin->GetComponent<engine::BoxCollider>()->enabled());
    Run(0.5f);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_GT(manager->State().Coins(), before);
}

TEST_F(MoneyTest, DoubleCoinTimePaysAnEvenAmountTwiceAsLargeAndShowsTheOtherLook) {
    for (int round = 0; round < 20; ++round) {
        manager->State().OpenDoubleWindow(world.clock().time + 60);
        const int before = manager->State().Coins();
        engine::GameObject* coin = TakeCoin(Kind::MoneyBorn, {0, 0, 0});
        EXPECT_FALSE(coin->transform().GetChild(0)->gameObject().ActiveSelf());
        EXPECT_TRUE(coin->transform().GetChild(1)->gameObject().ActiveSelf());
        Run(0.8f);
        const int gain = manager->State().Coins() - before;
        EXPECT_EQ(gain % 2, 0) << gain;
        EXPECT_GE(gain, 22);
        EXPECT_LE(gain, 58);
        // A coin taken now shows the normal look, whatever it showed before.
        manager->State().CloseDoubleWindow();
        coin = TakeCoin(Kind::MoneyBorn, {50, 0, 0});
        EXPECT_TRUE(coin->transform().GetChild(0)->gameObject().ActiveSelf());
        EXPECT_FALSE(coin->transform().GetChild(1)->gameObject().ActiveSelf());
        GameService<SceneItemManager>(world)->AddPool(coin);
    }
}

TEST_F(MoneyTest, ACoinNobodyComesForExpiresAfterTenSecondsAndThreeQuarters) {
    const int before = manager->State().Coins();
    engine::GameObject* coin = TakeCoin(Kind::MoneyBorn, {10, 0, 0});
    Run(10.7f);
    EXPECT_TRUE(coin->ActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(manager->State().Coins(), before);
    // The pool has it back: the next request hands out an idle coin, not a new batch.
    EXPECT_EQ(GameService<SceneItemManager>(world)->IdleCount(Kind::MoneyBorn), 10u);
}

}  // namespace
