// The robber's hierarchy: "Root" (the body with its limbs and the bat in hand, hidden), the skin
// (head, mask, bag), "ForwardIsIsland" (the sea probe's start, just ahead) and "Canvas" (the
// guide arrow, hidden).
#include "content/player/player_object.h"

#include "content/player/player_markers.h"
#include "content/player/player_meshes.h"
#include "content/player/player_poses.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/new_player_guide.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"
#include "player/sign_countdown.h"

namespace content {
namespace {

using engine::Vector3;
namespace meshes = player_meshes;

constexpr float kCapsuleHeight = 1.8f;
// Far enough ahead that the player halts before the capsule leaves the ground.
constexpr Vector3 kProbeOffset{0, 1, 0.6f};

// The torso at the hips with the legs and arms hanging from it; the bat (hidden until found)
// in the right hand, pointing ahead.
engine::GameObject* AddBody(engine::GameObject& player) {
    const meshes::Meshes& m = meshes::Get();
    engine::GameObject* root = meshes::AddModel(player, "Root", m.body, {0, 0.8f, 0});
    meshes::AddModel(*root, "LegL", m.robberLeg, {-0.15f, 0, 0});
    meshes::AddModel(*root, "LegR", m.robberLeg, {0.15f, 0, 0});
    meshes::AddModel(*root, "ArmL", m.robberArm, {-0.43f, 0.58f, 0});
    engine::GameObject* arm = meshes::AddModel(*root, "ArmR", m.robberArm, {0.43f, 0.58f, 0});
    engine::GameObject* bat = meshes::AddModel(*arm, "handsEquirement", m.bat, {0, -0.5f, 0.3f});
    bat->transform().SetLocalEulerAngles({75, 0, 0});
    bat->SetActive(false);
    return bat;
}

engine::GameObject* AddSkin(engine::GameObject& player) {
    engine::GameObject* skin = player.world().CreateObject("Skin_Robber", &player.transform());
    meshes::AddModel(*skin, "Head", meshes::Get().head, {0, 1.6f, 0});
    meshes::AddModel(*skin, "Mask", meshes::Get().mask, {0, 1.62f, 0.2f});
    meshes::AddModel(*skin, "Bag", meshes::Get().bag, {0, 1.1f, -0.4f});
    return skin;
}

engine::GameObject* AddArrowCanvas(engine::GameObject& player) {
    engine::World& world = player.world();
    engine::GameObject* canvas = world.CreateObject("Canvas", &player.transform());
    canvas->transform().SetLocalPosition({0, 0.1f, 0});
    engine::GameObject* arrow =
        meshes::AddModel(*canvas, "DirLook", meshes::Get().arrow, {0, 0, 0});
    canvas->SetActive(false);
    return arrow;
}

// The price that counts down beside the robber while he pays at a sign: the sign's own plate
// and number, a size smaller. Hidden until he steps onto a sign.
void AddSignCountdown(engine::GameObject& player) {
    engine::World& world = player.world();
    engine::GameObject* canvas = world.CreateObject("PriceCountdown", &player.transform());
    auto* ui = canvas->AddComponent<engine::Canvas>();
    ui->SetRenderMode(engine::RenderMode::WorldSpace);
    ui->SetReferenceResolution({240, 120});
    ui->SetWorldSize({1.5f, 0.75f});
    auto* plate = world.CreateObject("Plate", &canvas->transform())->AddComponent<engine::Image>();
    plate->SetSprite("pill");
    plate->SetColor(engine::Color::Bytes(240, 160, 40, 230));
    auto* number = world.CreateObject("Number", &canvas->transform())->AddComponent<engine::Text>();
    number->SetFontSize(72);
    number->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* countdown = player.AddComponent<SignCountdown>();
    countdown->canvas = canvas;
    countdown->number = number;
    canvas->SetActive(false);
}

}  // namespace

PlayerParts BuildPlayerObject(engine::World& world) {
    engine::GameObject* player = world.CreateObject("Player");
    player->SetTag("Player");
    player->AddComponent<engine::CharacterController>(kRobberRadius, kCapsuleHeight,
                                                      Vector3{0, kCapsuleHeight / 2, 0});
    auto* animator = player->AddComponent<engine::Animator>(player_poses::Robber());

    engine::GameObject* bat = AddBody(*player);
    engine::GameObject* skin = AddSkin(*player);
    world.CreateObject("ForwardIsIsland", &player->transform())
        ->transform()
        .SetLocalPosition(kProbeOffset);
    engine::GameObject* arrow = AddArrowCanvas(*player);

    auto* ctrl = player->AddComponent<PlayerCtrl>();
    ctrl->m_Animator = animator;
    ctrl->nowSkin = skin;
    engine::GameObject* guideMarker = BuildMarker(world, "YinDao", *player);
    AddSignCountdown(*player);
    auto* events = player->AddComponent<PlayerEvent>();
    events->playerDirLook = arrow;
    events->guideMarker = guideMarker;
    events->handBat = bat;
    player->AddComponent<NewPlayerGuide>();
    return {player, guideMarker};
}

}  // namespace content
