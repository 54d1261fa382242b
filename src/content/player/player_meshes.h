// Procedural meshes of the player's side: the robber's parts, the bat, the guide arrow and
// marker, coins and the people. Limbs hang from their joint (the mesh's origin), so a rotation
// of their object swings them.
#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace content::player_meshes {

inline constexpr int kShirtColours = 4;

struct Meshes {
    engine::MeshHandle body, robberLeg, robberArm, head, mask, bag, bat, arrow, marker, coin,
        coinDouble;
    // A person: the torso and head in one of the shirt colours, a leg and an arm.
    engine::MeshHandle personBody[kShirtColours], personLeg, personArm;
};
// Built once and shared, so each kind draws as one batch.
const Meshes& Get();
// A child of `parent` drawn with `mesh`, at `at` from it.
engine::GameObject* AddModel(engine::GameObject& parent, const char* name,
                             const engine::MeshHandle& mesh, engine::Vector3 at);
// A coin lying flat: sixteen sides up close, fewer as it is drawn smaller.
engine::MeshHandle Coin(float radius, float thickness, engine::Color color);

}  // namespace content::player_meshes
