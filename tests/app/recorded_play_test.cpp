// Play recorded from an earlier build must come out the same: the bot's whole plan from a fresh
// save for four seeds (the saved file byte for byte, and every value of the state dump), and
// three five-minute tapes, which replay to their recorded end states. A change that means to
// change how the game plays records them again with scripts/record-play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRecorded = fs::path(ISLEHEIST_TESTS_DIR) / "app" / "recorded";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every value of `recorded` equals the one at the same place in `now`; keys that `now` has and
// `recorded` has not (added since the recording) are left out. Returns where they first differ.
std::string FirstDifference(const nlohmann::json& recorded, const nlohmann::json& now,
                            const std::string& where) {
    if (recorded.is_object() && now.is_object()) {
        for (const auto& [key, value] : recorded.items()) {
            std::string at = where;
            at.append("/").append(key);
            if (!now.contains(key)) return at + " is missing";
            std::string difference = FirstDifference(value, now[key], at);
            if (!difference.empty()) return difference;
        }
        return "";
    }
    if (recorded.is_array() && now.is_array() && recorded.size() == now.size()) {
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            std::string difference =
                FirstDifference(recorded[i], now[i], where + "/" + std::to_string(i));
            if (!difference.empty()) return difference;
        }
        return "";
    }
    if (recorded == now) return "";
    return where + ": recorded " + recorded.dump() + ", now " + now.dump();
}

nlohmann::json RecordedDump(const std::string& name) {
    return nlohmann::json::parse(ReadFile(kRecorded / (name + ".dump.json")));
}

class RecordedPlay : public GameDirTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecordedPlay, TheBotsWholePlanSavesAndDumpsAsRecorded) {
    const std::string name = "autoplay-seed" + std::to_string(GetParam());
    const GameRun run = RunGame(dir / "save", "--headless --autoplay --seconds 5400 --seed " +
                                                  std::to_string(GetParam()) + " --dump-state");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / "save" / "prefs.json"), ReadFile(kRecorded / (name + ".prefs.json")));
    EXPECT_EQ(FirstDifference(RecordedDump(name), run.state, ""), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedPlay, ::testing::Values(1, 3, 5, 7));

class RecordedTape : public GameDirTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecordedTape, ReplaysToTheRecordedEndState) {
    const std::string name = "autoplay-" + std::to_string(GetParam()) + ".tape";
    const GameRun run =
        RunGame(dir / "save", "--replay " + (kRecorded / name).string() + " --dump-state");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(FirstDifference(RecordedDump(name), run.state, ""), "");
}

// Two tapes were taped headless, the third (6) in a window, with real frame times.
INSTANTIATE_TEST_SUITE_P(Tapes, RecordedTape, ::testing::Values(2, 4, 6));

}  // namespace
