// The tool pickups and the starting tile's boards. Pickups wait hidden on the Up road near
// the centre, where the player walks into them; each has the point "Sphere" the camera flies
// to when the pickup reveals itself.
#include <string>

#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/tiles.h"
#include "content/world/world_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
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

void AddBoard(engine::GameObject& root, const char* name, Vector3 position) {
    engine::GameObject& board = AddProp(root, {name, &Meshes().board}, position, 90);
    // Wider than the board, so it reaches over the road beside it.
    AddTriggerBox(board, {3, 2, 3});
}

}  // namespace

engine::GameObject& AddPickup(engine::GameObject& parent, std::string name, Vector3 at,
                              const engine::MeshHandle& mesh) {
    engine::GameObject& pickup = AddChild(parent, std::move(name), at);
    engine::GameObject& model = AddProp(pickup, {"Model", &mesh}, {0, 1.2f, 0});
    model.transform().SetLocalEulerAngles({0, 0, 20});
    pickup.AddComponent<engine::SphereCollider>(Vector3{0, 1, 0}, 1.0f)->SetTrigger(true);
    AddChild(pickup, "Sphere", kCameraPoint);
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
    AddBoard(root, "ReinforcedBoard", {3.2f, 0, 4.5f});
    AddBoard(root, "DressBoard", {-3.2f, 0, 4.5f});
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
