// Guide markers stand apart from the player in the scene, so their flights are in world space.
// Each hangs under a holder 4.5 units below the ground: the marker bobs to local y 5, which is
// half a unit above a target on the ground, near enough for the arrival checks.
#include "content/player/player_markers.h"

#include <string>

#include "content/player/player_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "player/guide_marker.h"

namespace content {
namespace {

constexpr float kHolderDepth = 4.5f;

}  // namespace

engine::GameObject* BuildMarker(engine::World& world, const char* name,
                                engine::GameObject& player) {
    engine::GameObject* holder = world.CreateObject(std::string(name) + "Holder");
    holder->transform().SetPosition({0, -kHolderDepth, 0});
    engine::GameObject* marker = world.CreateObject(name, &holder->transform());
    engine::GameObject* look = world.CreateObject("Cone", &marker->transform());
    look->transform().SetLocalPosition({0, 1.5f, 0});
    look->transform().SetLocalEulerAngles({180, 0, 0});
    look->AddComponent<engine::MeshRenderer>(player_meshes::Get().marker);
    marker->AddComponent<engine::SphereCollider>(engine::Vector3{0, 1, 0}, 1.0f)->SetTrigger(true);
    marker->AddComponent<GuideMarker>()->player = &player;
    marker->SetActive(false);
    return marker;
}

}  // namespace content
