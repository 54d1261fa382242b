// Paying for a sign: the growing payment steps and their caps, the remainder kept on the sign
// after leaving, and price texts that take no payment.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/other_hold.h"
#include "player/player_event.h"
#include "player/sign_countdown.h"
#include "world/world_fixture.h"

namespace {

using world_test::WorldFixture;

class SignPaymentTest : public WorldFixture {
protected:
    // Loads the scene and sets the balance to exactly `coins`. ChangeCoins takes a difference, so
    // the current balance is subtracted first.
    GameManager& WithCoins(int coins) {
        GameManager& gm = Load();
        gm.State().ChangeCoins(coins - gm.State().Coins());
        return gm;
    }
    // The first tile's "Down" sign with its trigger area, its coins drawing nothing.
    engine::BoxCollider& DownSignArea() {
        engine::World::RegisterTemplate("TestCoin", [](engine::GameObject&) {});
        auto* area = Sign(1, "Down").AddComponent<engine::BoxCollider>();
        // Tests pass this collider straight to the trigger handlers of PlayerEvent, so no body has
        // to overlap it.
        area->SetTrigger(true);
        return *area;
    }
};

TEST_F(SignPaymentTest, AFreshTilePaysInGrowingStepsAndTheLastStepPaysTheRemainder) {
    GameManager& gm = WithCoins(1000);
    engine::GameObject& sign = Sign(1, "Down");
    ASSERT_EQ(PriceText(sign), "100");
    const std::vector<int> steps = Pay(1, "Down");
    // The steps 2 to 13 add up to 90, so the next step, which would be 14, is cut to the 10 still
    // owed.
    const std::vector<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 10};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(gm.State().Coins(), 900);
    EXPECT_FALSE(sign.ActiveSelf());
    ASSERT_EQ(TileCount(), 2);
    EXPECT_EQ(Tile(2).Name(), "Islands_2");
    EXPECT_TRUE(Tile(2).transform().Position() == engine::Vector3(0, 0, -20));
    // One tile was placed before the purchase, and the count table gives tile number 2 type 0.
    EXPECT_EQ(Ctrl(2).islandType, 0);
    Run(0.1f);
    EXPECT_EQ(Ctrl(2).islandID, 2);
}

TEST_F(SignPaymentTest, StepsGrowByFiveOnSignsAboveOneThousandAndNeverTakeMoreThanTheCoins) {
    struct Case {
        const char* price;
        int coins;
        std::vector<int> firstSteps;
    };
    // Above 1000 each step is 5 larger than the last, otherwise 1 larger. The price 1000 itself
    // still grows by 1.
    const Case cases[] = {
        {"1250", 100000, {2, 7, 12, 17}},
        {"1000", 100000, {2, 3, 4, 5}},
        // Six coins: the third step takes the last one, and the rate drops to what was left.
        {"100", 6, {2, 3, 1, 0}},
    };
    GameManager& gm = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The cases share one tile and the step grows with each payment, so it is put back to 2 to
        // start every case at the same rate.
        Ctrl(1).paymentStep = 2;
        gm.State().ChangeCoins(c.coins - gm.State().Coins());
        engine::GameObject& sign = Sign(1, "Left");
        // Pay only runs while the sign is active, so it has to be shown first, and its price text
        // must be in place before Pay enters it.
        sign.SetActive(true);
        SetPriceText(sign, c.price);
        EXPECT_EQ(Pay(1, "Left", 4), c.firstSteps);
        Ctrl(1).OnExitSign(sign);
        sign.SetActive(false);
    }
}

