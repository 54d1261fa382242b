// Killing the game while it saves never leaves a half-written save file: a child process saves
// after every coin change as fast as it can and is killed at a random moment; the file it leaves
// must always read back as a whole store whose records belong together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/core_fixture.h"
#include "core/record_text.h"
#include "engine/math/float_text.h"
#include "game/game_scene.h"

namespace {

class SaveKillTest : public CoreFixture {};

[[noreturn]] void SaveForever(GameManager& gm) {
    while (true) {
        gm.State().ChangeCoins(1);
        // The layout grows with the balance, so a torn write could not match the record.
        gm.vars->gameMapEditor.mapInfo =
            std::to_string(gm.State().Coins()) + "|" + std::string(4000, 'x') + "/";
        engine::Prefs::SetString("mapInfo", gm.vars->gameMapEditor.mapInfo);
        engine::Prefs::Save();
    }
}

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewStoreNeverAPart) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser has no processes to kill";
#endif
    GameManager& gm = *test_scene::Load(world);
    const auto file = saveDir / "prefs.json";
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(gm);
        for (int i = 0; i < 400 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round % 23));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json store = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(store.is_object()) << text.str().substr(0, 200);
        const std::string record = store.at("archiveSign").get<std::string>();
        const auto fields = SplitText(record, '_');
        ASSERT_EQ(fields.size(), 17u) << record;
        const auto coins = engine::ParseInt(fields[0]);
        ASSERT_TRUE(coins.has_value());
        EXPECT_GT(*coins, 100);
        EXPECT_EQ(store.at("mapInfo").get<std::string>(),
                  std::to_string(*coins) + "|" + std::string(4000, 'x') + "/");
    }
}

}  // namespace
