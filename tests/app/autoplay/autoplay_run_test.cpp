// The autoplay bot and taped runs, from outside: the bot buys tiles by walking the roads onto
// the signs, earns from every kind of target, the game's books add up, what pays is heard, and a
// taped run (headless or in a window) plays back to the same end state without touching the save
// it began from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

namespace fs = std::filesystem;

namespace {

// Starts the built game as a separate process through RunGame and judges it by its exit code, its
// stderr and the JSON state it dumps at the end. Runs within a test share one save folder, so a
// later run finds there what an earlier one left. The economy tests check that starting coins plus
// earnings minus spending equal the coins held. The tape tests compare the whole dump of a
// recorded run with that of its replay, and the last test feeds in broken tapes, which must be
// refused with exit code 2.
class AutoplayRunTest : public GameDirTest {
protected:
    void SetUp() override {
        GameDirTest::SetUp();
        // The base SetUp must come first because it sets and empties `dir`. An ofstream creates no
        // folders, so SaveWithCoins needs this one to exist already.
        fs::create_directories(dir / "save");
    }

    // A save that holds `coins` and nothing else of progress.
    void SaveWithCoins(int coins) {
        // Coins are the first underscore-separated field, so 1200 gives "1200_100_0_1_...". The
        // temporary stream closes at the end of the statement, which puts the whole file on disk
        // before the game starts.
        std::ofstream(dir / "save" / "prefs.json")
            << R"({"archiveSign": ")" << coins << R"(_100_0_1_False_False_False_1_1_1_1_1"})";
    }
    std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Sums whatever sources the dump lists, so a new source is counted without a change here. The
    // state must hold an "earned" object, as a const lookup cannot add a missing key; callers
    // assert the exit code first.
    static std::int64_t EarnedTotal(const nlohmann::json& state) {
        std::int64_t total = 0;
        for (const auto& [source, coins] : state["earned"].items())
            total += coins.get<std::int64_t>();
        return total;
    }
};

TEST_F(AutoplayRunTest, FromAFreshSaveTheBotEarnsAndBuysFiveTilesAndTheBooksAddUp) {
    // Five tiles take the bot about a minute of game time.
    const GameRun run =
        RunGame(dir / "save", "--headless --autoplay --seconds 150 --seed 5 --dump-state");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_GE(run.state["tiles"].size(), 5u) << run.err;
    for (int tile = 2; tile <= 5; ++tile)
        EXPECT_NE(run.err.find("autoplay: tile " + std::to_string(tile) + " bought"),
                  std::string::npos)
            << run.err;
    EXPECT_GT(run.state["earned"]["people"].get<int>(), 0);
    // A new game starts with 100 coins.
    EXPECT_EQ(100 + EarnedTotal(run.state) - run.state["spent"].get<std::int64_t>(),
              run.state["coins"].get<std::int64_t>());
    // What pays is heard: every tile bought and every level reached has its sound.
    const nlohmann::json& played = run.state["audio"]["played"];
    EXPECT_EQ(played.value("tile_bought", 0), run.state["tiles"].size() - 1) << played;
    EXPECT_EQ(played.value("level_up", 0), run.state["lv"].get<int>() - 1) << played;
    for (const char* clip : {"chime", "pay_sign", "tool_found", "panel_open", "panel_close"})
        EXPECT_GT(played.value(clip, 0), 0) << clip;
}

TEST_F(AutoplayRunTest, FromAFreshSaveTheBotBuysThePlanFromEveryKindOfTarget) {
    // The 7200 seconds are an upper limit, since the bot ends the run itself once its plan is
    // done.
    const GameRun run =
        RunGame(dir / "save", "--headless --autoplay --seconds 7200 --seed 5 --dump-state");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["tiles"].size(), 27u);
    for (const char* source :
         {"trunks", "houses", "furnitureHouses", "sales", "garage", "nightclubs"})
        EXPECT_GT(run.state["earned"][source].get<int>(), 0) << source;
    // A trunk far out asked for a better crowbar, bought at the tool board.
    EXPECT_GT(run.state["levels"]["crowbarLV"].get<int>(), 1);
    EXPECT_EQ(100 + EarnedTotal(run.state) - run.state["spent"].get<std::int64_t>(),
              run.state["coins"].get<std::int64_t>());
}

