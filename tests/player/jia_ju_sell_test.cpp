// Selling furniture: a piece every 0.3 s, each paying 10 to 39 on arrival; never below zero,
// one sale at a time, and leaving the spot keeps the rest.
#include <gtest/gtest.h>

#include "support/log_watch.h"

#include "buildings/jia_ju.h"
#include "engine/log/log.h"
#include "player/player_event.h"
#include "player/player_fixture.h"

namespace {

class JiaJuSellTest : public PlayerFixture {
protected:
    void SetUp() override {
        // Filled in before the base SetUp, so the data set up there already holds these names. The
        // templates registered below must match them.
        authored.gameMapEditor.jiaJu = {"TestSofa", "TestTv", "TestFridge", "TestLamp", "TestSafe"};
        PlayerFixture::SetUp();
        for (const std::string& name : authored.gameMapEditor.jiaJu) {
            engine::World::RegisterTemplate(
                name, [](engine::GameObject& root) { root.AddComponent<JiaJu>(); });
        }
        manager->vars = &Vars();
        events = player->AddComponent<PlayerEvent>();
        drop = world.CreateObject("Capsule");
        drop->transform().SetPosition({0, 1, 5});
        world.Step(0.02f);
    }

    // The coroutine runs up to its first wait inside StartCoroutine, so the first piece is already
    // gone from the bag when this returns.
    void StartSelling(int pieces) {
        Vars().playerBag.jiaJuCount = pieces;
        events->jiaJuSelf = true;
        events->StartCoroutine(events->JiaJuCostAction(drop));
    }

    PlayerEvent* events = nullptr;
    engine::GameObject* drop = nullptr;
};

// Pieces leave at 0, 0.3 and 0.6 s, and payment follows on arrival: at least 3 * 10 = 30 and at
// most 3 * 39 = 117.
TEST_F(JiaJuSellTest, ThreePiecesSellInPointSixSecondsForThirtyToAHundredSeventeen) {
    const int before = manager->GetCoin();
    StartSelling(3);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 2);
    Run(0.35f);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 1);
    Run(0.3f);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 0);
    EXPECT_FALSE(events->jiaJuSelf);
    // The last piece is still on its way when the bag is empty; this second lets it land and pay.
    Run(1);
    const int gained = manager->GetCoin() - before;
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 117);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 0);
}

TEST_F(JiaJuSellTest, ASecondStartWhileSellingAddsNoSecondStream) {
    StartSelling(3);
    // If this second start sold as well, the count would already be 1 on the next line.
    events->StartCoroutine(events->JiaJuCostAction(drop));
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 2);
    Run(0.35f);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 1);
}

TEST_F(JiaJuSellTest, NothingIsSoldOrPaidWithoutPieces) {
    // A negative count is left as it is: neither sold from nor raised to zero.
    for (int carried : {0, -2}) {
        const int before = manager->GetCoin();
        StartSelling(carried);
        Run(1);
        EXPECT_EQ(Vars().playerBag.jiaJuCount, carried);
        EXPECT_EQ(manager->GetCoin(), before);
    }
}

TEST_F(JiaJuSellTest, WithoutItsTemplatesThePiecesAreKeptAndTheFaultLogged) {
    test_log::ExpectError("NoSuchPiece");
    // Replaces the registered names with one that has no template. The count must stay at 2, so a
    // piece that cannot be made is not taken from the bag.
    Vars().gameMapEditor.jiaJu = {"NoSuchPiece"};
    StartSelling(2);
    Run(1);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 2);
}

TEST_F(JiaJuSellTest, LeavingTheSpotKeepsTheRestAndThePieceInFlightIsStillPaid) {
    const int before = manager->GetCoin();
    StartSelling(3);
    // Cleared after the first piece has left. That one still pays its 10 or more, while the other
    // two stay in the bag.
    events->jiaJuSelf = false;
    Run(1);
    EXPECT_EQ(Vars().playerBag.jiaJuCount, 2);
    EXPECT_GE(manager->GetCoin() - before, 10);
}

}  // namespace