TEST_F(SignPaymentTest, ARemainderStaysOnTheSignAndIsAllThatIsChargedOnReturn) {
    GameManager& gm = WithCoins(50);
    engine::GameObject& sign = Sign(1, "Down");
    // The steps 2 to 9 take 44 coins and the next one the last 6. The sign stays up unpaid, so the
    // limit of 40 is what ends the loop.
    const std::vector<int> steps = Pay(1, "Down", 40);
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 50);
    EXPECT_EQ(PriceText(sign), "50");
    EXPECT_TRUE(sign.ActiveSelf());

    Ctrl(1).OnExitSign(sign);
    EXPECT_EQ(PriceText(sign), "50");

    gm.State().ChangeCoins(1000);
    const std::vector<int> again = Pay(1, "Down");
    EXPECT_EQ(std::accumulate(again.begin(), again.end(), 0), 50);
    // signPrice is read from the sign on entering, so the second visit starts from the remaining
    // 50 and not from the full 100.
    EXPECT_EQ(Ctrl(1).signPrice, 50);
    EXPECT_EQ(gm.State().Coins(), 950);
    EXPECT_EQ(TileCount(), 2);
}

TEST_F(SignPaymentTest, APriceTextThatIsNotAPriceTakesNothingAndBuysNothing) {
    GameManager& gm = WithCoins(1000);
    engine::GameObject& sign = Sign(1, "Down");
    // Covers no text, letters, digits with a letter behind them, zero, a negative number and a
    // number too large for a 32-bit int.
    for (const char* text : {"", "abc", "12x", "0", "-5", "99999999999"}) {
        SCOPED_TRACE(text);
        SetPriceText(sign, text);
        // Twenty zeros also show that the sign stayed up, since Pay would have stopped early on a
        // hidden one.
        EXPECT_EQ(Pay(1, "Down", 20), std::vector<int>(20, 0));
        EXPECT_EQ(PriceText(sign), text);
        Ctrl(1).OnExitSign(sign);
    }
    EXPECT_EQ(gm.State().Coins(), 1000);
    EXPECT_EQ(TileCount(), 1);
}

TEST_F(SignPaymentTest, ASignShownTowardsAPlacedTileTakesNothing) {
    GameManager& gm = WithCoins(1000);
    // As a hand-edited layout can have it: a tile already stands where the Down sign leads.
    engine::GameObject* below = world.Instantiate("WorldTile0", &MapRoot());
    // Set before the first frame runs, so that the tile counts as restored from the layout and not
    // as newly bought.
    below->GetComponent<IslandTile>()->restoredFromLayout = true;
    below->transform().SetPosition({0, 0, -20});
    Run(0.5f);
    // The sign carries a valid price, so the refusal below comes from the occupied place and not
    // from the text.
    ASSERT_EQ(PriceText(Sign(1, "Down")), "100");
    EXPECT_EQ(Pay(1, "Down", 20), std::vector<int>(20, 0));
    EXPECT_EQ(gm.State().Coins(), 1000);
    EXPECT_EQ(TileCount(), 2);
}

TEST_F(SignPaymentTest, StayingOnWithoutEnteringAgainAfterTheLastStepBuysOnlyOnce) {
    WithCoins(1000);
    engine::GameObject& sign = Sign(1, "Down");
    Pay(1, "Down");
    ASSERT_EQ(TileCount(), 2);
    // A stay that arrives in the same physics step as the buying one.
    Ctrl(1).OnEnterStay(sign);
    // 900 coins are left, so a missing second tile is not for want of money.
    EXPECT_EQ(TileCount(), 2);
}

TEST_F(SignPaymentTest, WithoutCoinsStandingAtASignDoesNothing) {
    GameManager& gm = WithCoins(0);
    EXPECT_EQ(Pay(1, "Down", 10), std::vector<int>(10, 0));
    EXPECT_EQ(PriceText(Sign(1, "Down")), "100");
    EXPECT_EQ(gm.State().Coins(), 0);
}

