// Saves at the top of every range: each number of the progress record at the largest 32-bit
// value. The game plays on them without overflowing anywhere (the sanitizer build turns any
// overflow into a failed run), and a level-up at a very high level stays a short shower.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace {

class ExtremeSaveTest : public GameDirTest {
protected:
    void WriteArchive(const std::string& record) {
        std::filesystem::create_directories(dir / "save");
        std::ofstream(dir / "save" / "prefs.json") << nlohmann::json{{"archiveSign", record}};
    }
};

// Coins, diamonds, experience, level, three tools owned, their levels, speed, power, car key
// and pistol owned, their levels, furniture carried.
std::string EveryFieldAtItsTop() {
    const std::string top = "2147483647";
    std::string record;
    for (const char* field : {"N", "N", "N", "N", "True", "True", "True", "N", "N", "N", "N", "N",
                              "True", "True", "N", "N", "N"})
        record += (record.empty() ? "" : "_") + (field[0] == 'N' ? top : std::string(field));
    return record;
}

TEST_F(ExtremeSaveTest, EveryFieldAtTheTopOfItsRangePlaysOn) {
    WriteArchive(EveryFieldAtItsTop());
    const GameRun scripted = RunGameScript(
        dir / "save", "wait 1\ncoins 100\ncoins -5\nopen-panel tool\nwait 0.5\nback\nwait 0.5\n");
    ASSERT_EQ(scripted.code, 0) << scripted.err;
    EXPECT_EQ(scripted.state["coins"], 2147483647 - 5) << "a gain at the top adds nothing";
    for (const auto& row : scripted.state["toolPanel"]["rows"])
        EXPECT_EQ(row["cost"], 2147483647) << row;
    const GameRun played =
        RunGame(dir / "save", "--headless --autoplay --play-on --seconds 60 --seed 3 --dump-state");
    ASSERT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(played.state["lv"], 2147483647);
}

TEST_F(ExtremeSaveTest, ALevelUpAtAHundredMillionThrowsAHundredPickups) {
    // One experience point short of the next level.
    WriteArchive("1000_0_1100000009_100000000_False_False_False_1_1_1_1_1_False_False_1_1_0");
    const GameRun run = RunGameScript(dir / "save", "level-up got\nwait 5.8\ncoins 30\nwait 0.3\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["lv"], 100000001);
    EXPECT_EQ(run.state["coinsLying"], 100);
}

}  // namespace
