// The game in unfriendly surroundings: its log going into a pipe nobody reads, a file-size
// limit below its save. It keeps playing, and says with its exit code what it could not save.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace fs = std::filesystem;

namespace {

class SurroundingsTest : public GameDirTest {
protected:
    // The exit code of `game args` run by the shell inside `shell`, where "GAME" stands for the
    // command.
    int RunInShell(const std::string& shell, const std::string& args) {
        const std::string game =
            std::string(ISLEHEIST_BINARY) + " --save-dir " + (dir / "save").string() + " " + args;
        std::string cmd = shell;
        cmd.replace(cmd.find("GAME"), 4, game);
        const int status = std::system(("/bin/sh -c '" + cmd + "'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(SurroundingsTest, ALogIntoAClosedPipeNeitherStopsNorCostsTheSave) {
    std::ofstream(dir / "earn.txt") << "coins 400\nwait 0.5\nlog still here\nwait 0.5\n";
    const std::string args = "--headless --script " + (dir / "earn.txt").string();
    // The reader of the log is gone before the game writes its first line.
    const int code =
        RunInShell("(GAME 2>&1 >/dev/null; echo $? >" + (dir / "code").string() + ") | true", args);
    EXPECT_EQ(code, 0);
    std::ifstream in(dir / "code");
    int gameCode = -1;
    in >> gameCode;
    EXPECT_EQ(gameCode, 0) << "not stopped by SIGPIPE (141)";
    const GameRun after = RunGame(dir / "save", "--headless --seconds 0.1 --dump-state");
    EXPECT_EQ(after.state["coins"], 500);
}

TEST_F(SurroundingsTest, AFileSizeLimitIsAFailedSaveNotADeath) {
    // No file may grow past 0 bytes: the save cannot be written, nor the log to a file.
    const int code = RunInShell("ulimit -f 0; exec GAME 2>/dev/null", "--headless --seconds 1.5");
    EXPECT_EQ(code, 1) << "exit 1 for the last save that could not be written, not SIGXFSZ";
}

}  // namespace
