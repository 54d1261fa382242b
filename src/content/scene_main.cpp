// The game scene: the map root "Map" (child 0 the sea, child 1 the starting tile "Islands_1" at
// the origin), the game manager, the HUD, the player and the staged panels, then the other
// managers (game_services_content.h).
#include "content/scene_main.h"

#include "content/game_services_content.h"
#include "content/panels/panels.h"
#include "content/player/player_content.h"
#include "content/ui/hud.h"
#include "content/world/map_root.h"
#include "core/add_game_service.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "world/map_init.h"

namespace content {
namespace {

void BuildGameScene(engine::Scene& scene) {
    engine::World& world = scene.world();
    PutWorldServices(world);
    // The map comes first: its starting tile must start before the tiles the game manager
    // restores while it wakes, so that the tiles register in the order they were bought.
    MapInit* mapInit = BuildMap(world);
    auto* manager = AddGameService<GameManager>(world, "GameManager");
    manager->mapInit = mapInit;
    HudParts hud = BuildHud(world);
    BuildPlayer(scene, hud.joystick);
    // Found first: the panels add roots of their own (the overview camera), which would move
    // the list of roots under a loop over it.
    engine::GameObject* player = nullptr;
    for (engine::Transform* root : scene.Roots()) {
        if (root->gameObject().Name() == "Player") player = &root->gameObject();
    }
    if (player) panels::BuildPanels(*hud.hud, *player);
    AddGameSceneManagers(world);
}

}  // namespace

void RegisterMainScene() {
    engine::World::RegisterScene(kGameScene, BuildGameScene);
}

}  // namespace content
