// The robber's hierarchy: "Root" (the body), the skin (head, mask, bag), "ForwardIsIsland" (the
// sea probe's start, just ahead), "Canvas" (the guide arrow, hidden) and the bat in hand (hidden).
#include "content/player/player_object.h"

#include <memory>

#include "content/player/player_markers.h"
#include "content/player/player_meshes.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"

namespace content {
namespace {

using engine::Vector3;
namespace meshes = player_meshes;

constexpr float kCapsuleHeight = 1.8f;
constexpr float kCapsuleRadius = 0.4f;
// Far enough ahead that the player halts before the capsule leaves the ground.
constexpr Vector3 kProbeOffset{0, 1, 0.6f};
// Shorter than the 0.3 s between swings, so every swing the bat starts is played.
constexpr float kSwingLength = 0.27f;

engine::GameObject* AddModel(engine::GameObject& parent, const char* name,
                             const engine::MeshHandle& mesh, Vector3 at) {
    engine::GameObject* part = parent.world().CreateObject(name, &parent.transform());
    part->transform().SetLocalPosition(at);
    part->AddComponent<engine::MeshRenderer>(mesh);
    return part;
}

// The bat's swing on a layer of its own, so the legs go on walking; the hit lands a third in.
engine::AnimatorLayer SwingLayer() {
    using engine::ConditionMode;
    return {.name = "Attack Layer",
            .states = {{.name = "Empty",
                        .clip = {.name = "empty", .length = 1, .loop = true},
                        .transitions = {{.to = "Attack",
                                         .conditions = {{.parameter = "Attack",
                                                         .mode = ConditionMode::True}}}}},
                       {.name = "Attack",
                        .clip = {.name = "swing",
                                 .length = kSwingLength,
                                 .events = {{.time = kSwingLength / 3, .function = "AttackEvent"}}},
                        .transitions = {{.to = "Empty", .hasExitTime = true, .exitTime = 1}}}}};
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    using engine::AnimatorParameterType;
    using engine::ConditionMode;
    static const auto controller =
        std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
            .parameters = {{.name = "Idle", .type = AnimatorParameterType::Bool, .defaultValue = 1},
                           {.name = "AnimateEvent", .type = AnimatorParameterType::Int},
                           {.name = "Attack", .type = AnimatorParameterType::Trigger}},
            .layers = {{.states =
                            {
                                {.name = "Idle",
                                 .clip = {.name = "idle", .length = 1.2f, .loop = true},
                                 .transitions = {{.to = "Run",
                                                  .conditions = {{.parameter = "Idle",
                                                                  .mode = ConditionMode::False}},
                                                  .duration = 0.1f}}},
                                {.name = "Run",
                                 .clip = {.name = "run", .length = 0.6f, .loop = true},
                                 .transitions = {{.to = "Idle",
                                                  .conditions = {{.parameter = "Idle",
                                                                  .mode = ConditionMode::True}},
                                                  .duration = 0.1f}}},
                            }},
                       SwingLayer()}});
    return controller;
}

engine::GameObject* AddSkin(engine::GameObject& player) {
    engine::GameObject* skin = player.world().CreateObject("Skin_Robber", &player.transform());
    AddModel(*skin, "Head", meshes::Get().head, {0, 1.6f, 0});
    AddModel(*skin, "Mask", meshes::Get().mask, {0, 1.62f, 0.2f});
    AddModel(*skin, "Bag", meshes::Get().bag, {0, 1.1f, -0.4f});
    return skin;
}

engine::GameObject* AddArrowCanvas(engine::GameObject& player) {
    engine::World& world = player.world();
    engine::GameObject* canvas = world.CreateObject("Canvas", &player.transform());
    canvas->transform().SetLocalPosition({0, 0.1f, 0});
    engine::GameObject* arrow = AddModel(*canvas, "DirLook", meshes::Get().arrow, {0, 0, 0});
    canvas->SetActive(false);
    return arrow;
}

}  // namespace

PlayerParts BuildPlayerObject(engine::World& world) {
    engine::GameObject* player = world.CreateObject("Player");
    player->SetTag("Player");
    player->AddComponent<engine::CharacterController>(kCapsuleRadius, kCapsuleHeight,
                                                      Vector3{0, kCapsuleHeight / 2, 0});
    auto* animator = player->AddComponent<engine::Animator>(Controller());

    AddModel(*player, "Root", meshes::Get().body, {0, 0.8f, 0});
    engine::GameObject* skin = AddSkin(*player);
    world.CreateObject("ForwardIsIsland", &player->transform())
        ->transform()
        .SetLocalPosition(kProbeOffset);
    engine::GameObject* arrow = AddArrowCanvas(*player);
    engine::GameObject* bat =
        AddModel(*player, "handsEquirement", meshes::Get().bat, {0.4f, 1, 0.2f});
    bat->transform().SetLocalEulerAngles({60, 0, 0});
    bat->SetActive(false);

    auto* ctrl = player->AddComponent<PlayerCtrl>();
    ctrl->m_Animator = animator;
    ctrl->nowSkin = skin;
    engine::GameObject* yinDao = BuildMarker(world, "YinDao", *player);
    auto* events = player->AddComponent<PlayerEvent>();
    events->playerDirLook = arrow;
    events->yinDao = yinDao;
    events->handsEquirement = bat;
    return {player, yinDao};
}

}  // namespace content
