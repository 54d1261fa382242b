// Progress in the real game, each from a fresh save that the script plays honestly: levels
// earned by forcing trunks open the boards on the start tile, and the bat knocks people down
// for their coins.
#include <gtest/gtest.h>

#include <string>

#include "app/play_route.h"

namespace {

using nlohmann::json;
using play_route::Walk;

// Onto a board from the road beside it; the walk stops short and the stick carries on, since
// an opening panel holds the player before any walk could arrive.
std::string OntoBoard(float x) {
    return Walk({{0, 0}, {x, 0}, {x, 1.5f}}) + "stick 0 1 0.6\nwait 0.2\n";
}
const std::string kToolBoard = OntoBoard(4.2f);
const std::string kDressBoard = OntoBoard(-4.2f);

// Forces the trunks of the cars on tiles 3 and 2 in turn, collecting what they pay; by the
// time a trunk comes round again it has re-armed.
const std::string kTrunkRound = Walk({{0, 0}, {14, 0}}) +
                                "walkto-tile 3 Islands_2/Car/CarBehindBox 30\n"
                                "wait-until Map/Islands_3/Islands_2/Car/CarBehindBox inactive 7\n"
                                "collect-coins 15\n" +
                                Walk({{14, 0}, {0, 0}, {0, -20}, {-6, -20}}) +
                                "walkto-tile 2 CarPark/Car/CarBehindBox 30\n"
                                "wait-until Map/Islands_2/CarPark/Car/CarBehindBox inactive 7\n"
                                "collect-coins 15\n" +
                                Walk({{-6, -20}, {0, -20}});

std::string Rounds(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += kTrunkRound;
    return lines;
}

class ProgressRunTest : public PlayRunTest {};

TEST_F(ProgressRunTest, TheToolBoardOpensItsPanelAtLevelThreeAndTheDressBoardAtLevelFive) {
    const std::string start = std::string("level-up got\n") + play_route::kAfterBatShow;
    const GameRun early = Play(start + kToolBoard);
    EXPECT_EQ(early.state["hudEvents"]["downIconTips"],
              json::parse(R"({"show": true, "icon": "panel_lock", "text": "Level 3"})"));
    EXPECT_FALSE(early.state["paused"]);
    EXPECT_EQ(early.state["ui"]["open"], json::array());

    const std::string toolBoard = start + play_route::BuyTilesUpTo(3) +
                                  "walkto-tile 3 Crowbar 30\n" + Walk({{20, 0}}) + Rounds(2) +
                                  kToolBoard;
    const GameRun tools = Play(toolBoard);
    EXPECT_GE(tools.state["lv"].get<int>(), 3);
    EXPECT_EQ(tools.state["ui"]["open"], json::array({"ToolPanel"}));
    EXPECT_TRUE(tools.state["paused"]);

    const GameRun dress = Play(toolBoard + "back\nwait 0.2\n" + Rounds(3) + kDressBoard);
    EXPECT_GE(dress.state["lv"].get<int>(), 5);
    EXPECT_EQ(dress.state["ui"]["open"], json::array({"DressUpPanel"}));
    EXPECT_TRUE(dress.state["paused"]);
}

// Hits taken by everyone standing: each blow takes 10 of a person's 50.
int Hits(const GameRun& run) {
    int hits = 0;
    for (const auto& person : run.state["people"])
        hits += (50 - person["blood"].get<int>()) / 10;
    return hits;
}

TEST_F(ProgressRunTest, APersonKnockedDownWithTheBatInFiveHitsPaysTwoPickupsAHit) {
    const std::string chased = std::string("level-up close\n") + play_route::kAfterBatShow +
                               "walkto-tile 1 EquireMentShow 10\nchase-people 1 60\n";
    const GameRun down = Play(chased);
    int fallen = 0;
    for (const auto& person : down.state["people"])
        fallen += person["blood"] == 0 && person["state"] == "down";
    EXPECT_GE(fallen, 1) << down.state["people"].dump();

    const GameRun paid = Play(chased + "collect-coins 20\n");
    EXPECT_EQ(paid.state["coinsLying"], 0);
    // The blows are counted before the walk for the coins: people knocked away wander off the
    // tile meanwhile, and whoever falls goes back to the pool.
    const int pickups = 2 * Hits(down);
    EXPECT_EQ(TotalExp(paid), pickups);
    const int gained = paid.state["coins"].get<int>() - 100;
    EXPECT_GE(gained, pickups * 11);
    EXPECT_LE(gained, pickups * 29);
}

}  // namespace
