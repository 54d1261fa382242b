// The common ground of the game's tests: a fresh world with its own events, a save store in a
// temporary folder and a configuration asset built from `authored` (tests change it before
// the first use of the asset).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/game_events.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/scene/world.h"

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        static int counter = 0;
        saveDir =
            std::filesystem::temp_directory_path() /
            ("isleheist-core-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        authored.goPoolInfos = {{PoolSceneItemType::GOType::MoneyDraw, "TestCoin"},
                                {PoolSceneItemType::GOType::MoneyBorn, "TestCoin"},
                                {PoolSceneItemType::GOType::Npc, "TestPerson"}};
        authored.gameMapEditor.tileTemplates = {"TestTile0", "TestTile1", "TestTile2",
                                                "TestTile3", "TestTile4", "TestTile5"};
        authored.gameMapEditor.garageTileTemplate = "TestTileGarage";
        authored.playerBag.crowbarLV = authored.playerBag.boxingGloveLV = 1;
        authored.playerBag.cudgelLV = authored.playerBag.carKeyLV = authored.playerBag.pistolLV = 1;
    }

    void SetUp() override {
        // The numbers a test draws are those of a fresh process, whether CTest runs it alone or
        // it runs after others in one executable (as the web build's suites run under node).
        engine::Random::Seed(1);
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameConfig::Unload();
        GameConfig::SetSource([this] { return std::make_unique<GameConfig>(authored); });
        engine::Prefs::Open(saveDir);
    }

    void TearDown() override {
        world.Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(saveDir);
        GameConfig::Unload();
    }

    GameConfig& Vars() { return GameConfig::Get(); }
    GameEvents& Events() { return GameEventsOf(world); }

    GameConfig authored;
    std::filesystem::path saveDir;
    engine::World world;
    // What a test listens to in place of the HUD, for as long as the test runs.
    std::vector<Connection> listening;
};
