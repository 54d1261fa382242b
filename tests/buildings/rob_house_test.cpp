// The robbable house: the door, the click circle, three bursts of five coins and the lock.
#include <gtest/gtest.h>

#include "support/log_watch.h"

#include "building_fixture.h"
#include "buildings/rob_house.h"
#include "engine/log/log.h"

namespace {

// Sends a robbable house the messages of a visit and checks its door, its coins, its triggers and
// its lock. "PlayerEnterDoor" opens the door, "PlayerArrive" asks for the click circle, and
// filling the circle starts the bursts. "PlayerExcitDoor" closes the door and shows the lock sign,
// which counts down until the triggers return. The lock needs an entry first but no robbery.
class RobHouseTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        house = world.CreateObject("RobHouse");
        AddDoor(*house);
        Trigger(*house, "HosePosEnter");
        Trigger(*house, "RobArea", {0, 0, 3});
        Trigger(*house, "ExcitDoor", {0, 0, -3});
        AddLockSign(*house);
        rob = house->AddComponent<RobHouse>();
        ParkPlayer();
        world.Step(0.02f);
    }

    // The hold has to come before the circle fills, because FillCircle ends the running
    // interaction and with it the hold.
    void EnterAndRob() {
        house->SendMessage("PlayerEnterDoor");
        house->SendMessage("PlayerArrive");
        Events().HoldForInteraction();  // as the row that sends it does
        FillCircle();
    }

    // Hides the inherited Events() within this class, while the base SetUp still reaches the
    // inherited one for clickProp. The component is added on first use, so callers get a valid
    // reference.
    PlayerEvent& Events() {
        auto* events = player->GetComponent<PlayerEvent>();
        return events ? *events : *player->AddComponent<PlayerEvent>();
    }

    engine::GameObject* house = nullptr;
    RobHouse* rob = nullptr;
};

TEST_F(RobHouseTest, RobbingPaysThreeBurstsOfFiveCoinsWhileThePlayerIsHeldOnTheSpot) {
    house->SendMessage("PlayerEnterDoor");
    EXPECT_TRUE(Open(*house));
    EXPECT_TRUE(house->GetComponent<engine::Animator>()->enabled());
    house->SendMessage("PlayerArrive");
    EXPECT_EQ(hud.circles, 1);
    EXPECT_EQ(rob->StateName(), "forcing");
    Events().HoldForInteraction();
    FillCircle();
    EXPECT_FALSE(manager->holds.Any());
    EXPECT_FALSE(Shown(*house, "RobArea"));
    EXPECT_FALSE(Shown(*house, "HosePosEnter"));
    EXPECT_TRUE(Shown(*house, "ExcitDoor"));
    // The first five coins come at once, the second five between 0.2 and 0.4 seconds later, and
    // the last by 0.7. The count works because no coin has gone back to the pool yet.
    EXPECT_EQ(CoinsOut(), 5);
    Run(0.2f);
    EXPECT_EQ(CoinsOut(), 5);
    Run(0.2f);
    EXPECT_EQ(CoinsOut(), 10);
    Run(0.3f);
    EXPECT_EQ(CoinsOut(), 15);
    // The player was parked at (100, 0, 100), so standing exactly on the spot shows that the house
    // moved him.
    EXPECT_TRUE(player->transform().Position() == house->transform().Find("RobArea")->Position());
    // Coins thrown by the house are booked as the houses' when they reach the player.
    const int before = manager->State().Coins();
    Run(2);
    EXPECT_GT(manager->State().Coins(), before);
    // This also fails if house earnings were booked before the count was taken, since the ledger
    // holds the total and not the change.
    EXPECT_EQ(manager->State().Ledger().Earned(CoinSource::Houses),
              manager->State().Coins() - before);
}

TEST_F(RobHouseTest, LeavingLocksFromFortyNineDownToZeroAndTheTriggersReturnASecondLater) {
    EnterAndRob();
    house->SendMessage("PlayerExcitDoor");
    EXPECT_FALSE(Open(*house));
    EXPECT_TRUE(Shown(*house, "FengSuo"));
    EXPECT_EQ(LockText(*house), "49 S");
    EXPECT_EQ(rob->StateName(), "locked");
    EXPECT_EQ(rob->LockSecondsLeft(), 49);
    const auto* fill =
        house->transform().Find("FengSuo/Canvas/File")->gameObject().GetComponent<engine::Image>();
    // The fill is the seconds left over the full 50, so it starts at 0.98 and not at 1.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 49.0f / 50);
    // The text reaches 00 after 49 seconds, but the triggers stay away for one more; 49.2 falls
    // inside that last second.
    Run(49.2f);
    EXPECT_EQ(LockText(*house), "00 S");
    EXPECT_FALSE(Shown(*house, "RobArea"));
    Run(1);
    EXPECT_FALSE(Shown(*house, "FengSuo"));
    EXPECT_TRUE(Shown(*house, "RobArea"));
    EXPECT_TRUE(Shown(*house, "HosePosEnter"));
    EXPECT_EQ(rob->StateName(), "idle");
}

TEST_F(RobHouseTest, AHouseLeftUnrobbedLocksButCanStillBeRobbed) {
    house->SendMessage("PlayerExcitDoor");
    EXPECT_FALSE(Shown(*house, "FengSuo")) << "no lock without an entry";
    house->SendMessage("PlayerEnterDoor");
    house->SendMessage("PlayerExcitDoor");
    EXPECT_TRUE(Shown(*house, "FengSuo"));
    EXPECT_TRUE(Shown(*house, "RobArea"));
    // The circle still comes up while the lock sign is showing, since nothing was taken.
    house->SendMessage("PlayerArrive");
    EXPECT_EQ(hud.circles, 1);
}

TEST_F(RobHouseTest, AHigherPistolLevelShortensTheLock) {
    struct Case {
        int level;
        const char* first;
        float free;
    };
    // Both cases use the same house, so the first lock must be over before the second robbery.
    // Level 6 cuts the lock from 50 to 40 seconds, and the runs check half a second before and
    // after each end.
    for (const Case c : {Case{1, "49 S", 50}, Case{6, "39 S", 40}}) {
        SCOPED_TRACE(c.level);
        SetProgress([&](Progress& p) { p.bag.pistolLV = c.level; });
        EnterAndRob();
        house->SendMessage("PlayerExcitDoor");
        EXPECT_EQ(LockText(*house), c.first);
        Run(c.free - 0.5f);
        EXPECT_FALSE(Shown(*house, "RobArea"));
        Run(1);
        EXPECT_TRUE(Shown(*house, "RobArea"));
    }
}

TEST_F(RobHouseTest, AMissingLockSignIsLoggedAndTheHouseStillComesBack) {
    test_log::ExpectError("no child \"FengSuo");
    world.Destroy(&house->transform().Find("FengSuo")->gameObject());
    world.Step(0.02f);
    EnterAndRob();
    house->SendMessage("PlayerExcitDoor");
    // Without a sign there is no countdown to read, so the return of the trigger is the proof that
    // the lock ended.
    Run(50.5f);
    EXPECT_TRUE(Shown(*house, "RobArea"));
}

}  // namespace
