// The meshes of the buildings, cars and furniture, low-poly like the tiles: walls with a
// doorway in the front (-z) face, roofs, door leaves, a garage with a roll-up door, a nightclub
// with neon, a car with a trunk lid, five furniture pieces. Built once and shared.
#pragma once

#include "engine/render/mesh.h"

namespace content::buildings {

// A shell's outer size; the doorway is in the middle of the front face.
struct ShellSize {
    float width, depth, height;
};
inline constexpr ShellSize kHouseShell{5, 5, 3};
inline constexpr ShellSize kStoreShell{6, 5, 3.5f};
inline constexpr ShellSize kClubShell{6, 5, 4};
inline constexpr ShellSize kGarageShell{6, 6, 3.5f};
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kDoorWidth = 1.6f;
inline constexpr float kDoorHeight = 2.2f;
inline constexpr float kGarageDoorWidth = 3.2f;
inline constexpr float kGarageDoorHeight = 2.6f;

struct BuildingMeshes {
    engine::MeshHandle robHouse, furnitureHouse, store, club, garage;
    engine::MeshHandle door, storeDoor, garageDoor;
    engine::MeshHandle carBody, trunkLid;
    engine::MeshHandle sofa, tv, fridge, lamp, safe;
    engine::MeshHandle moneyPad, panelPad;
};
const BuildingMeshes& Meshes();

}  // namespace content::buildings
