// The common ground of the game's tests: a fresh world with its own events, sound and pool (as
// content puts them in), a save store in a temporary folder and a configuration built from
// `authored` (a test that changes `authored` after SetUp reads it again with ReloadConfig).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "core/test_services.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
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
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Prefs::Open(saveDir);
        PutTestServices(world, authored);
        AddCoreManagers(world);
    }

    void TearDown() override {
        world.Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(saveDir);
    }

    GameConfig& Vars() { return GameConfigOf(world); }
    // The configuration read again from `authored`, as a new process would.
    void ReloadConfig() { PutTestServices(world, authored); }
    GameEvents& Events() { return *GameService<GameEvents>(world); }

    GameConfig authored;
    std::filesystem::path saveDir;
    engine::World world;
    // What a test listens to in place of the HUD, for as long as the test runs.
    std::vector<Connection> listening;
};
