// The progress record from outside: a hand-written save starts the game with its values, coin
// changes pass through the game manager, and the store holds both records afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace fs = std::filesystem;

namespace {

using ArchiveRun = GameDirTest;

// The game runs as a separate process, so the test sees only its exit code, its dumped state, its
// stderr and the store it leaves on disk.
TEST_F(ArchiveRun, HandWrittenSaveStartsTheGameAndCoinChangesAreSaved) {
    fs::create_directories(dir / "save");
    // Fields are split by underscores: 250 coins, 100 diamonds, 3 experience, level 1, three
    // ownership flags, then the levels.
    std::ofstream(dir / "save" / "prefs.json")
        << R"({"archiveSign": "250_100_3_1_True_False_True_1_0_2_0_1"})";

    const GameRun run = RunGameScript(dir / "save", "wait 0.5\ncoins 20\ncoins -1000\n");
    // A refused spend is logged but does not fail the script, so the exit code stays 0.
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["coins"], 270) << "250 + 20; the spend beyond the balance is refused";
    EXPECT_NE(run.err.find("coins -1000: refused, the balance is 270"), std::string::npos);
    EXPECT_EQ(run.state["diamonds"], 100);
    EXPECT_EQ(run.state["lv"], 1);
    EXPECT_EQ(run.state["tools"]["crowbar"], true);
    EXPECT_EQ(run.state["tools"]["boxingGlove"], false);
    EXPECT_EQ(run.state["tools"]["cudgel"], true);
    EXPECT_EQ(run.state["exp"], 4) << "3 from the save, 1 for a gain of 10 or more";
    // The saved levels 1_0_2 read as cudgel, glove, crowbar.
    EXPECT_EQ(run.state["levels"]["cudgelLV"], 1);
    EXPECT_EQ(run.state["levels"]["boxingGloveLV"], 0);
    EXPECT_EQ(run.state["levels"]["crowbarLV"], 2);
    EXPECT_EQ(run.state["levels"]["speedLV"], 0);

    std::ifstream in(dir / "save" / "prefs.json");
    const auto store = nlohmann::json::parse(in);
    EXPECT_TRUE(store.contains("archiveSign"));
    // The hand-written store had no mapInfo, so the run itself added it.
    EXPECT_TRUE(store.contains("mapInfo"));
    // Coins lead the record; the underscore in the match rules out a longer number such as 2700.
    EXPECT_EQ(store["archiveSign"].get<std::string>().substr(0, 4), "270_");
}

}  // namespace
