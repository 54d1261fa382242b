// The nightclub: a solid block with its store display floating above it; from the road the
// player steps over the start line, then finds the collection pad and the upgrade pillar on
// either side of the door.
#include <string>

#include "buildings/nightclub.h"
#include "content/buildings/building_parts.h"
#include "content/buildings/buildings.h"
#include "content/player/player_meshes.h"
#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/view_clearing.h"
#include "props/tip_props.h"

namespace content::buildings {
namespace {

using engine::Vector3;

void AddStoreDisplay(engine::GameObject& club, float height) {
    engine::GameObject& canvasObject = world::AddChild(club, "Canvas", {0, height, 0});
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetReferenceResolution({300, 100});
    canvas->SetWorldSize({3, 1});
    engine::GameObject& image = world::AddChild(canvasObject, "Image");
    image.AddComponent<engine::Image>()->SetColor(engine::Color::Bytes(40, 20, 60, 210));
    auto* text = world::AddChild(image, "Text").AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::Bytes(255, 230, 90));
    text->SetText("0/100");
}

// A big gold coin beside the door, which shows itself when the club is built.
void AddClubPickup(engine::GameObject& club, float front) {
    engine::GameObject& pickup = world::AddPickup(club, "YeZongHuiProp", {-3.6f, 0, front - 1.5f},
                                                  player_meshes::Get().coin);
    engine::Transform& coin = *pickup.transform().Find("Model");
    coin.SetLocalEulerAngles({90, 0, 0});
    coin.SetLocalScale({2.5f, 2.5f, 2.5f});
    pickup.AddComponent<NightclubProp>();
}

}  // namespace

void AddNightclub(engine::GameObject& parent, Vector3 at, float yaw) {
    const ShellSize s = kClubShell;
    const float front = -s.depth / 2;
    engine::GameObject& club = AddPart(parent, "YeZongHui", at, nullptr, yaw);
    club.AddComponent<engine::MeshRenderer>(Meshes().club);
    club.AddComponent<ViewOccluder>();
    club.AddComponent<engine::BoxCollider>(Vector3{0, s.height / 2, 0},
                                           Vector3{s.width, s.height, s.depth});
    AddArea(club, "IsStartRe", "PopYeZongHui", {0, 0, front - 2.0f}, {3.5f, 2, 1.0f});
    AddArea(club, "GetMoneyBox", "PopYeZongHui", {-1.7f, 0, front - 0.8f}, {1.6f, 2, 1.2f})
        .AddComponent<engine::MeshRenderer>(Meshes().moneyPad);
    AddArea(club, "Cylinder", "PopYeZongHui", {1.9f, 0, front - 0.8f}, {1.2f, 2, 1.2f})
        .AddComponent<engine::MeshRenderer>(Meshes().panelPad);
    AddStoreDisplay(club, s.height + 2.6f);
    AddNameBoard(club, "NIGHT CLUB", {0, 2.9f, front - 0.5f}, 3,
                 engine::Color::Bytes(230, 30, 150));
    auto* nightclub = club.AddComponent<Nightclub>();
    nightclub->buildingType = ThingSpace::BuildingType::Nightclub;
    // The panel's viewpoint: in front of the club and high, where the follow camera's steep
    // look-down frames the whole building and its store display above the panel's card.
    nightclub->playerPosTrans = &AddPart(club, "ViewPoint", {0, 17, front - 15});
    AddClubPickup(club, front);
}

}  // namespace content::buildings
