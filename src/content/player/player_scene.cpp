// The player's part of the game scene: the robber, the follow camera, the game manager's guide
// marker (aimed at the first expansion sign); the player walks by the HUD's on-screen stick.
#include "content/player/player_content.h"
#include "content/player/player_markers.h"
#include "content/player/player_object.h"
#include "engine/render/camera.h"
#include "game/game_manager.h"
#include "player/follow_camera.h"
#include "player/guide_marker.h"
#include "player/player_ctrl.h"
#include "player/view_clearing.h"

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

// The camera looks down steeply from behind and high enough to show the tile around the player,
// a little to his right: the robber stands left of the middle, so what lies ahead and to the
// right stays clear of the HUD's button column.
constexpr Vector3 kCameraStart{1.5f, 15, -11};

void BuildCamera(engine::World& world, engine::GameObject& player) {
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(kCameraStart);
    cam->AddComponent<engine::Camera>();
    auto* follow = cam->AddComponent<FollowCamera>();
    follow->followTarget = &player;
    follow->followStep = 0.6f;
    follow->slerpRotate = {52, 0, 0};
    cam->AddComponent<ViewClearing>();
}

GameManager* ManagerOf(const engine::Scene& scene) {
    for (engine::Transform* root : scene.Roots()) {
        if (auto* manager = root->gameObject().GetComponent<GameManager>()) return manager;
    }
    return nullptr;
}

// The first sign the plan offers, still hidden while the scene is built.
engine::GameObject* FirstExpansion(const engine::Scene& scene) {
    for (engine::Transform* root : scene.Roots()) {
        if (root->gameObject().Name() != "Map") continue;
        if (engine::Transform* sign = root->Find("Islands_1/Down")) return &sign->gameObject();
    }
    return nullptr;
}

}  // namespace

void BuildPlayer(engine::Scene& scene, engine::Joystick* joystick) {
    engine::World& world = scene.world();
    PlayerParts parts = BuildPlayerObject(world);
    BuildCamera(world, *parts.player);
    parts.player->GetComponent<PlayerCtrl>()->joystick = joystick;
    engine::GameObject* guideMarker = BuildMarker(world, "DingWei", *parts.player);
    // The HUD shows this marker to lead a new player to the first expansion; without a target
    // it would hide again at once.
    guideMarker->GetComponent<GuideMarker>()->doMovePos = FirstExpansion(scene);
    if (GameManager* manager = ManagerOf(scene)) manager->guideMarker = guideMarker;
}

}  // namespace content
