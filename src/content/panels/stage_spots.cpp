#include "content/panels/stage_spots.h"

#include <string>

#include "engine/scene/world.h"

namespace content::panels {

namespace {

// On the side the follow camera trails him, so the robber, turned towards it, faces the stage
// camera too.
constexpr engine::Vector3 kCameraOffset{0, 2, -7.5f};
// Below his feet: looking there puts the robber above the middle of the screen.
constexpr engine::Vector3 kLookOffset{0, -1.2f, 0};

}  // namespace

StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at) {
    engine::World& world = near.world();
    engine::GameObject* player = world.CreateObject(std::string(name) + "PlayerDingWei");
    player->transform().SetPosition(at);
    engine::GameObject* camera = world.CreateObject(std::string(name) + "CameraDingWei");
    camera->transform().SetPosition(at + kCameraOffset);
    camera->transform().LookAt(at + kLookOffset);
    return {player, camera};
}

}  // namespace content::panels
