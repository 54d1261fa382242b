// The robbable house, the house with furniture and the furniture store. Each door hinges on the
// left of its doorway and swings inwards; the areas in front of it are, from the road: the exit,
// the entry, then inside the robbing spot, the furniture or the sell spot.
#include <string>

#include "buildings/furniture_store.h"
#include "buildings/house.h"
#include "buildings/rob_house.h"
#include "content/buildings/building_parts.h"
#include "content/buildings/buildings.h"
#include "engine/render/mesh_renderer.h"
#include "player/view_clearing.h"

namespace content::buildings {
namespace {

using engine::Vector3;

constexpr Vector3 kAreaSize{1.8f, 2, 1.0f};
constexpr Vector3 kExitSize{3, 2, 0.9f};
constexpr float kLockSignHeight = 5.6f;

float Front(ShellSize s) {
    return -s.depth / 2;
}
Vector3 ExitAt(ShellSize s) {
    return {0, 0, Front(s) - 1.9f};
}
Vector3 EntryAt(ShellSize s) {
    return {0, 0, Front(s) - 0.7f};
}
Vector3 InsideAt(ShellSize s) {
    return {0, 0, Front(s) + 1.3f};
}

// The shell's mesh, walls, animator and swinging door on `building`.
engine::Animator& AddShell(engine::GameObject& building, ShellSize s,
                           const engine::MeshHandle& shell, const engine::MeshHandle& door) {
    building.AddComponent<engine::MeshRenderer>(shell);
    auto* occluder = building.AddComponent<ViewOccluder>();
    AddWallColliders(building, s, kDoorWidth);
    engine::Animator& animator = AddDoorAnimator(building);
    occluder->AlsoFades(AddLeaf(building, animator,
                                {.mesh = &door,
                                 .at = {-kDoorWidth / 2, 0, Front(s) + kWallThickness / 2},
                                 .solid = {kDoorWidth, kDoorHeight, 0.15f},
                                 .openEuler = {0, -100, 0}}));
    return animator;
}

}  // namespace

void AddRobHouse(engine::GameObject& parent, Vector3 at, float yaw) {
    const ShellSize s = kHouseShell;
    engine::GameObject& house = AddPart(parent, "RobHouse", at, nullptr, yaw);
    AddShell(house, s, Meshes().robHouse, Meshes().door);
    AddArea(house, "ExcitDoor", "RobHouse", ExitAt(s), kExitSize);
    AddArea(house, "HosePosEnter", "RobHouse", EntryAt(s), kAreaSize);
    AddArea(house, "RobArea", "RobHouse", InsideAt(s), {1.2f, 2, 1.2f});
    AddLockSign(house, kLockSignHeight);
    house.AddComponent<RobHouse>()->buildingType = ThingSpace::BuildingType::House;
}

void AddFurnitureHouse(engine::GameObject& tileRoot, Vector3 at, float yaw) {
    const ShellSize s = kHouseShell;
    engine::GameObject& root = AddPart(tileRoot, "IsLands_01", at, nullptr, yaw);
    AddArea(root, "ExcitDoor", "PopHouse", ExitAt(s), kExitSize);
    AddArea(root, "HosePos", "PopHouse", EntryAt(s), kAreaSize);
    engine::GameObject& building = AddPart(root, "House", {});
    AddShell(building, s, Meshes().furnitureHouse, Meshes().door);
    // One piece of the set waits in the doorway, in sight; it flies out to a player at the entry.
    engine::GameObject& wall = AddPart(building, "Wall", {});
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& piece =
            AddPart(wall, "JiaJu" + std::to_string(i), {0, 0, Front(s) + 0.4f}, nullptr, 180);
        BuildFurniture(piece, i);
        piece.SetActive(false);
    }
    AddLockSign(building, kLockSignHeight);
    auto* house = building.AddComponent<House>();
    house->buildingType = ThingSpace::BuildingType::House;
    // Point 1 is where the break-in's coins lie: outside, around the entry.
    house->interactivityTrans = {&AddPart(building, "DoorPoint", {0, 0, Front(s)}),
                                 &AddPart(building, "CoinPoint", {0, 0, Front(s) - 1.6f})};
}

void AddFurnitureStore(engine::GameObject& parent, Vector3 at, float yaw) {
    const ShellSize s = kStoreShell;
    engine::GameObject& root = AddPart(parent, "FurnitureStore", at, nullptr, yaw);
    AddArea(root, "ExcitDoor", "PopStore", ExitAt(s), kExitSize);
    AddArea(root, "HosePos", "PopStore", EntryAt(s), kAreaSize);
    AddArea(root, "SellArea", "PopStore", InsideAt(s), {1.6f, 2, 1.4f});
    engine::GameObject& building = AddPart(root, "House", {});
    AddShell(building, s, Meshes().store, Meshes().storeDoor);
    engine::GameObject& wall = AddPart(building, "Wall", {});
    AddPart(wall, "Capsule", {0, 1.2f, s.depth / 2 - 1});
    AddNameBoard(building, "FURNITURE", {0, s.height - 0.2f, Front(s) - 0.25f}, 3.2f,
                 engine::Color::Bytes(30, 80, 160));
    building.AddComponent<FurnitureStore>()->buildingType =
        ThingSpace::BuildingType::FurnitureStore;
}

}  // namespace content::buildings
