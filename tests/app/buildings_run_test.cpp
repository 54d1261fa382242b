// The buildings as a headless run shows them: a tile bought through its sign brings its robbable
// house and its car, each idle and unlocked, and the player carries no furniture yet.
#include <gtest/gtest.h>

#include "app/game_dir_test.h"
#include "app/game_run.h"

namespace {

using BuildingsRunTest = GameDirTest;

TEST_F(BuildingsRunTest, ABoughtTileBringsItsBuildingsIntoTheStateDump) {
    const GameRun run = RunGameScript(dir / "save",
                                      "wait 0.3\n"
                                      "walkto-sign 0 0 Down 20\n"
                                      "wait 1\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& buildings = run.state["buildings"];
    ASSERT_EQ(buildings.size(), 2u) << run.state.dump();
    EXPECT_EQ(buildings[0], nlohmann::json::parse(R"({"kind": "RobHouse", "tile": 2,
        "path": "Islands_2/RobHouse", "state": "idle", "lock": 0, "lockSign": null})"));
    EXPECT_EQ(buildings[1], nlohmann::json::parse(R"({"kind": "ZaiJu", "tile": 2,
        "path": "CarPark/Car", "state": "idle", "lock": 0, "trunkOpen": false, "carInit": true,
        "bodyPos": [-6, 0, -26]})"));
    EXPECT_EQ(run.state["player"]["jiaJuCount"], 0);
}

}  // namespace
