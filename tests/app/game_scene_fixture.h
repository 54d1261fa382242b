// The real game scene in this process, in a save folder of its own, for tests that step it frame
// by frame: the app's registrations, the content, a fresh configuration and event table.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/registrations.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "core/event_center.h"
#include "core/manger_vars.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

class GameSceneFixture : public ::testing::Test {
protected:
    GameSceneFixture(std::uint64_t seed, const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))),
          seed_(seed) {}

    static void SetUpTestSuite() { app::RegisterAll(); }
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
        EventCenter::Clear();
        MangerVars::Unload();
        content::RegisterContent();
        std::filesystem::remove_all(dir);
        engine::Prefs::Open(dir);
        engine::Random::Seed(seed_);
        world = std::make_unique<engine::World>();
        world->LoadScene(content::kGameScene);
    }
    void TearDown() override {
        world->Shutdown();
        world.reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        MangerVars::Unload();
        EventCenter::Clear();
    }

    const std::filesystem::path dir;
    std::unique_ptr<engine::World> world;

private:
    std::uint64_t seed_;
};
