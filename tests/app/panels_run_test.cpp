// The panels as a headless run plays them: buying a tool level that a restart keeps, rows at the
// top that sell nothing, a free level only after the stand-in host's video (a whole break unless
// a script has it answer at once), the speed level in the distance walked, the mission rows
// collected and kept, and the overview panned within the map's bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kToolRow = "HUD/ToolPanel/ToolsGroup/Crowbar/UnLocak/";
constexpr const char* kMissionRow = "HUD/MessionPanel/Card/MessionArea/MessionItem(Clone)/";

class PanelsRunTest : public GameDirTest {
protected:
    void SetUp() override {
        GameDirTest::SetUp();
        fs::create_directories(dir / "save");
    }

    // A store as a player at level 3 leaves it: coins, diamonds, the crowbar and its level,
    // the speed level, and any other keys given.
    void Store(int coins, int crowbarLV, int speedLV, const std::string& extra = "") {
        std::ofstream(dir / "save" / "prefs.json")
            << R"({"archiveSign": ")" << coins << "_100_0_3_False_False_True_1_1_" << crowbarLV
            << "_" << speedLV << R"(_1_False_False_1_1_0")" << extra << "}";
    }
    GameRun Run(const std::string& script) { return RunGameScript(dir / "save", script); }
    static const nlohmann::json& Row(const GameRun& run, const char* name) {
        for (const auto& row : run.state["toolPanel"]["rows"]) {
            if (row["name"] == name) return row;
        }
        static const nlohmann::json none;
        return none;
    }
};

TEST_F(PanelsRunTest, ABoughtLevelIsPaidSavedAndKeptAcrossARestart) {
    Store(600, 1, 1);
    GameRun run = Run(std::string("open-panel tool\nwait 0.3\nclick ") + kToolRow + "UpOnBtn\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["coins"], 100);
    EXPECT_EQ(run.state["toolPanel"]["open"], true);
    EXPECT_EQ(
        Row(run, "crowbar"),
        nlohmann::json::parse(R"({"name": "crowbar", "level": 2, "cost": 900, "state": "free"})"));
    run = Run("wait 0.1\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["levels"]["crowbarLV"], 2);
    EXPECT_EQ(run.state["coins"], 100);
    EXPECT_EQ(run.state["toolPanel"]["open"], false);
}

TEST_F(PanelsRunTest, ARowAtTheTopSellsNothing) {
    Store(5000, 10, 10);
    test_log::ExpectError("UpOnBtn' is not interactable");
    const GameRun run =
        Run(std::string("open-panel tool\nwait 0.3\nclick ") + kToolRow + "UpOnBtn\n");
    EXPECT_EQ(run.code, 3) << "the top row's button takes no click";
    EXPECT_EQ(run.state["coins"], 5000);
    EXPECT_EQ(Row(run, "crowbar")["state"], "top");
    EXPECT_EQ(Row(run, "speed")["state"], "top");
    EXPECT_EQ(Row(run, "cudgel")["state"], "locked");
}

TEST_F(PanelsRunTest, AFreeLevelComesAfterTheStandInsVideoOnly) {
    struct Case {
        const char* host;
        int level;
    };
    for (const Case c : {Case{"ok", 2}, Case{"fail", 1}, Case{"silent", 1}}) {
        SCOPED_TRACE(c.host);
        Store(0, 1, 1);
        const GameRun run =
            Run(std::string("ad-host ") + c.host + "\nopen-panel tool\nwait 0.3\nclick " +
                kToolRow + "FreeBtn\nwait 1.5\n");
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.state["levels"]["crowbarLV"], c.level);
        EXPECT_EQ(run.state["coins"], 0);
    }
}

struct BreakCase {
    const char* after;  // script lines after the press on "Free"
    int level;
    bool showing;
};

// The game held behind the card (the tool panel's pause), the panel still open when the break
// ends or Esc skips it: Esc goes to the break, not to the panel under it. After the bat's showing,
// whose end would clear the panel's pause.
TEST_F(PanelsRunTest, AFreeLevelCostsTheWholeBreakAndEscSkipsItUnpaid) {
    for (const BreakCase c : {BreakCase{"wait 14.5\n", 1, true}, BreakCase{"wait 15.5\n", 2, false},
                              BreakCase{"wait 2\nback\nwait 0.5\n", 1, false}}) {
        SCOPED_TRACE(c.after);
        Store(0, 1, 1);
        const GameRun run = Run(std::string("wait 5.8\nopen-panel tool\nwait 0.3\nclick ") +
                                kToolRow + "FreeBtn\n" + c.after);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.state["levels"]["crowbarLV"], c.level);
        EXPECT_EQ(run.state["ads"]["showing"], c.showing);
        EXPECT_EQ(run.state["toolPanel"]["open"], true);
        EXPECT_EQ(run.state["paused"], true);
    }
}

