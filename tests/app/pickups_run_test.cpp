// Tool pickups from outside, from a fresh save: the bat on the starting tile, and the crowbar
// that buying tiles 2 and 3 reveals, its trunk tip, and the arrow it points at that trunk.
#include <gtest/gtest.h>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

using nlohmann::json;

namespace {

// Past the bat's showing, which begins 0.7 s into the game and keeps it paused for 5 s.
constexpr const char* kAfterBatShow = "wait 5.8\n";
// The 100 coins of a new game pay for the first tile, so the "coins" line need only cover the
// second, which costs 300.
constexpr const char* kBuyTilesTwoAndThree =
    "walkto-sign 0 0 Down 20\n"
    "wait 1\n"
    "coins 300\n"
    "walkto-sign 0 0 Right 20\n";
// Relative to a tile, as "walkto-tile" expects it; the state dump reports full scene paths, so
// those are compared by their ending.
constexpr const char* kTrunk = "Islands_2/Car/CarBehindBox";

class PickupsRunTest : public GameDirTest {
protected:
    // A fresh game played by `script`.
    GameRun Fresh(const std::string& name, const std::string& script) {
        GameRun run = RunGameScript(dir / name, script);
        EXPECT_EQ(run.code, 0) << run.err;
        return run;
    }
};

// Anything but a string, such as the null of a missing arrow, is read as empty text and so fails
// for a non-empty tail. The size check comes first because the subtraction is unsigned and would
// wrap round for a shorter text.
bool EndsWith(const json& path, const std::string& tail) {
    const std::string text = path.is_string() ? path.get<std::string>() : "";
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(PickupsRunTest, TheBatOnTheStartTileIsShownTakenSavedAndKeptAfterARestart) {
    const GameRun shown = Fresh("shown", "wait 3.8\n");
    EXPECT_TRUE(shown.state["paused"]);
    EXPECT_EQ(shown.state["holds"], json::array({"camera flight"}));
    EXPECT_FALSE(shown.state["camera"]["follow"]);
    EXPECT_EQ(shown.state["hudEvents"]["downTips"], "This will come in handy!");
    EXPECT_EQ(shown.state["pickups"], json::parse(R"([{"tile": 1, "kind": "Equirement",
                                                       "shown": true, "taken": false}])"));

    const GameRun taken = RunGameScript(
        dir / "save", std::string(kAfterBatShow) + "walkto-tile 1 EquireMentShow 10\nwait 0.2\n");
    ASSERT_EQ(taken.code, 0) << taken.err;
    EXPECT_FALSE(taken.state["paused"]);
    EXPECT_TRUE(taken.state["camera"]["follow"]);
    EXPECT_TRUE(taken.state["tools"]["cudgel"]);
    EXPECT_EQ(taken.state["hudEvents"]["propTips"]["title"], "NEW TOOL!");
    EXPECT_EQ(taken.state["pickups"][0]["taken"], true);

    // The bat is held from the start; nothing is shown and nothing pauses.
    const GameRun restarted = RunGameScript(dir / "save", "wait 1\n");
    ASSERT_EQ(restarted.code, 0) << restarted.err;
    EXPECT_TRUE(restarted.state["tools"]["cudgel"]);
    EXPECT_EQ(restarted.state["pickups"], json::array());
    EXPECT_FALSE(restarted.state["paused"]);
}

TEST_F(PickupsRunTest, WithTheBatAKnockedDownPersonsCoinsAreAllCollected) {
    const GameRun run = Fresh("chase", std::string(kAfterBatShow) +
                                           "walkto-tile 1 EquireMentShow 10\n"
                                           "chase-people 1 60\n"
                                           "collect-coins 30\n");
    EXPECT_EQ(run.state["coinsLying"], 0);
    // A new game's 100 coins plus five hits, 50 blood at 10 a hit, with the smallest pickup worth
    // 11: the total must exceed 155.
    EXPECT_GT(run.state["coins"].get<int>(), 100 + 5 * 11) << "at least a coin a hit";
}

TEST_F(PickupsRunTest, BuyingTilesTwoAndThreeRevealsTheCrowbarWhoseArrowLeadsToTheTrunk) {
    const GameRun revealed =
        Fresh("revealed", std::string(kAfterBatShow) + kBuyTilesTwoAndThree + "wait 1\n");
    ASSERT_EQ(revealed.state["tiles"].size(), 3u) << revealed.state["tiles"].dump();
    EXPECT_TRUE(revealed.state["paused"]);
    EXPECT_FALSE(revealed.state["camera"]["follow"]);
    EXPECT_EQ(revealed.state["pickups"][1], json::parse(R"({"tile": 3, "kind": "Crowbar",
                                                           "shown": true, "taken": false})"));

    const std::string onTile3 = std::string(kAfterBatShow) + kBuyTilesTwoAndThree + "wait 4.5\n";
    // The guide leads to the tool that came up, nearer than the bat left on the start tile.
    const GameRun guided = Fresh("guided", onTile3 + "wait 0.6\n");
    EXPECT_EQ(guided.state["player"]["arrow"], "Map/Islands_3/Crowbar");
    const GameRun trunkTip = Fresh("tip", onTile3 + "walkto-tile 3 " + kTrunk + " 20\nwait 0.1\n");
    EXPECT_EQ(trunkTip.state["hudEvents"]["downIconTips"],
              json::parse(R"({"show": true, "icon": "icon_crowbar", "text": ""})"));
    EXPECT_FALSE(trunkTip.state["paused"]) << "without the crowbar the trunk stays shut";

    const std::string taken = onTile3 + "walkto-tile 3 Crowbar 20\nwait 0.1\n";
    const GameRun pointing = Fresh("pointing", taken);
    EXPECT_TRUE(pointing.state["tools"]["crowbar"]);
    EXPECT_TRUE(EndsWith(pointing.state["player"]["arrow"], kTrunk))
        << pointing.state["player"].dump();

    const GameRun arrived = Fresh("arrived", taken + "walkto-tile 3 " + kTrunk + " 20\nwait 0.2\n");
    EXPECT_EQ(arrived.state["player"]["arrow"], nullptr);
    // With the crowbar the trunk opens: the player stands at it, paused, in the prying pose.
    EXPECT_TRUE(EndsWith(arrived.state["player"]["popTrans"], kTrunk));
    EXPECT_EQ(arrived.state["player"]["animateEvent"], 2);
    EXPECT_TRUE(arrived.state["paused"]);
}

TEST_F(PickupsRunTest, WalkingToATileChildNeedsThatTileAndChild) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Both lines are well formed; they fail only when run, since the tile and its child are looked
    // up in the live scene. Hence code 3 here and 2 for the malformed lines further down.
    const Case cases[] = {
        {"walkto-tile 9 EquireMentShow 1\n", "no tile numbered 9"},
        {"walkto-tile 1 Nowhere 1\n", "tile 1 has no 'Nowhere'"},
    };
    for (const Case& c : cases) {
        test_log::ExpectError(c.message);  // the failed command is the game's error line
        // Half a second ends before the bat's showing would pause the game at 0.7 s.
        const GameRun run = RunGameScript(dir / "save", std::string("wait 0.5\n") + c.line);
        EXPECT_EQ(run.code, 3) << c.line;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.line << run.err;
    }
    // A missing child, a tile that is no number and a time of zero are all refused as words.
    for (const char* line : {"walkto-tile 1\n", "walkto-tile x Crowbar\n", "collect-coins 0\n"}) {
        EXPECT_EQ(RunGameScript(dir / "save", line).code, 2) << line;
    }
    const GameRun none = RunGameScript(dir / "save", "collect-coins 1\n");
    EXPECT_EQ(none.code, 0) << "no coins lying: nothing to collect" << none.err;
    EXPECT_EQ(none.state["coinsLying"], 0);
}

}  // namespace
