// The executable from outside: options, exit codes, scripts and the state dump.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

namespace fs = std::filesystem;

namespace {

// Each test runs the built game as a separate process and judges it by its exit code, its stdout
// and its stderr. The tests build whatever they need under dir: a script to play, or a save folder
// that cannot be used. Exit code 2 stands for refused options or scripts, 1 for surroundings the
// game cannot work with, and 3 for a script that failed while it was running.
class RunnerTest : public GameDirTest {
protected:
    // Every run of one test shares this save folder, so a later run starts from whatever an
    // earlier one left there.
    GameRun Run(const std::string& args) { return RunGame(dir / "save", args); }
    // The file name is fixed, so a second call overwrites the first script: run the game before
    // asking for another. The temporary stream closes at the end of its statement, which puts the
    // text on disk before the path is returned.
    std::string Script(const std::string& text) {
        fs::path file = dir / "input.txt";
        std::ofstream(file) << text;
        return file.string();
    }
};

TEST_F(RunnerTest, BadInputGetsOneClearLineAndItsExitCode) {
    // A plain file used as the save folder, so that creating the folder must fail.
    std::ofstream(dir / "file") << "x";
    fs::create_directories(dir / "unreadable" / "prefs.json");  // there, but not a file to read
    fs::create_directories(dir / "fifo");
    ASSERT_EQ(::mkfifo((dir / "fifo" / "prefs.json").c_str(), 0600), 0);  // would block a read
    // 4 + 5000 + 1 = 5005 bytes, past the 4096 a line may hold.
    const std::string longLine = "log " + std::string(5000, 'x') + "\n";
    std::string longScript;
    // Stops at the first size above 1048576 bytes. The lines are all comments, so nothing but the
    // length can be refused.
    while (longScript.size() <= (1 << 20))
        longScript += "# a comment that goes on and on, and on and on and on\n";
    struct Case {
        std::string args, script, env;
        int code;
        std::string message;
        fs::path save = "save";  // below dir
    };
    // Takes the display variables out of the game's environment, so these rows give the same
    // result when the tests themselves run under Xvfb.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    const std::string seconds = "is not a number from 0 to 10000000";
    // The upper bound is 2^64 - 1; the row ending in 616 is one more and would wrap to 0 if
    // overflow went unnoticed.
    const std::string seed = "is not a whole number from 0 to 18446744073709551615";
    const std::string size = "is not WxH with each side from 1 to 8192";
    // An empty script adds no --script option, which lets the /dev/zero row name its own. The
    // message need only occur somewhere in stderr. The raw string expects a backslash, x, 1 and b
    // as four characters, where the script holds the single escape byte.
    const Case cases[] = {
        {"--bogus", "", "", 2, "--bogus"},
        {"--fps 0", "", "", 2, "--fps"},
        {"--lang fr", "", "", 2, "--lang"},
        {"--script /no/such/file --headless", "", "", 2, "/no/such/file"},
        {"--headless --seconds nan", "", "", 2, "--seconds: \"nan\" " + seconds},
        {"--headless --seconds -1", "", "", 2, "--seconds: \"-1\" " + seconds},
        {"--headless --seconds 1e8", "", "", 2, "--seconds: \"1e8\" " + seconds},
        {"--headless --seed -1", "", "", 2, "--seed: \"-1\" " + seed},
        {"--headless --seed 18446744073709551616", "", "", 2, seed},
        {"--headless --seed 12x", "", "", 2, "--seed: \"12x\" " + seed},
        {"--headless --screenshot x.png", "", "", 2, "cannot be used with --headless"},
        {"--headless --bench-render", "", "", 2, "cannot be used with --headless"},
        {"--bench-render", "wait 1\n", "", 2, "cannot be used with --bench-render"},
        {"--size 12", "", "", 2, "--size: \"12\" " + size},
        {"--size 0x9", "", "", 2, "--size: \"0x9\" " + size},
        {"--size 720x9000", "", "", 2, size},
        {"--seconds 1", "", noDisplay, 1, "no display"},
        {"--screenshot x.png", "", noDisplay, 1, "run with --headless"},
        {"--headless --seconds 1", "", "", 1, "cannot create the save folder", "file"},
        {"--headless --seconds 1", "", "", 1, "cannot read the save file", "unreadable"},
        {"--headless", "wait nan\n", "", 2, "input.txt:1: wait: \"nan\" is not a number"},
        {"--headless", "wait 1\nstick 0 inf 1\n", "", 2,
         "input.txt:2: stick: \"inf\" is not a number"},
        {"--headless", "walkto 1 -nan\n", "", 2, "input.txt:1: walkto: \"-nan\" is not a number"},
        {"--headless", "log \"open\n", "", 2, "input.txt:1: a quote is not closed"},
        {"--headless", "host-send VideoHandle 1\n", "", 2,
         "input.txt:1: host-send: the advert bridge has no handler \"VideoHandle\""},
        {"--headless", "dan\x1b[2Jce\n", "", 2, R"(input.txt:1: unknown command "dan\x1b[2Jce")"},
        {"--headless", std::string(150, '\x01') + "\n", "", 2, R"(input.txt:1: unknown command)"},
        {"--headless --seconds \"\"", "", "", 2, "--seconds: \"\" " + seconds},
        {"--headless --seed \"\"", "", "", 2, "--seed: \"\" " + seed},
        {"--size \"\"", "", "", 2, "--size: \"\" " + size},
        {"--headless --seed " + std::string(100000, '7'), "", "", 2, "more bytes)\" " + seed},
        {"--headless --fps " + std::string(100000, '7'), "", "", 2, "--fps"},
        {"--headless --seconds 1", "", "", 1, "is not a regular file", "fifo"},
        {"--headless", longLine, "", 2, "input.txt:1: longer than 4096 bytes"},
        {"--headless", longScript, "", 2, "input.txt: longer than 1 MB"},
        {"--headless --script /dev/zero", "", "", 2, "/dev/zero: longer than 1 MB"},
    };
    for (const Case& c : cases) {
        const std::string args =
            c.script.empty() ? c.args : c.args + " --script " + Script(c.script);
        GameRun r = RunGame(dir / c.save, args, c.env);
        // Two rows carry 100000 digits, so only the start of the arguments is printed on a
        // failure.
        EXPECT_EQ(r.code, c.code) << args.substr(0, 80);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << args.substr(0, 80) << "\n" << r.err;
        EXPECT_EQ(r.err.find("[info]"), std::string::npos) << "refused before play: " << args;
        // Holds for the 100000-digit values too, so a message must shorten the value it quotes.
        EXPECT_LT(r.err.size(), 400u) << "one line, whatever the value: " << args.substr(0, 80);
    }
    // Refusing a save must leave it in place, not replace it with a fresh one.
    EXPECT_TRUE(fs::is_directory(dir / "unreadable" / "prefs.json"));
}

TEST_F(RunnerTest, HelpAndVersion) {
    EXPECT_EQ(Run("--version").code, 0);
    const std::string help = Run("--help").out;
    // The newline and two spaces tie the match to an entry in the command list, not to a mention
    // within a sentence.
    for (const char* line : {"--headless", "\n  wait SECONDS ", "\n  walkto-sign X Z SIDE"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

TEST_F(RunnerTest, HeadlessRunDumpsOnlyJsonOnStdout) {
    // Half a second at 30 frames per second is 15 whole frames, so the clock can end on the limit
    // without overshooting.
    GameRun r = Run("--headless --seconds 0.5 --fps 30 --seed 7 --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    // The parser throws on text before or after the JSON, so a log line straying onto stdout fails
    // the test.
    auto state = nlohmann::json::parse(r.out);
    EXPECT_DOUBLE_EQ(state["time"].get<double>(), 0.5);
    EXPECT_NE(r.err.find("seed 7"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir / "save"));
}

TEST_F(RunnerTest, ScriptRunsToItsEndAndReportsItsFailures) {
    // A byte-order mark as an editor may write one; a log line's control bytes shown escaped.
    GameRun ok = Run("--headless --dump-state --script " +
                     Script("\xEF\xBB\xBF# warm up\nwait 0.25\nlog hello there\x1b[2J\n"));
    ASSERT_EQ(ok.code, 0) << ok.err;
    // A little slack, as a wait need not end exactly on a frame.
    EXPECT_NEAR(nlohmann::json::parse(ok.out)["time"].get<double>(), 0.25, 0.02);
    EXPECT_NE(ok.err.find("script: hello there\\x1b[2J\n"), std::string::npos) << ok.err;

    struct Case {
        std::string script, args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\ndance\n", "", 2, "input.txt:2: unknown command \"dance\""},
        {"wait soon\n", "", 2, "input.txt:1: wait: \"soon\" is not a number"},
        {"log a\nwait 5\n", "--seconds 1", 3, "input.txt:2: script cut short by --seconds"},
        {"stick 0 1\n", "", 2, "input.txt:1: stick: needs X Y SECONDS"},
        {"key q 1\n", "", 2, "input.txt:1: key: needs w|a|s|d|up|down|left|right SECONDS"},
        {"stick 0 1 0.2\nclick Nope/Button\n", "", 3,
         "input.txt:2: no active object at 'Nope/Button'"},
        {"tap Nope/Button\n", "", 3, "input.txt:1: no active element at 'Nope/Button'"},
    };
    for (const Case& c : cases) {
        GameRun r = Run("--headless --dump-state " + c.args + " --script " + Script(c.script));
        EXPECT_EQ(r.code, c.code) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        if (c.code == 3) {
            test_log::ExpectError(c.message);  // a failed command is logged as an error
            EXPECT_TRUE(nlohmann::json::accept(r.out)) << r.out;  // dumped after a failure too
        }
    }
}

TEST_F(RunnerTest, AnEmptySaveFolderIsRefusedNotTakenForThePlayersOwn) {
    // Uses the runner that adds no save folder, so the empty name is the only one the game is
    // given.
    const GameRun r =
        RunGameWithoutSaveDir(dir / "err.txt", "--headless --seconds 1 --save-dir \"\"");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--save-dir: the folder's name is empty"), std::string::npos) << r.err;
}

TEST_F(RunnerTest, ALongScriptPathGivesWayToTheLineAndTheMessage) {
    // Two folders, because a single name of 300 characters would exceed the usual limit of 255
    // bytes.
    const fs::path deep = dir / std::string(150, 'p') / std::string(150, 'q');
    fs::create_directories(deep);
    std::ofstream(deep / "input.txt") << "wait 1\ndance\n";
    const GameRun r = Run("--headless --script " + (deep / "input.txt").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("qqq/input.txt:2: unknown command \"dance\""), std::string::npos) << r.err;
    // The folder names alone take 300 characters, so staying under 220 proves the path was cut,
    // and the match above shows that its end was kept.
    EXPECT_LT(r.err.size(), 220u) << r.err;
    // A message of escaped bytes fills the line by itself: the file's name still stands.
    std::ofstream(deep / "input.txt") << "dance" << std::string(150, '\x01') << "\n";
    // Each control byte is written as four characters, so the command grows to 5 + 150 * 4 = 605,
    // far more than the line may hold.
    const GameRun escaped = Run("--headless --script " + (deep / "input.txt").string());
    const std::size_t at = escaped.err.find("/input.txt:1: unknown command");
    ASSERT_NE(at, std::string::npos) << escaped.err;
    const std::size_t start = escaped.err.rfind("...", at);
    ASSERT_NE(start, std::string::npos) << escaped.err;
    // Counts from the dots that mark the cut path to the end of the line, leaving out any log
    // prefix. Without a newline, find gives npos and the check fails as well.
    EXPECT_LE(escaped.err.find('\n', at) - start, 200u) << escaped.err;
}

}  // namespace