TEST_F(SignPaymentTest, ThePlayersSignRowsPayOnlyWhileTheGameIsNotPaused) {
    GameManager& gm = WithCoins(1000);
    engine::BoxCollider* area = &DownSignArea();
    engine::GameObject& sign = area->gameObject();
    // The handlers are called by hand below, in the order enter, stay, exit.
    auto* events = world.CreateObject("Player")->AddComponent<PlayerEvent>();

    events->OnTriggerEnter(*area);
    EXPECT_TRUE(events->moneyCost);
    EXPECT_EQ(Ctrl(1).signPrice, 100);
    // Holds the game paused until Release, so the five stays that follow must take nothing.
    OtherHold other(gm);
    for (int i = 0; i < 5; ++i)
        events->OnTriggerStay(*area);
    EXPECT_EQ(gm.State().Coins(), 1000);
    other.Release();
    events->OnTriggerStay(*area);
    events->OnTriggerStay(*area);
    // The first two steps, 2 and 3. The stays during the pause did not raise the rate either.
    EXPECT_EQ(gm.State().Coins(), 995);
    events->OnTriggerExit(*area);
    EXPECT_FALSE(events->moneyCost);
    EXPECT_EQ(PriceText(sign), "95");
}

// The price shows beside the robber, not over him: the sign's label is put away while he
// stands there, and his own number counts down to what is left, then goes when he leaves.
TEST_F(SignPaymentTest, ThePriceCountsDownBesideTheRobberWhileHeStandsOnTheSign) {
    GameManager& gm = WithCoins(60);
    engine::BoxCollider* area = &DownSignArea();
    engine::GameObject& sign = area->gameObject();
    // The countdown's place is judged by the camera's right-hand direction, so the camera has to
    // look at the sign before the robber enters.
    engine::GameObject* camera = world.CreateObject("Camera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 20, -20});
    camera->transform().LookAt(sign.transform().Position());
    engine::GameObject* robber = world.CreateObject("Player");
    robber->transform().SetPosition(sign.transform().Position());
    auto* events = robber->AddComponent<PlayerEvent>();
    auto* countdown = robber->AddComponent<SignCountdown>();
    // The countdown's parts are wired by hand: a canvas under the robber, so that it moves with
    // him, with the number on it, hidden until he enters a sign.
    countdown->canvas = world.CreateObject("PriceCountdown", &robber->transform());
    countdown->number = countdown->canvas->AddComponent<engine::Text>();
    countdown->canvas->SetActive(false);
    engine::GameObject& signLabel = sign.transform().Find("Canvas")->gameObject();

    events->OnTriggerEnter(*area);
    EXPECT_FALSE(signLabel.ActiveSelf());
    ASSERT_TRUE(countdown->canvas->ActiveSelf());
    EXPECT_EQ(countdown->number->text(), "100");
    // Ten stays use up the 60 coins: 2 to 10 make 54, then 6. The other ten take nothing.
    for (int i = 0; i < 20; ++i)
        events->OnTriggerStay(*area);
    ASSERT_EQ(gm.State().Coins(), 0);
    Run(0.1f);
    // The number runs down over time and does not jump: shortly after the payments it lies between
    // the old price 100 and the remaining 40.
    const int midway = std::stoi(countdown->number->text());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 100);
    Run(1);
    EXPECT_EQ(countdown->number->text(), "40");
    const engine::Vector3 aside =
        countdown->canvas->transform().Position() - robber->transform().Position();
    // The number must stand more than one unit to the camera's right of the robber, so that he
    // does not cover it.
    EXPECT_GT(engine::Vector3::Dot(aside, camera->transform().Right()), 1);

    events->OnTriggerExit(*area);
    EXPECT_TRUE(signLabel.ActiveSelf());
    EXPECT_FALSE(countdown->canvas->ActiveSelf());
    EXPECT_EQ(PriceText(sign), "40");

    // Bought: the number runs out at zero, then goes by itself.
    gm.State().ChangeCoins(100);
    events->OnTriggerEnter(*area);
    // The loop ends once the sign is hidden by the purchase. The bound of 20 keeps a failed
    // purchase from looping forever.
    for (int i = 0; i < 20 && sign.ActiveSelf(); ++i)
        events->OnTriggerStay(*area);
    ASSERT_FALSE(sign.ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(countdown->canvas->ActiveSelf());
    Run(1);
    // No OnTriggerExit was sent after the purchase, so the countdown has to hide itself.
    EXPECT_FALSE(countdown->canvas->ActiveSelf());
}

}  // namespace
