// Quit signals from outside: the game ends within a second, saves what was played and says
// what stopped it, even while it waits for its script to arrive.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "app/spawned_game.h"

namespace fs = std::filesystem;

namespace {

class QuitSignalTest : public GameDirTest {
protected:
    // The save folder is the one the tests read back afterwards, so a signalled game and the run
    // that checks it share their progress.
    std::string Args(const fs::path& script) {
        return "--headless --save-dir " + (dir / "save").string() + " --script " + script.string();
    }
};

TEST_F(QuitSignalTest, EachQuitSignalEndsAScriptedRunSavedAndSaysSo) {
    for (auto [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"},
                                std::pair{SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        // Without this, the second signal's game would start from the first one's 140 coins and
        // end at 180.
        fs::remove_all(dir / "save");
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the game starts.
        std::ofstream(dir / "long.txt") << "coins 40\nlog earned\nwait 100000\n";
        SpawnedGame game(Args(dir / "long.txt") + " --fps 30", dir / (std::string(name) + ".txt"));
        // The log line follows "coins 40", so once it shows, the coins are earned and the script
        // sits in its long wait.
        ASSERT_TRUE(game.WaitForErr("script: earned", 10)) << game.Err();
        game.Signal(signal);
        EXPECT_EQ(game.WaitForExit(1.0), 3);
        EXPECT_NE(game.Err().find("long.txt:3: script stopped by " + std::string(name)),
                  std::string::npos)
            << game.Err();
        EXPECT_EQ(game.Err().find("--seconds"), std::string::npos);
        GameRun after = RunGame(dir / "save", "--headless --seconds 0.1 --dump-state");
        // 100 coins of a new game plus the 40 earned, read by a second run from the save.
        EXPECT_EQ(after.state["coins"], 140);
    }
}

TEST_F(QuitSignalTest, ASignalEndsAReadOfAScriptThatNeverArrives) {
    const fs::path pipe = dir / "silent.pipe";
    // Opening a pipe to read blocks until someone opens it to write, and nobody does.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    SpawnedGame game(Args(pipe), dir / "err.txt");
    // A SIGTERM sent before the handler is installed would kill the process outright, with neither
    // exit code nor message.
    ASSERT_TRUE(game.WaitForHandler(SIGTERM, 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the read
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExit(1.0), 3);
    EXPECT_NE(game.Err().find("reading stopped by SIGTERM"), std::string::npos) << game.Err();
}

}  // namespace
