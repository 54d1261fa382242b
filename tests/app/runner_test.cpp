// The executable from outside: options, exit codes, scripts and the state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_run.h"
#include "support/log_watch.h"

namespace fs = std::filesystem;

namespace {

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("runner_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    GameRun Run(const std::string& args) { return RunGame(dir / "save", args); }
    std::string Script(const std::string& text) {
        fs::path file = dir / "input.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    fs::path dir;
};

TEST_F(RunnerTest, BadOptionsExitWithTwoAndAMessage) {
    for (const char* args : {"--bogus", "--fps 0", "--fps x", "--size 12", "--lang fr",
                             "--script /no/such/file --headless"}) {
        GameRun r = Run(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    EXPECT_EQ(Run("--version").code, 0);
    EXPECT_NE(Run("--help").out.find("--headless"), std::string::npos);
}

TEST_F(RunnerTest, HeadlessRunDumpsOnlyJsonOnStdout) {
    GameRun r = Run("--headless --seconds 0.5 --fps 30 --seed 7 --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    auto state = nlohmann::json::parse(r.out);
    EXPECT_DOUBLE_EQ(state["time"].get<double>(), 0.5);
    EXPECT_NE(r.err.find("seed 7"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir / "save"));
}

TEST_F(RunnerTest, ScriptRunsToItsEndAndReportsItsFailures) {
    GameRun ok = Run("--headless --dump-state --script " +
                     Script("# warm up\nwait 0.25\nlog hello there\n"));
    ASSERT_EQ(ok.code, 0) << ok.err;
    EXPECT_NEAR(nlohmann::json::parse(ok.out)["time"].get<double>(), 0.25, 0.02);
    EXPECT_NE(ok.err.find("script: hello there"), std::string::npos);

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
        {"stick 0 1 0.2\nclick Nope/Button\n", "", 3,
         "input.txt:2: no active object at 'Nope/Button'"},
    };
    for (const Case& c : cases) {
        GameRun r = Run("--headless --dump-state " + c.args + " --script " + Script(c.script));
        EXPECT_EQ(r.code, c.code) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        if (c.code == 3) {
            test_log::ExpectError(c.message);  // a failed command is logged as an error
            EXPECT_NO_THROW(nlohmann::json::parse(r.out));  // dumped after a failure too
        }
    }
}

}  // namespace
