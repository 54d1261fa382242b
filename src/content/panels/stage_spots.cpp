#include "content/panels/stage_spots.h"

#include <string>

#include "engine/scene/world.h"

namespace content::panels {

StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at,
                         float distance, float lookHeight) {
    engine::World& world = near.world();
    engine::GameObject* player = world.CreateObject(std::string(name) + "PlayerDingWei");
    player->transform().SetPosition(at);
    engine::GameObject* camera = world.CreateObject(std::string(name) + "CameraDingWei");
    // On the side the follow camera trails him, so the robber, turned towards it, faces the
    // stage camera too.
    camera->transform().SetPosition(at + engine::Vector3{0, 0.27f * distance, -distance});
    camera->transform().LookAt(at + engine::Vector3{0, lookHeight, 0});
    return {player, camera};
}

}  // namespace content::panels
