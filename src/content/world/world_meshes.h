// The shared meshes of the island tiles: one ground per tile type (its colour tells the player
// where they are) with the road cross, and the props of the quarters. Built once;
// every tile draws the same handles, so each kind is one batch.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace content::world {

inline constexpr float kTileSize = 20;
inline constexpr float kRoadWidth = 4;
// The side of a sign's square trigger.
inline constexpr float kSignPadSize = 3;

struct WorldMeshes {
    engine::MeshHandle sea, signPad, tree, palm, pine, rock, bush, lampPost, fence, bench;
    engine::MeshHandle desk, board, deskTool;
    engine::MeshHandle crowbar, glove, carKey, pistol, bat, shopLogo;
};
const WorldMeshes& Meshes();
// The ground of a tile type: sand rim, a top in the type's colour and the road cross.
const engine::MeshHandle& GroundMesh(std::int32_t islandType);

}  // namespace content::world
