// A small game scene for tests: the map root "Map" with its sea and the starting tile
// "Islands_1" (type 2), then the game manager and the services below the interface, as the real
// scene orders them; and tile templates
// "TestTile0".."TestTile5" and "TestTileGarage" (type 8) with the four hidden signs (price text
// and plate included). The same
// registration serves fixtures that build richer tiles.
#pragma once

#include <string>

#include "core/add_game_service.h"
#include "core/game_services.h"
#include "core/test_services.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/android_ads_bridge.h"
#include "game/game_manager.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace test_scene {

inline engine::GameObject& Child(engine::GameObject& parent, std::string name) {
    return *parent.world().CreateObject(std::move(name), &parent.transform());
}

// A hidden sign with its price text and plate, which the expansion plan writes.
inline void BuildSign(engine::GameObject& sign) {
    sign.SetTag("SignArea");
    engine::GameObject& canvas = Child(sign, "Canvas");
    Child(canvas, "NewIslandCost").AddComponent<engine::Text>();
    Child(canvas, "File").AddComponent<engine::Image>();
    sign.SetActive(false);
}

inline void BuildTile(engine::GameObject& root, int islandType) {
    root.AddComponent<IslandTile>()->islandType = islandType;
    Child(root, "IsLands_01");
    for (std::string_view side : MapInit::kSignNames)
        BuildSign(Child(root, std::string(side)));
}

// Builds a test tile of the given island type on `root`.
using TileBuilder = void (*)(engine::GameObject& root, int islandType);

// Tile templates "<prefix>0".."<prefix>5" (types 0 to 5) and "<prefix>Garage" (type 8).
inline void RegisterTileTemplates(const std::string& prefix, TileBuilder build) {
    for (int type = 0; type < 6; ++type) {
        engine::World::RegisterTemplate(
            prefix + std::to_string(type),
            [build, type](engine::GameObject& root) { build(root, type); });
    }
    engine::World::RegisterTemplate(prefix + "Garage",
                                    [build](engine::GameObject& root) { build(root, 8); });
}

// A scene ordered as the real one: the map root with its sea and the starting tile
// "Islands_1" (type 2), then the game manager, then the sound, the pool and the advert bridge.
inline void RegisterMapScene(std::string name, TileBuilder build) {
    engine::World::RegisterScene(std::move(name), [build](engine::Scene& scene) {
        engine::World& world = scene.world();
        engine::GameObject* map = world.CreateObject("Map");
        auto* mapInit = map->AddComponent<MapInit>();
        world.CreateObject("Sea", &map->transform());
        build(*world.CreateObject("Islands_1", &map->transform()), 2);
        AddGameService<GameManager>(world, "GameManager")->mapInit = mapInit;
        AddCoreManagers(world);
        AddGameService<AndroidAdsBridge>(world, "AndroidAdsBridge");
    });
}

inline void RegisterScene() {
    RegisterTileTemplates("TestTile", BuildTile);
    RegisterMapScene("TestGameScene", BuildTile);
}

// Loads the scene; the game manager has woken and read the archive when this returns.
inline GameManager* Load(engine::World& world) {
    RegisterScene();
    world.LoadScene("TestGameScene");
    return GameService<GameManager>(world);
}

inline engine::Transform& MapRoot() {
    return engine::GameObject::Find("Map")->transform();
}

}  // namespace test_scene
