// The house with furniture: the break-in's coins and piece, the piece cycle on leaving, and
// collecting a piece.
#include <gtest/gtest.h>

#include "support/log_watch.h"

#include "building_fixture.h"
#include "buildings/house.h"
#include "engine/log/log.h"
#include "player/furniture.h"

namespace {

// Runs a break-in against a hand-built house and checks its coins, its door and the furniture it
// shows. BreakIn sends the arrival with the entry trigger, then fills the HUD circle to run the
// stored action; "PlayerExcitDoor" starts the lock, and the entry returns about 50 seconds later.
// The piece index carries over from one break-in to the next, so a test that repeats break-ins has
// to leave and wait out the lock in between.
class HouseTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        root = world.CreateObject("IsLands_01");
        entry = &Trigger(*root, "HosePos", {0, 0, -4});
        Trigger(*root, "ExcitDoor", {2, 0, -4});
        building = &Child(*root, "House");
        AddDoor(*building);
        engine::GameObject& wall = Child(*building, "Wall");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& piece =
                Child(wall, "Piece" + std::to_string(i), {static_cast<float>(i), 0, 0});
            piece.AddComponent<Furniture>();
            // Pieces start hidden, so an active one later must have been shown by a break-in.
            piece.SetActive(false);
        }
        AddLockSign(*building);
        house = building->AddComponent<House>();
        house->interactivityTrans = {&Child(*building, "Door"), &Child(*building, "Coins")};
        ParkPlayer();
        world.Step(0.02f);
    }

    void BreakIn() {
        building->SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(entry));
        FillCircle();
    }

    // Gives the lowest active index, or -1 when none is shown; a second active piece would go
    // unnoticed.
    int ShownPiece() {
        const engine::Transform& wall = *building->transform().Find("Wall");
        for (int i = 0; i < wall.ChildCount(); ++i) {
            if (wall.GetChild(i)->gameObject().ActiveSelf()) return i;
        }
        return -1;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* entry = nullptr;
    engine::GameObject* building = nullptr;
    House* house = nullptr;
};

TEST_F(HouseTest, ABreakInPaysFifteenCoinsAtOnceOpensTheDoorAndShowsOnePiece) {
    building->SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(entry));
    EXPECT_EQ(house->StateName(), "forcing");
    EXPECT_EQ(CoinsOut(), 0);
    FillCircle();
    EXPECT_EQ(CoinsOut(), 15);
    EXPECT_TRUE(Open(*building));
    EXPECT_FALSE(entry->ActiveSelf());
    EXPECT_EQ(ShownPiece(), 0);
    EXPECT_EQ(house->StateName(), "open");
}

TEST_F(HouseTest, BreakInsShowThePiecesInTurnAndTheEntryReturnsAfterTheLock) {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        BreakIn();
        shown.push_back(ShownPiece());
        building->SendMessage("PlayerExcitDoor");
        EXPECT_EQ(ShownPiece(), -1) << "a piece left behind is lost";
        EXPECT_FALSE(Open(*building));
        // 49.5 seconds stop just short of the 50-second lock, and the next second passes it.
        Run(49.5f);
        EXPECT_FALSE(entry->ActiveSelf());
        Run(1);
        EXPECT_TRUE(entry->ActiveSelf());
    }
    // Four rounds over three pieces: the fourth has to wrap round to piece 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(HouseTest, APieceFliesToTheNearPlayerIsCountedOnceAndLaterStandsAtItsFirstPlace) {
    BreakIn();
    engine::GameObject& piece = building->transform().Find("Wall/Piece0")->gameObject();
    const engine::Vector3 first = piece.transform().Position();
    player->transform().SetPosition(first + engine::Vector3{3, 0, 0});
    Run(1.5f);
    EXPECT_FALSE(piece.ActiveSelf());
    EXPECT_EQ(Carried().furnitureCount, 1);
    // The extra second would expose a piece that was counted again after its arrival.
    Run(1);
    EXPECT_EQ(Carried().furnitureCount, 1);
    // With the player far off again, the pieces of the later rounds stay on the wall instead of
    // flying to him.
    ParkPlayer();
    // Three more rounds show pieces 1, 2 and 0, which brings the collected piece back.
    for (int i = 0; i < 3; ++i) {
        building->SendMessage("PlayerExcitDoor");
        Run(50.5f);
        BreakIn();
    }
    EXPECT_TRUE(piece.ActiveSelf());
    EXPECT_TRUE(piece.transform().Position() == first);
}

TEST_F(HouseTest, AHouseWithoutFurnitureLogsTheMissingWallAndStillPays) {
    test_log::ExpectError("no child \"Wall\"");
    world.Destroy(&building->transform().Find("Wall")->gameObject());
    world.Step(0.02f);
    BreakIn();
    EXPECT_EQ(CoinsOut(), 15);
    building->SendMessage("PlayerExcitDoor");
    Run(50.5f);
    EXPECT_TRUE(entry->ActiveSelf());
}

}  // namespace
