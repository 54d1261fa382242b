// The common start of the content tests: a quiet log, the real assets folder, a freshly read
// configuration and every template and scene registered; the configuration is dropped after
// each test so that the next one reads it again.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/game_config_asset.h"
#include "core/game_config.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
        content::RegisterContent();
        asset = LoadGameConfigAsset();
    }

    // The configuration as the asset authors it.
    std::unique_ptr<GameConfig> asset;
};

// The same with a world and a save store in a temporary folder, for tests that load scenes.
class SceneFixture : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        engine::Prefs::Open(dir);
    }
    void TearDown() override {
        world.Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        ContentFixture::TearDown();
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("isleheist-scene-" + std::to_string(::getpid()));
    engine::World world;
};
