// The whole game from outside: the player walks by the on-screen stick onto the starting tile's
// Down sign, pays for it, and the tile bought south of it survives a restart with every sign's
// price.
#include <gtest/gtest.h>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

namespace {

using BuyTilesTest = GameDirTest;

TEST_F(BuyTilesTest, WalkingOntoTheDownSignBuysTheTileSouthAndARestartKeepsIt) {
    const GameRun offered = RunGameScript(dir / "offered", "wait 0.3\n");
    ASSERT_EQ(offered.code, 0) << offered.err;
    EXPECT_EQ(offered.state["tiles"][0]["signs"],
              nlohmann::json::parse(R"({"Left": null, "Right": null, "Up": null, "Down": 100})"));

    // A new game's coins pay for the first sign exactly.
    const GameRun bought = RunGameScript(dir / "save",
                                         "wait 0.3\n"
                                         "walkto-sign 0 0 Down 20\n"
                                         "wait 1\n");
    ASSERT_EQ(bought.code, 0) << bought.err;
    const auto& tiles = bought.state["tiles"];
    ASSERT_EQ(tiles.size(), 2u) << bought.state.dump();
    EXPECT_EQ(tiles[1]["name"], "Islands_2");
    EXPECT_EQ(tiles[1]["pos"], nlohmann::json::parse("[0, 0, -20]"));
    // The Down sign is sold and the next stage offers the Right one.
    EXPECT_EQ(tiles[0]["signs"],
              nlohmann::json::parse(R"({"Left": null, "Right": 300, "Up": null, "Down": null})"));
    const auto& player = bought.state["player"]["pos"];
    EXPECT_LT(player[2].get<double>(), -6) << "the player walked south to the sign";

    const GameRun restarted = RunGameScript(dir / "save", "wait 0.5\n");
    ASSERT_EQ(restarted.code, 0) << restarted.err;
    // Restored tiles keep their template names; everything else comes back as it was.
    auto unnamed = [](nlohmann::json list) {
        for (auto& tile : list)
            tile.erase("name");
        return list;
    };
    EXPECT_EQ(unnamed(restarted.state["tiles"]), unnamed(tiles));
}

TEST_F(BuyTilesTest, AWalkThatCannotArriveFailsTheScriptWithAMessage) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"walkto 0 -60 2\n", "did not reach"},  // out at sea: the probe stops the player ashore
        {"walkto-sign 40 40 Down 1\n", "no tile at"},
        {"walkto-sign 0 0 Left 1\n", "shows no Left sign"},
        {"walkto-object Map/Nowhere 1\n", "no active object"},
    };
    for (const Case& c : cases) {
        // The failing command is the game's error line.
        test_log::ExpectError(c.message);
        const GameRun run = RunGameScript(dir / "save", std::string("wait 0.5\n") + c.line);
        EXPECT_EQ(run.code, 3) << c.line;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.line << run.err;
        EXPECT_NE(run.err.find("script.txt:2"), std::string::npos) << c.line << run.err;
    }
}

TEST_F(BuyTilesTest, WalkCommandsRejectBadWordsBeforeTheRun) {
    for (const char* line : {"walkto 1\n", "walkto a b\n", "walkto 1 2 0\n",
                             "walkto-sign 0 0 North\n", "walkto-object\n"}) {
        EXPECT_EQ(RunGameScript(dir / "save", line).code, 2) << line;
    }
}

}  // namespace
