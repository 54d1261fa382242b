// The player's part of the game scene: the robber, the follow camera, the game manager's guide
// marker (aimed at the first expansion sign) and the on-screen stick at the bottom centre of
// the screen.
#include "content/player/player_content.h"
#include "content/player/player_markers.h"
#include "content/player/player_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "player/camera_floow.h"
#include "player/ding_wei.h"
#include "player/player_ctrl.h"

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

// The camera looks down steeply from behind and high enough to show the tile around the player.
constexpr Vector3 kCameraStart{0, 15, -11};
constexpr float kStickRadius = 110;

void BuildCamera(engine::World& world, engine::GameObject& player) {
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(kCameraStart);
    cam->AddComponent<engine::Camera>();
    auto* follow = cam->AddComponent<CameraFloow>();
    follow->fllowTarget = &player;
    follow->fllowTime = 0.6f;
    follow->slerpRotate = {52, 0, 0};
}

engine::GameObject* AddImage(engine::GameObject& parent, const char* name, Vector2 size,
                             engine::Color color, const char* sprite) {
    engine::GameObject* object = parent.world().CreateObject(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return object;
}

engine::Joystick* BuildJoystick(engine::World& world) {
    engine::GameObject* canvasObject = world.CreateObject("JoystickCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* area = world.CreateObject("Joystick", &canvasObject->transform());
    auto* rect = area->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({720, 520});
    // A transparent drag area that still catches the finger.
    area->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    engine::GameObject* background =
        AddImage(*area, "BackGround", {260, 260}, engine::Color(1, 1, 1, 0.35f), "ring");
    AddImage(*background, "Knob", {110, 110}, engine::Color(1, 1, 1, 0.8f), "circle");
    auto* stick = area->AddComponent<engine::Joystick>();
    stick->SetRadius(kStickRadius);
    return stick;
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

void BuildPlayer(engine::Scene& scene) {
    engine::World& world = scene.world();
    PlayerParts parts = BuildPlayerObject(world);
    BuildCamera(world, *parts.player);
    parts.player->GetComponent<PlayerCtrl>()->joystick = BuildJoystick(world);
    engine::GameObject* dingWei = BuildMarker(world, "DingWei", *parts.player);
    // The HUD shows this marker to lead a new player to the first expansion; without a target
    // it would hide again at once.
    dingWei->GetComponent<DingWei>()->doMovePos = FirstExpansion(scene);
    if (GameManager* manager = ManagerOf(scene)) manager->dingWei = dingWei;
}

}  // namespace content
