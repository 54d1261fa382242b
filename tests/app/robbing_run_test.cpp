// Robbing in the real game, each from a fresh save that the script plays honestly: the tiles
// bought through their signs, the tools taken from their pickups. Level-up panels are closed as
// they come, without their reward, so every coin counted comes from what was robbed, and each
// pickup pays 11 to 29 coins and one experience point.
#include <gtest/gtest.h>

#include <string>

#include "app/play_route.h"
#include "support/log_watch.h"

namespace {

using nlohmann::json;
using play_route::BuyTilesUpTo;
using play_route::Walk;

constexpr int kPickupMin = 11;
constexpr int kPickupMax = 29;

std::string Start() {
    return std::string("level-up close\n") + play_route::kAfterBatShow;
}

// Tile 2's house, the door first; the robbing spot inside lies beyond it.
const std::string kToHouseDoor =
    Walk({{0, -20}, {6, -20}}) + "walkto-tile 2 Islands_2/RobHouse/HosePosEnter 30\n";
constexpr const char* kHouse = "Map/Islands_2/Islands_2/RobHouse/";

// The car key lies on the garage tile, 13; the car on tile 2 opens with a key of any level. The
// lines end as the car is taken.
std::string Driving() {
    return Start() + BuyTilesUpTo(13) + Walk({{-20, -40}}) + "walkto-tile 13 CarKey 30\n" +
           Walk({{-20, -40}, {0, -40}, {0, -20}, {-8.5f, -20}, {-8.5f, -26.2f}}) +
           "walkto-tile 2 CarPark/Car/CarDrive 30\n" +
           "wait-until Map/Islands_2/CarPark/Car/CarDrive inactive 7\n";
}

class RobbingRunTest : public PlayRunTest {};

TEST_F(RobbingRunTest, WithoutThePistolTheHouseDoorShowsItsIconAndStaysShut) {
    test_log::ExpectError("did not reach");
    const GameRun run = Play(
        Start() + BuyTilesUpTo(2) + kToHouseDoor + "walkto-tile 2 Islands_2/RobHouse/RobArea 3\n",
        3);
    EXPECT_EQ(run.state["hudEvents"]["downIconTips"],
              json::parse(R"({"show": true, "icon": "icon_pistol", "text": ""})"));
    EXPECT_EQ(Building(run, 2, "RobHouse")["state"], "idle");
    EXPECT_FALSE(run.state["paused"]);
}

TEST_F(RobbingRunTest, ARobberyPaysThreeBurstsOfFiveAndLocksTheHouseForFiftySeconds) {
    // The pistol lies on tile 6; its level does not matter on any tile.
    const std::string robbed = Start() + BuyTilesUpTo(6) + "walkto-tile 6 Hun 30\n" +
                               Walk({{20, -40}, {20, -20}}) + kToHouseDoor +
                               "walkto-tile 2 Islands_2/RobHouse/RobArea 30\n" + "wait-until " +
                               kHouse + "RobArea inactive 7\n";
    struct Burst {
        const char* wait;
        int lying;
    };
    int expBefore = 0;
    for (const Burst b : {Burst{"0.15", 5}, Burst{"0.45", 10}, Burst{"0.7", 15}}) {
        const GameRun run = Play(robbed + "wait " + b.wait + "\n");
        EXPECT_EQ(run.state["coinsLying"], b.lying) << b.wait << " s after the circle filled";
        EXPECT_EQ(run.state["coins"], 0) << "nothing collected yet";
        EXPECT_EQ(Building(run, 2, "RobHouse")["state"], "open");
        EXPECT_FALSE(run.state["paused"]);
        expBefore = TotalExp(run);
    }

    const std::string collected = robbed + "collect-coins 20\n";
    const GameRun paid = Play(collected);
    EXPECT_EQ(paid.state["coinsLying"], 0);
    EXPECT_EQ(TotalExp(paid) - expBefore, 15);
    EXPECT_GE(paid.state["coins"].get<int>(), 15 * kPickupMin);
    EXPECT_LE(paid.state["coins"].get<int>(), 15 * kPickupMax);

    struct Lock {
        const char* wait;
        const char* state;
        int lock;
        json sign;
    };
    const std::string left = collected + "walkto-tile 2 Islands_2/RobHouse/ExcitDoor 20\n";
    for (const Lock& l : {Lock{"0.5", "locked", 49, "49 S"}, Lock{"49.5", "locked", 0, "00 S"},
                          Lock{"50.2", "idle", 0, nullptr}}) {
        const GameRun run = Play(left + "wait " + l.wait + "\n");
        const json house = Building(run, 2, "RobHouse");
        EXPECT_EQ(house["state"], l.state) << l.wait << " s after leaving";
        EXPECT_EQ(house["lock"], l.lock) << l.wait << " s after leaving";
        EXPECT_EQ(house["lockSign"], l.sign) << l.wait << " s after leaving";
    }
    // The door and the robbing spot are back once the sign is gone.
    Play(left + "wait 50.2\nwait-until " + kHouse + "RobArea active 0\nwait-until " + kHouse +
         "HosePosEnter active 0\n");
}

TEST_F(RobbingRunTest, ATrunkPaysFifteenPickupsAtOnceAndIsForcedAgainTenSecondsLater) {
    constexpr const char* kTrunk = "Map/Islands_3/Islands_2/Car/CarBehindBox";
    const std::string forced =
        Start() + BuyTilesUpTo(3) + "walkto-tile 3 Crowbar 30\n" + Walk({{20, 0}, {14, 0}}) +
        "walkto-tile 3 Islands_2/Car/CarBehindBox 30\n" + "wait-until " + kTrunk + " inactive 7\n";
    const GameRun open = Play(forced + "wait 0.05\n");
    EXPECT_EQ(open.state["coinsLying"], 15);
    EXPECT_EQ(Building(open, 3, "ZaiJu")["trunkOpen"], true);
    EXPECT_FALSE(open.state["paused"]);

    const GameRun paid = Play(forced + "collect-coins 10\n");
    EXPECT_EQ(TotalExp(paid) - TotalExp(open), 15);
    EXPECT_GE(paid.state["coins"].get<int>(), 15 * kPickupMin);
    EXPECT_LE(paid.state["coins"].get<int>(), 15 * kPickupMax);

    const GameRun stillOpen = Play(forced + "wait 9.8\n");
    EXPECT_EQ(Building(stillOpen, 3, "ZaiJu")["state"], "open");
    // Re-armed under the player, who still stands there: the lid is shut and forced again.
    const GameRun rearmed = Play(forced + "wait 10.2\n");
    const json car = Building(rearmed, 3, "ZaiJu");
    EXPECT_EQ(car["trunkOpen"], false);
    EXPECT_EQ(car["state"], "forcing");
    EXPECT_TRUE(rearmed.state["paused"]);
}

TEST_F(RobbingRunTest, ATrunkShutAgainWhileAPanelHoldsThePlayerLetsHimWalkOnWithTheKeys) {
    // Walked into with the right arrow key, let go while the lock is forced; the trunk shuts
    // again under the player while the mission panel holds the game.
    constexpr const char* kTrunk = "Map/Islands_3/Islands_2/Car/CarBehindBox";
    const std::string held = Start() + BuyTilesUpTo(3) + "walkto-tile 3 Crowbar 30\n" +
                             Walk({{20, 0}, {14, 0}, {11, -3.3f}}) + "key right 2\nwait-until " +
                             kTrunk + " inactive 7\nopen-panel missions\nwait 10.5\n";
    const GameRun underPanel = Play(held);
    EXPECT_EQ(underPanel.state["holds"], json::parse(R"(["MessionPanel"])"))
        << "no lock circle beneath the panel";
    EXPECT_EQ(Building(underPanel, 3, "ZaiJu")["state"], "idle");

    const GameRun walked = Play(held + "back\nkey right 1\n");
    EXPECT_FALSE(walked.state["paused"]);
    EXPECT_EQ(Building(walked, 3, "ZaiJu")["state"], "idle");
    EXPECT_GT(walked.state["player"]["pos"][0].get<float>(), 17) << "walked on at once";
}

TEST_F(RobbingRunTest, ACarDrivenToTheGaragePaysThreeBurstsAndIsParkedAgainTenSecondsLater) {
    const std::string driving = Driving();
    const GameRun taken = Play(driving);
    EXPECT_TRUE(taken.state["player"]["drive"]);
    EXPECT_EQ(taken.state["player"]["arrow"], "Map/Islands_13/Islands_13/Garage/CarExcitrBox");
    EXPECT_EQ(Building(taken, 2, "ZaiJu")["state"], "driven");
    EXPECT_EQ(taken.state["coins"], 0);

    // Through the garage's door area to the near edge of its drop-off spot: the walk ends as
    // the car arrives there.
    const std::string delivered =
        driving + Walk({{-8.5f, -26.2f}, {-8.5f, -20}, {0, -20}, {0, -40}, {-14, -40}}) +
        "walkto -14 -34.9 30\n";
    struct Moment {
        const char* wait;
        int lying;
        const char* state;
    };
    for (const Moment m :
         {Moment{"0.15", 5, "locked"}, Moment{"0.45", 10, "locked"}, Moment{"0.7", 15, "locked"},
          Moment{"9.8", 0, "locked"}, Moment{"10.2", 0, "idle"}}) {
        const GameRun run = Play(delivered + "wait " + m.wait + "\n");
        EXPECT_EQ(run.state["coinsLying"], m.lying) << m.wait << " s after the delivery";
        EXPECT_EQ(Building(run, 2, "ZaiJu")["state"], m.state) << m.wait << " s after";
        EXPECT_FALSE(run.state["player"]["drive"]);
    }
    // The coins fell beside the player, who collected them all.
    const GameRun paid = Play(delivered + "wait 9.8\n");
    EXPECT_EQ(TotalExp(paid) - TotalExp(taken), 15);
    EXPECT_GE(paid.state["coins"].get<int>(), 15 * kPickupMin);
    EXPECT_LE(paid.state["coins"].get<int>(), 15 * kPickupMax);

    const GameRun parked = Play(delivered +
                                "wait 10.2\nwait-until Map/Islands_2/CarPark/Car/CarDrive active "
                                "0\nwait-until Map/Islands_2/CarPark/Car/CarBehindBox active 0\n");
    EXPECT_EQ(Building(parked, 2, "ZaiJu")["bodyPos"], json::parse("[-6, 0, -26]"));
    EXPECT_EQ(Building(parked, 2, "ZaiJu")["carInit"], true);
}

TEST_F(RobbingRunTest, EachBreakInYieldsAPieceAndThreePiecesSellForThirtyToAHundredSeventeen) {
    // The boxing glove is taken on the way to tile 4, whose house opens with a glove of any
    // level. Each break-in: the circle, the piece flying out to the player, the exit, the lock.
    const std::string atHouse = Start() + BuyTilesUpTo(5) + Walk({{40, -20}, {20, -20}, {26, -20}});
    const std::string breakIn =
        "walkto-tile 4 IsLands_01/HosePos 30\n"
        "wait-until Map/Islands_4/IsLands_01/HosePos inactive 7\n"
        "wait 2\n"
        "walkto-tile 4 IsLands_01/ExcitDoor 30\n" +
        Walk({{26, -20}}) + "wait 50.5\n";
    const GameRun once = Play(atHouse + breakIn);
    EXPECT_EQ(once.state["player"]["jiaJuCount"], 1);
    EXPECT_EQ(Building(once, 4, "House")["piece"], 1) << "the next break-in shows the next piece";
    EXPECT_EQ(Building(once, 4, "House")["state"], "idle") << "the lock is over";

    const std::string atStore = atHouse + breakIn + breakIn + breakIn +
                                Walk({{40, -20}, {46, -20}}) +
                                "walkto-tile 5 Islands_5/FurnitureStore/HosePos 30\n";
    const GameRun carrying = Play(atStore);
    EXPECT_EQ(carrying.state["player"]["jiaJuCount"], 3);
    EXPECT_EQ(Building(carrying, 4, "House")["piece"], 3);

    const GameRun sold =
        Play(atStore + "walkto-tile 5 Islands_5/FurnitureStore/SellArea 30\nwait 1.5\n");
    EXPECT_EQ(sold.state["player"]["jiaJuCount"], 0);
    const int gained = sold.state["coins"].get<int>() - carrying.state["coins"].get<int>();
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 117);
}

TEST_F(RobbingRunTest, ADriverPassingAnotherCarsTrunkDrivesOn) {
    const GameRun run =
        Play(Driving() + Walk({{-8.5f, -26.2f}, {-8.5f, -20}, {0, -20}, {0, 0}, {14, 0}}) +
             "walkto-tile 3 Islands_2/Car/CarBehindBox 30\nwait 1\n");
    EXPECT_FALSE(run.state["paused"]);
    EXPECT_TRUE(run.state["player"]["drive"]);
    EXPECT_EQ(Building(run, 3, "ZaiJu")["state"], "idle");
    EXPECT_EQ(Building(run, 2, "ZaiJu")["state"], "driven");
}

}  // namespace
