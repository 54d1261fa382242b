// The paying-coin stream: while the player stands at a sign with coins, a show coin flies to
// the sign's canvas every 0.2 s and goes back to the pool on arrival.
#include "player/player_event.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game_services.h"
#include "player/player_fixture.h"

namespace {

using engine::Vector3;
using Kind = SceneItemManager::GOType;

// Drives the coin stream by calling PlayerEvent's trigger callbacks with the sign's collider and
// stepping the world by hand. A coin in flight is one missing from the pool's idle count, and both
// helpers rest on that: Flying compares the count with the 10 coins SetUp puts in, ThrownDuring
// watches it drop from frame to frame. The tests check the rhythm, the path and what ends the
// stream.
class PayingStreamTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        events = player->AddComponent<PlayerEvent>();
        sign = world.CreateObject("Down");
        sign->SetTag("SignArea");
        sign->transform().SetPosition({0, 0, -8});
        world.CreateObject("Canvas", &sign->transform())->transform().SetLocalPosition({0, 2, 0});
        signTrigger = sign->AddComponent<engine::BoxCollider>();
        signTrigger->SetTrigger(true);
        pool = GameService<SceneItemManager>(world);
        pool->InitPool(Kind::MoneyDraw, 10);
    }

    // Show coins out of the pool right now.
    std::size_t Flying() const { return 10 - pool->IdleCount(Kind::MoneyDraw); }

    // Coins thrown during the next `seconds` of 0.02 s frames.
    int ThrownDuring(float seconds) {
        int thrown = 0;
        // The margin absorbs the rounding of the summed steps, so 1 s gives 50 frames and not 51.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            const std::size_t before = pool->IdleCount(Kind::MoneyDraw);
            world.Step(0.02f);
            // A coin coming home raises the count, so it is not taken for a throw.
            if (pool->IdleCount(Kind::MoneyDraw) < before) ++thrown;
        }
        return thrown;
    }

    PlayerEvent* events = nullptr;
    engine::GameObject* sign = nullptr;
    engine::BoxCollider* signTrigger = nullptr;
    SceneItemManager* pool = nullptr;
};

TEST_F(PayingStreamTest, OneCoinEveryFifthOfASecondEachBackAfterItsFlight) {
    events->OnTriggerEnter(*signTrigger);
    EXPECT_TRUE(events->moneyCost);
    EXPECT_EQ(Flying(), 1u);  // the first pass runs at once
    Run(0.12f);
    EXPECT_EQ(Flying(), 0u);
    Run(0.1f);
    EXPECT_EQ(Flying(), 1u);
    // 0.22 s have passed, so this second holds the throws at 0.4, 0.6, 0.8, 1.0 and 1.2 s.
    EXPECT_EQ(ThrownDuring(1), 5);
}

TEST_F(PayingStreamTest, TheCoinFliesFromAboveThePlayerToTheSignsCanvas) {
    player->transform().SetPosition({1, 0, -5});
    events->OnTriggerEnter(*signTrigger);
    engine::GameObject* coin = nullptr;
    for (engine::Transform* child : pool->transform().Children()) {
        if (child->gameObject().ActiveSelf()) coin = &child->gameObject();
    }
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().Position(), Vector3(1, 1, -5));
    Run(0.08f);
    // The sign at (0, 0, -8) plus its canvas at local (0, 2, 0).
    EXPECT_LT(Vector3::Distance(coin->transform().Position(), {0, 2, -8}), 0.5f);
}

TEST_F(PayingStreamTest, TheStreamEndsOnLeavingOnTheBoughtSignAndWithoutCoins) {
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"left the sign", [this] { events->OnTriggerExit(*signTrigger); }},
        {"sign bought", [this] { sign->SetActive(false); }},
        {"no coins", [this] { manager->State().ChangeCoins(-manager->State().Coins()); }},
    };
    for (const Case& c : cases) {
        // This and the coins below undo the "sign bought" and "no coins" rows, so the stream can
        // start again.
        sign->SetActive(true);
        manager->State().ChangeCoins(100);
        events->OnTriggerEnter(*signTrigger);
        Run(0.3f);
        c.stop();
        // A stream still running would throw three coins in this time, at 0.4, 0.6 and 0.8 s.
        EXPECT_EQ(ThrownDuring(0.6f), 0) << c.name;
        events->OnTriggerExit(*signTrigger);
    }
}

}  // namespace
