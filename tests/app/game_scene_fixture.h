// The real game scene in this test process, with a save folder of its own and a fixed random
// seed, for tests that drive the game frame by frame.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/game_services_content.h"
#include "content/scene_main.h"
#include "core/game_config.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
        content::RegisterContent();
        std::filesystem::remove_all(dir);
        engine::Prefs::Open(dir);
        world = std::make_unique<engine::World>();
        content::PutWorldServices(*world, 7);
        world->LoadScene(content::kGameScene);
    }
    // The game again from a copy of `prefs`, a save file such as the bot's recorded ones.
    void RestartFrom(const std::filesystem::path& prefs, bool chinese = false) {
        world->Shutdown();
        world.reset();
        engine::Prefs::Close();
        std::filesystem::copy_file(prefs, dir / "prefs.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Prefs::Open(dir);
        world = std::make_unique<engine::World>();
        // The language is chosen before the scene is built, as --lang does.
        content::PutWorldServices(*world);
        GameConfigOf(*world).isChinese = chinese;
        world->LoadScene(content::kGameScene);
    }
    void TearDown() override {
        world->Shutdown();
        world.reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("game_scene_" + std::to_string(::getpid()));
    std::unique_ptr<engine::World> world;
};
