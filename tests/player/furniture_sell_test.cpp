// Selling furniture: a piece every 0.3 s, each paying 10 to 39 on arrival; never below zero,
// one sale at a time, and leaving the spot keeps the rest.
#include <gtest/gtest.h>

#include "support/log_watch.h"

#include "engine/log/log.h"
#include "player/furniture.h"
#include "player/player_event.h"
#include "player/player_fixture.h"

namespace {

class FurnitureSellTest : public PlayerFixture {
protected:
    void SetUp() override {
        // Filled in before the base set-up runs, so that anything built there from the authored
        // values already has these names.
        authored.gameMapEditor.furniture = {"TestSofa", "TestTv", "TestFridge", "TestLamp",
                                            "TestSafe"};
        PlayerFixture::SetUp();
        // Each listed name gets a template that can be spawned. The test of missing templates
        // relies on using a name that is not registered here.
        for (const std::string& name : authored.gameMapEditor.furniture) {
            engine::World::RegisterTemplate(
                name, [](engine::GameObject& root) { root.AddComponent<Furniture>(); });
        }
        manager->vars = &Vars();
        events = player->AddComponent<PlayerEvent>();
        drop = world.CreateObject("Capsule");
        drop->transform().SetPosition({0, 1, 5});
        world.Step(0.02f);
    }

    // The flag goes up before the coroutine starts, since selling goes on only while it is set;
    // clearing it is how a test leaves the spot.
    void StartSelling(int pieces) {
        SetProgress([&](Progress& p) { p.bag.furnitureCount = pieces; });
        events->sellingFurniture = true;
        events->StartCoroutine(events->FurnitureSellAction(drop));
    }

    PlayerEvent* events = nullptr;
    engine::GameObject* drop = nullptr;
};

TEST_F(FurnitureSellTest, ThreePiecesSellInPointSixSecondsForThirtyToAHundredSeventeen) {
    const int before = manager->State().Coins();
    StartSelling(3);
    // No time has passed yet: the first piece leaves within the starting call, and the others
    // follow at 0.3 and 0.6 s.
    EXPECT_EQ(Carried().furnitureCount, 2);
    Run(0.35f);
    EXPECT_EQ(Carried().furnitureCount, 1);
    Run(0.3f);
    EXPECT_EQ(Carried().furnitureCount, 0);
    EXPECT_FALSE(events->sellingFurniture);
    // Payment comes on arrival, so the pieces still in flight need this extra time before the
    // coins are compared.
    Run(1);
    const int gained = manager->State().Coins() - before;
    // Three pieces at 10 to 39 each give 30 to 117.
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 117);
    EXPECT_EQ(Carried().furnitureCount, 0);
}

TEST_F(FurnitureSellTest, ASecondStartWhileSellingAddsNoSecondStream) {
    StartSelling(3);
    // The flag is still up from the first start. A second stream would take a piece at once and
    // leave 1 instead of 2.
    events->StartCoroutine(events->FurnitureSellAction(drop));
    EXPECT_EQ(Carried().furnitureCount, 2);
    Run(0.35f);
    EXPECT_EQ(Carried().furnitureCount, 1);
}

TEST_F(FurnitureSellTest, NothingIsSoldOrPaidWithoutPieces) {
    // The negative count shows that the check is for having pieces, not just for a count other
    // than zero: -2 must stay -2.
    for (int carried : {0, -2}) {
        const int before = manager->State().Coins();
        StartSelling(carried);
        Run(1);
        EXPECT_EQ(Carried().furnitureCount, carried);
        EXPECT_EQ(manager->State().Coins(), before);
    }
}

TEST_F(FurnitureSellTest, WithoutItsTemplatesThePiecesAreKeptAndTheFaultLogged) {
    test_log::ExpectError("NoSuchPiece");
    // The list now holds this one name only, so whichever piece is picked has no template, and the
    // count must not drop for a piece that never appears.
    Vars().gameMapEditor.furniture = {"NoSuchPiece"};
    StartSelling(2);
    Run(1);
    EXPECT_EQ(Carried().furnitureCount, 2);
}

TEST_F(FurnitureSellTest, LeavingTheSpotKeepsTheRestAndThePieceInFlightIsStillPaid) {
    const int before = manager->State().Coins();
    StartSelling(3);
    // The first piece has already left, so 2 of 3 stay carried and the one in flight pays at least
    // 10.
    events->sellingFurniture = false;
    Run(1);
    EXPECT_EQ(Carried().furnitureCount, 2);
    EXPECT_GE(manager->State().Coins() - before, 10);
}

}  // namespace
