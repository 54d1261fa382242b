// The tool pickups and the starting tile's boards. Pickups wait hidden on the Up road near
// the centre, where the player walks into them; each has the point "Sphere" the camera flies
// to when the pickup reveals itself.
#include <string>

#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/tiles.h"
#include "content/world/world_meshes.h"
#include "core/game_config.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "props/pickup_sparkle.h"
#include "props/tip_props.h"
#include "props/tool_prop.h"

namespace content::world {
namespace {

using engine::Vector3;

constexpr Vector3 kPickupSpot{0, 0, 3};
// Closer than the follow camera and at its angle, so the flight zooms in on the pickup.
constexpr Vector3 kCameraPoint{0, 7, -5.5f};

const engine::MeshHandle& PickupMesh(std::string_view name) {
    const WorldMeshes& m = Meshes();
    if (name == "Crowbar") return m.crowbar;
    if (name == "BoxingGlove") return m.glove;
    if (name == "CarKey") return m.carKey;
    if (name == "Hun") return m.pistol;
    if (name == "EquireMentShow") return m.bat;
    return m.shopLogo;
}

void AddPickupComponent(engine::GameObject& pickup, std::string_view name) {
    if (name == "Crowbar") pickup.AddComponent<Crowbar>();
    if (name == "BoxingGlove") pickup.AddComponent<BoxingGlove>();
    if (name == "CarKey") pickup.AddComponent<CarKey>();
    if (name == "Hun") pickup.AddComponent<PistolProp>();
    if (name == "EquireMentShow") pickup.AddComponent<BatProp>();
    if (name == "ShoppingLogo") pickup.AddComponent<ShoppingLogo>();
}

// What a board says it is, on a face that always turns to the camera: an icon over a word.
struct BoardFace {
    const char* icon;
    const char* english;
    const char* chinese;
};

// A child of the face centred `y` above its middle, of `size` face pixels.
engine::GameObject& FacePart(engine::GameObject& face, std::string name, float y,
                             engine::Vector2 size) {
    engine::GameObject& part = AddChild(face, std::move(name), {0, y, 0});
    part.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return part;
}

void AddBoardFace(engine::GameObject& board, const BoardFace& face) {
    engine::GameObject& canvasObject = AddChild(board, "Face", {0, 1.95f, -0.7f});
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetReferenceResolution({220, 140});
    canvas->SetWorldSize({2.2f, 1.4f});
    auto* back = AddChild(canvasObject, "Back").AddComponent<engine::Image>();
    back->SetSprite("button");
    back->SetColor(engine::Color::Bytes(60, 90, 140));
    FacePart(canvasObject, "Icon", 22, {84, 84})
        .AddComponent<engine::Image>()
        ->SetSprite(face.icon);
    auto* text = FacePart(canvasObject, "Word", -44, {210, 44}).AddComponent<engine::Text>();
    text->SetFontSize(34);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText(Say(board.world(), face.english, face.chinese));
}

void AddBoard(engine::GameObject& root, const char* name, Vector3 position, const BoardFace& face) {
    // Square to the camera's line of sight, so its face reads from the road.
    engine::GameObject& board = AddProp(root, {name, &Meshes().board}, position);
    // Wider than the board, so it reaches over the road beside it.
    AddTriggerBox(board, {3, 2, 3});
    AddBoardFace(board, face);
}

// The glint that flares by the tool's head now and then.
void AddSparkle(engine::GameObject& pickup) {
    engine::GameObject& canvasObject = AddChild(pickup, "Sparkle", {0.5f, 1.9f, 0});
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* sparkle = pickup.AddComponent<PickupSparkle>();
    sparkle->canvas = canvas;
    sparkle->glint = AddChild(canvasObject, "Glint").AddComponent<engine::Image>();
    sparkle->glint->SetSprite("glint");
    canvasObject.SetActive(false);
}

}  // namespace

engine::GameObject& AddPickup(engine::GameObject& parent, std::string name, Vector3 at,
                              const engine::MeshHandle& mesh) {
    engine::GameObject& pickup = AddChild(parent, std::move(name), at);
    engine::GameObject& model = AddProp(pickup, {"Model", &mesh}, {0, 1.2f, 0});
    model.transform().SetLocalEulerAngles({0, 0, 20});
    pickup.AddComponent<engine::SphereCollider>(Vector3{0, 1, 0}, 1.0f)->SetTrigger(true);
    AddChild(pickup, "Sphere", kCameraPoint);
    AddSparkle(pickup);
    return pickup;
}

void AddPickups(engine::GameObject& root) {
    for (std::string_view name : kPickupNames) {
        engine::GameObject& pickup =
            AddPickup(root, std::string(name), kPickupSpot, PickupMesh(name));
        AddPickupComponent(pickup, name);
        pickup.SetActive(false);
    }
}

void AddStartTileBoards(engine::GameObject& root) {
    AddBoard(root, "ReinforcedBoard", {3.2f, 0, 4.5f}, {"icon_crowbar", "TOOLS", "工具"});
    AddBoard(root, "DressBoard", {-3.2f, 0, 4.5f}, {"icon_outfit", "DRESS UP", "换装"});
    engine::GameObject& desk =
        AddProp(root, {"EquirementDesk", &Meshes().desk, {3, 1, 1.4f}}, {-6, 0, -6});
    const char* models[] = {"SM_Wep_Crowbar_Desk", "SM_Item_Wirecutter_Desk",
                            "SM_Wep_Bat_Wood_Desk", "SM_Prop_Drill_01", "SM_Wep_Pistol_01"};
    for (int i = 0; i < 5; ++i) {
        const float x = -1.2f + 0.6f * static_cast<float>(i);
        AddProp(desk, {models[i], &Meshes().deskTool}, {x, 1.2f, 0}).SetActive(false);
    }
}

}  // namespace content::world
