// The game in a real window, driven by a script: it saves while it plays, so a kill at any
// moment loses at most the last second, and a picture is taken when its script ends. Needs a
// display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "app/spawned_game.h"
#include "support/log_watch.h"

namespace fs = std::filesystem;

namespace {

class WindowRun : public GameDirTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        GameDirTest::SetUp();
    }
};

TEST_F(WindowRun, AKilledWindowRestartsWithEverythingOlderThanOneSecond) {
    std::ofstream(dir / "play.txt") << "wait 0.3\ncoins 50\nwait 0.5\ncoins 25\nlog earned\n"
                                       "stick 0 1 0.5\nwait 100000\n";
    SpawnedGame game(
        "--save-dir " + (dir / "save").string() + " --script " + (dir / "play.txt").string(),
        dir / "err.txt");
    ASSERT_TRUE(game.WaitForErr("script: earned", 60)) << game.Err();
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    game.Signal(SIGKILL);
    EXPECT_EQ(game.WaitForExit(5), 128 + SIGKILL);

    GameRun after = RunGame(dir / "save", "--headless --seconds 0.1 --dump-state");
    EXPECT_EQ(after.state["coins"], 175) << after.err;
    EXPECT_EQ(after.state["exp"], 2);
}

TEST_F(WindowRun, AScriptedWindowRunEndsWithItsScriptOrAtSeconds) {
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "wait 0.5\ncoins 10\n";
    GameRun scripted = RunGame(dir / "save", "--dump-state --script " + script.string());
    EXPECT_EQ(scripted.code, 0) << scripted.err;
    EXPECT_EQ(scripted.state["coins"], 110);
    EXPECT_NEAR(scripted.state["time"].get<double>(), 0.5, 0.2) << "real frame times";
    GameRun timed = RunGame(dir / "save", "--seconds 0.5 --dump-state");
    EXPECT_EQ(timed.code, 0) << timed.err;
    EXPECT_NEAR(timed.state["time"].get<double>(), 0.5, 0.2);
}

// A run that cannot do what it was asked says so with exit 1, never a silent success.
TEST_F(WindowRun, AWindowNobodySeesOrAPictureNotWrittenIsAFailure) {
    struct Case {
        std::string args, env, message;
    };
    const Case cases[] = {
        // A display that is gone: SDL would fall back to drawing nowhere.
        {"--seconds 1", "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97",
         "no display answers"},
        {"--seconds 0.1 --size 72x128 --screenshot /dev/full", "",
         "screenshot: cannot write /dev/full (No space left on device)"},
    };
    test_log::ExpectError("no window could be opened");
    for (const Case& c : cases) {
        test_log::ExpectError(c.message);
        const GameRun r = RunGame(dir / "save", c.args, c.env);
        EXPECT_EQ(r.code, 1) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("written"), std::string::npos) << r.err;
    }
}

TEST_F(WindowRun, AScreenshotIsTakenWhenItsScriptEndsOrIsCutShort) {
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "wait 0.5\ncoins 10\n";
    struct Case {
        const char* seconds;
        int code;
        double time;
    };
    for (const Case c : {Case{"600", 0, 0.5}, Case{"0.25", 3, 0.25}}) {
        SCOPED_TRACE(c.seconds);
        if (c.code) test_log::ExpectError("script cut short by --seconds");
        const fs::path png = dir / "shot.png";
        fs::remove(png);
        GameRun run = RunGame(dir / "save", std::string("--dump-state --size 90x160 --seconds ") +
                                                c.seconds + " --screenshot " + png.string() +
                                                " --script " + script.string());
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NEAR(run.state["time"].get<double>(), c.time, 0.02);
        EXPECT_TRUE(fs::exists(png));
    }
}

}  // namespace