TEST_F(AutoplayRunTest, TheBotEndsTheRunWhenThePlanIsDone) {
    SaveWithCoins(200000);
    const GameRun run =
        RunGame(dir / "save", "--headless --autoplay --seconds 1200 --seed 5 --dump-state");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["tiles"].size(), 27u);
    // The message tells a finished plan apart from a run that merely used up its 1200 seconds.
    EXPECT_NE(run.err.find("autoplay: the plan is done"), std::string::npos) << run.err;
    // The balance opens at the 200000 coins written into the save, not at a new game's 100.
    EXPECT_EQ(200000 + EarnedTotal(run.state) - run.state["spent"].get<std::int64_t>(),
              run.state["coins"].get<std::int64_t>());
}

TEST_F(AutoplayRunTest, ATapedRunPlaysBackToTheSameStateAndLeavesTheSaveAlone) {
    SaveWithCoins(1200);
    const fs::path tape = dir / "run.tape";
    const GameRun taped = RunGame(dir / "save",
                                  "--headless --autoplay --seconds 20 --dump-state "
                                  "--record " +
                                      tape.string());
    ASSERT_EQ(taped.code, 0) << taped.err;
    ASSERT_GE(taped.state["tiles"].size(), 3u);
    // Read after the taped run, which plays on this save and may change it; the replay is held to
    // this later content.
    const std::string saveAfter = Read(dir / "save" / "prefs.json");

    const GameRun replayed = RunGame(dir / "save", "--replay " + tape.string() + " --dump-state");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    // Compares the complete dumps, so a drift in any dumped value fails the test, not just a
    // different number of tiles.
    EXPECT_EQ(replayed.state, taped.state);
    EXPECT_EQ(Read(dir / "save" / "prefs.json"), saveAfter);
}

TEST_F(AutoplayRunTest, ATapedWindowRunPlaysBackHeadlessToTheSameState) {
    // Without a display the windowed run cannot be made, so the test is skipped rather than
    // failed.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
    SaveWithCoins(1200);
    const fs::path tape = dir / "window.tape";
    const GameRun taped =
        RunGame(dir / "save", "--autoplay --seconds 8 --dump-state --record " + tape.string());
    ASSERT_EQ(taped.code, 0) << taped.err;
    ASSERT_GE(taped.state["tiles"].size(), 2u);
    const GameRun replayed = RunGame(dir / "save", "--replay " + tape.string() + " --dump-state");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(replayed.state, taped.state);
}

TEST_F(AutoplayRunTest, ADamagedTapeIsRefusedWithItsLine) {
    const fs::path tape = dir / "bad.tape";
    const std::string start =
        R"({"format":"isleheist-tape","version":1,"seed":1,"scene":"GameScenceMain01",)"
        R"("window":false,"lang":"","store":{}})";
    const std::string cases[] = {
        "[0.016,0,0,0,0,720,1280]",                          // too few fields
        "[0,0,0,0,0,720,1280,[]]",                           // no frame time
        "[0.016,0,0,0,0,720,1280,[[9,0,false,0,1,1]]]",      // unknown kind of event
        "[0.016,0,0,0,0,720,1280,[[0,0,false,0,1e999,1]]]",  // not JSON
        "not a frame",
    };
    for (const std::string& frame : cases) {
        SCOPED_TRACE(frame);
        std::ofstream(tape) << start << "\n[0.016,0,0,0,0,720,1280,[]]\n" << frame << "\n";
        const GameRun run = RunGame(dir / "save", "--replay " + tape.string());
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("bad.tape:3: "), std::string::npos) << run.err;
    }
    struct Header {
        const char* text;
        const char* message;
    };
    const Header headers[] = {
        {R"({"format":"other"})", "not an isleheist tape"},
        // Numbers far out of an integer's range are refused, not cut to one.
        {R"({"format":"isleheist-tape","version":2.2e82,"seed":1})", "an unknown tape version"},
        {R"({"format":"isleheist-tape","version":1,"seed":1e30})",
         "the seed is not a whole number"},
        {R"({"format":"isleheist-tape","version":1,"seed":-1})", "the seed is not a whole number"},
    };
    for (const Header& header : headers) {
        SCOPED_TRACE(header.text);
        std::ofstream(tape) << header.text << "\n";
        const GameRun foreign = RunGame(dir / "save", "--replay " + tape.string());
        EXPECT_EQ(foreign.code, 2);
        EXPECT_NE(foreign.err.find(std::string("bad.tape:1: ") + header.message), std::string::npos)
            << foreign.err;
    }
}

}  // namespace
