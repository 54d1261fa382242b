// Procedural meshes of the player's side: the robber's parts, the bat, the guide arrow and
// marker, coins and the people.
#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace content::player_meshes {

struct Meshes {
    engine::MeshHandle body, head, mask, bag, bat, arrow, marker, coin, coinDouble, person;
};
// Built once and shared, so each kind draws as one batch.
const Meshes& Get();
// A coin lying flat: sixteen sides up close, fewer as it is drawn smaller.
engine::MeshHandle Coin(float radius, float thickness, engine::Color color);

}  // namespace content::player_meshes
