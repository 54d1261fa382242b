// Shared meshes and builders of the stress scene: island tiles, trees, houses, rocks, coins,
// crates, the sea and the sun.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace content::demo {

inline constexpr float kTileSize = 20;

struct PropMeshes {
    engine::MeshHandle tile, tree, house, rock, coin, crate, sea;
};
// Built once, shared by every prop (so each kind is one instanced draw).
const PropMeshes& Meshes();

engine::GameObject* AddProp(engine::GameObject* parent, const char* name,
                            const engine::MeshHandle& mesh, engine::Vector3 position, float yaw = 0,
                            float scale = 1);
// A tile of sand and grass with its top at y = 0, centred on `center`.
engine::GameObject* AddIsland(engine::GameObject* root, engine::Vector3 center, int variety);
void AddSeaAndSun(engine::GameObject* root, float seaSize);

}  // namespace content::demo
