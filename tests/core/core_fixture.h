// The common ground of the game's tests: a fresh world with its own events, sound and pool (as
// content puts them in), a save store in a temporary folder and a configuration asset built from
// `authored` (tests change it before the first use of the asset).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/add_game_service.h"
#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/scene_item_manager.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

// The managers content places in every game scene that the game's objects below the interface
// use: the sound and the object pool. A test's scene builder adds them as content does.
inline void AddCoreManagers(engine::World& world) {
    AddGameService<AudioManager>(world, "AudioManager");
    AddGameService<SceneItemManager>(world, "SceneItemManager");
}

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
        GameConfig::Unload();
        GameConfig::SetSource([this] { return std::make_unique<GameConfig>(authored); });
        engine::Prefs::Open(saveDir);
        // A test that starts again (TearDown, SetUp) keeps its world's events.
        if (!FindGameService<GameEvents>(world))
            OwnGameService(world, std::make_unique<GameEvents>());
        AddCoreManagers(world);
    }

    void TearDown() override {
        world.Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(saveDir);
        GameConfig::Unload();
    }

    GameConfig& Vars() { return GameConfig::Get(); }
    GameEvents& Events() { return *GameService<GameEvents>(world); }

    GameConfig authored;
    std::filesystem::path saveDir;
    engine::World world;
    // What a test listens to in place of the HUD, for as long as the test runs.
    std::vector<Connection> listening;
};
