// The pieces a tile template is assembled from (see tiles.h for the layout).
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

class IslandTile;

namespace content::world {

// The four hidden signs at the road ends, bound to the controller's sign fields.
void AddSigns(engine::GameObject& root, IslandTile& ctrl);
// A pickup's object at `at` under `parent`: its spinning model, the trigger the player walks
// into and the camera point "Sphere"; the caller adds the pickup's class.
engine::GameObject& AddPickup(engine::GameObject& parent, std::string name, engine::Vector3 at,
                              const engine::MeshHandle& mesh);
// The hidden tool pickups, on the Up road near the centre.
void AddPickups(engine::GameObject& root);
// The starting tile's tool board, dress board and tool desk.
void AddStartTileBoards(engine::GameObject& root);
// The type's buildings and decoration, in the four quarters between the roads.
void AddQuarters(engine::GameObject& group, std::int32_t islandType);
// The type's buildings: most in the content group, the house with furniture and the cars'
// groups on the tile root, where the trigger handler's ancestor lookups expect them.
void AddBuildings(engine::GameObject& root, engine::GameObject& group, std::int32_t islandType);

}  // namespace content::world
