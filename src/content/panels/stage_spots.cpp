/*
 * Places a pair of marker objects in the world, one where the robber stands and one posed as the
 * camera looking at him.
 */
#include "content/panels/stage_spots.h"

#include <string>

#include "engine/scene/world.h"

namespace content::panels {

StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at,
                         const StageView& view) {
    engine::World& world = near.world();
    engine::GameObject* player = world.CreateObject(std::string(name) + "PlayerDingWei");
    player->transform().SetPosition(at);
    engine::GameObject* camera = world.CreateObject(std::string(name) + "CameraDingWei");
    const engine::Vector3 look = at + engine::Vector3{0, view.lookHeight, 0};
    // Steps back from the look point against the view. For the dress stage, {0, -0.2, 1} at
    // distance 6 puts the camera near (-5, 1.38, -3.38).
    camera->transform().SetPosition(look - view.forward.Normalized() * view.distance);
    camera->transform().LookAt(look);
    return {player, camera};
}

}  // namespace content::panels
