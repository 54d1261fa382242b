// What content would put into a test's world: the configuration (a copy of what the test
// authored), the events, and the managers below the interface that the game's objects use (the
// sound and the object pool). Free of the test framework, for the fuzz targets too.
#pragma once

#include <memory>

#include "core/add_game_service.h"
#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_store.h"
#include "core/scene_item_manager.h"

// A scene builder adds these as content does; a loaded scene replaces the ones the world had.
inline void AddCoreManagers(engine::World& world) {
    AddGameService<AudioManager>(world, "AudioManager");
    AddGameService<SceneItemManager>(world, "SceneItemManager");
}

// The world's configuration becomes `authored` (read again, as a new process would), it has the
// save store, and its
// random source starts again from seed 1, so a test draws the numbers of a fresh process whether
// it runs alone or after others in one executable; a world that has events keeps them.
inline void PutTestServices(engine::World& world, const GameConfig& authored) {
    if (GameConfig* vars = FindGameService<GameConfig>(world))
        *vars = authored;
    else
        OwnGameService(world, std::make_unique<GameConfig>(authored));
    if (!FindGameService<GameEvents>(world)) OwnGameService(world, std::make_unique<GameEvents>());
    if (!FindGameService<GameStore>(world)) OwnGameService(world, std::make_unique<GameStore>());
    engine::Random* random = FindGameService<engine::Random>(world);
    if (!random) random = &OwnGameService(world, std::make_unique<engine::Random>());
    random->Seed(1);
}