TEST_F(PanelsRunTest, AHigherSpeedLevelWalksFurtherInASecond) {
    double walked[2] = {};
    const int levels[2] = {1, 10};
    for (int i = 0; i < 2; ++i) {
        Store(100, 1, levels[i]);
        // The bat's showing at the start holds the pause for its first five seconds.
        const GameRun run = Run("wait 5.8\nstick 0 -1 1\n");
        ASSERT_EQ(run.code, 0) << run.err;
        walked[i] = -run.state["player"]["pos"][2].get<double>();
    }
    EXPECT_GT(walked[0], 3);
    EXPECT_NEAR(walked[1] / walked[0], 1.45, 0.05);
}

TEST_F(PanelsRunTest, MissionRowsAreCollectedForDiamondsAndKeptAcrossARestart) {
    // Three rows as a previous run left them: gaining coins done, the others under way.
    Store(100, 1, 1, R"(, "messions": "0_500/4_2/1_1/")");
    GameRun run = Run(std::string("open-panel missions\nwait 0.1\nclick ") + kMissionRow +
                      "GetDiame\nwait 0.1\nad-host ok\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["diamonds"], 110);
    ASSERT_EQ(run.state["missions"].size(), 3u) << run.state.dump();
    EXPECT_EQ(run.state["missions"][0],
              nlohmann::json::parse(R"({"id": 4, "progress": 2, "goal": 3, "reward": 10})"));
    EXPECT_EQ(run.state["missions"][1],
              nlohmann::json::parse(R"({"id": 1, "progress": 1, "goal": 2, "reward": 15})"));
    const nlohmann::json kept = run.state["missions"];
    run = Run("wait 0.1\n");
    EXPECT_EQ(run.state["missions"], kept);
    EXPECT_EQ(run.state["diamonds"], 110);
}

TEST_F(PanelsRunTest, AWatchedVideoPaysAMissionTwice) {
    Store(100, 1, 1, R"(, "messions": "0_500/4_2/1_1/")");
    const GameRun run = Run(std::string("ad-host ok\nopen-panel missions\nwait 0.1\nclick ") +
                            kMissionRow + "GetDouble\nwait 1.5\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["diamonds"], 120);
    EXPECT_EQ(run.state["missions"].size(), 3u);
}

TEST_F(PanelsRunTest, TheBackActionClosesTheOpenPanelAndEndsThePause) {
    for (const char* panel : {"tool", "dress", "missions", "map"}) {
        SCOPED_TRACE(panel);
        Store(100, 1, 1);
        const GameRun run =
            Run(std::string("wait 5.8\nopen-panel ") + panel + "\nwait 0.6\nback\nwait 0.5\n");
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.state["paused"], false);
        EXPECT_EQ(run.state["holds"], nlohmann::json::array());
        EXPECT_EQ(run.state["ui"]["open"], nlohmann::json::array());
        EXPECT_EQ(run.state["toolPanel"]["open"], false);
        EXPECT_EQ(run.state["overview"]["on"], false);
    }
}

TEST_F(PanelsRunTest, DraggingTheOverviewPansWithinTheBoughtTiles) {
    // Two tiles: the start and the one below it, so the map spans z from -20 to 0.
    Store(100, 1, 1,
          R"(, "mapInfo": "2|0_0_0|False|False|False|False/0|0_0_-20|False|False|False|True/")");
    // The overview opens over the middle of what it frames: both tiles and the sign below.
    const GameRun opened = Run("wait 0.2\nopen-panel map\nwait 0.1\n");
    ASSERT_EQ(opened.code, 0) << opened.err;
    const double start = opened.state["overview"]["camera"][2].get<double>();
    EXPECT_LT(start, -5);
    EXPECT_GT(start, -20);
    struct Case {
        const char* drag;
        double z;
    };
    // Screen y runs down: a finger moving up the screen pulls the map up, the view goes south.
    // 4 pixels a frame clear the dead zone; 0.1 units a pixel.
    for (const Case c :
         {Case{"drag 360 700 360 640 0.25", start - 6}, Case{"drag 360 700 360 300 0.5", -20},
          Case{"drag 360 300 360 900 0.5", 0}}) {
        SCOPED_TRACE(c.drag);
        const GameRun run =
            Run(std::string("wait 0.2\nopen-panel map\n") + c.drag + "\nwait 0.1\n");
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.state["overview"]["on"], true);
        EXPECT_EQ(run.state["paused"], true);
        EXPECT_EQ(run.state["holds"][0], "TileMapShow");
        EXPECT_NEAR(run.state["overview"]["camera"][2].get<double>(), c.z, 1e-3);
        EXPECT_NEAR(run.state["overview"]["camera"][0].get<double>(), 0, 1e-3);
    }
}

}  // namespace
