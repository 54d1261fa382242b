// A small game scene for tests: the map root "Map" with its sea and the starting tile
// "Islands_1" (type 2), then the game manager, as the real scene orders them; and tile templates
// "TestTile0".."TestTile5" and "TestTileGarage" (type 8) with the four hidden signs.
#pragma once

#include <string>

#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "world/is_land_ctrl.h"
#include "world/map_init.h"

namespace test_scene {

inline void BuildTile(engine::GameObject& root, int islandType) {
    root.AddComponent<IsLandCtrl>()->islandType = islandType;
    root.world().CreateObject("IsLands_01", &root.transform());
    for (std::string_view side : MapInit::kSignNames) {
        root.world().CreateObject(std::string(side), &root.transform())->SetActive(false);
    }
}

inline void RegisterTiles() {
    for (int type = 0; type < 6; ++type) {
        engine::World::RegisterTemplate(
            "TestTile" + std::to_string(type),
            [type](engine::GameObject& root) { BuildTile(root, type); });
    }
    engine::World::RegisterTemplate("TestTileGarage",
                                    [](engine::GameObject& root) { BuildTile(root, 8); });
}

inline void RegisterScene() {
    RegisterTiles();
    engine::World::RegisterScene("TestGameScene", [](engine::Scene& scene) {
        engine::World& world = scene.world();
        engine::GameObject* map = world.CreateObject("Map");
        auto* mapInit = map->AddComponent<MapInit>();
        world.CreateObject("Sea", &map->transform());
        BuildTile(*world.CreateObject("Islands_1", &map->transform()), 2);
        world.CreateObject("GameManager")->AddComponent<GameManager>()->mapInit = mapInit;
    });
}

// Loads the scene; the game manager has woken and read the archive when this returns.
inline GameManager* Load(engine::World& world) {
    RegisterScene();
    world.LoadScene("TestGameScene");
    return GameManager::ExistingInstance();
}

inline engine::Transform& MapRoot() {
    return engine::GameObject::Find("Map")->transform();
}

}  // namespace test_scene
