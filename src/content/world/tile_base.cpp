// What every tile type shares: the ground and its collider, the trigger over the whole tile,
// the spawn points on the roads, and the templates' registration.
#include <string>

#include "content/world/tile_parts.h"
#include "content/world/tile_pieces.h"
#include "content/world/tiles.h"
#include "content/world/world_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "world/island_tile.h"

namespace content {
namespace {

using engine::Vector3;
using world::kTileSize;

// People start on the roads, halfway out from the centre.
constexpr Vector3 kSpawnPoints[] = {{0, 0, 5}, {0, 0, -5}, {-5, 0, 0}, {5, 0, 0}};

// The whole square is solid ground, so the sea probe finds island ground up to every edge.
void AddGround(engine::GameObject& group, std::int32_t islandType) {
    engine::GameObject& ground = world::AddChild(group, "Ground");
    ground.SetTag("IsLand");
    ground.AddComponent<engine::MeshRenderer>(world::GroundMesh(islandType))->castShadows = false;
    ground.AddComponent<engine::BoxCollider>(Vector3{0, -0.5f, 0},
                                             Vector3{kTileSize, 1, kTileSize});
}

void AddSpawnPoints(engine::GameObject& root, IslandTile& ctrl) {
    for (std::size_t i = 0; i < std::size(kSpawnPoints); ++i) {
        engine::GameObject& spot =
            world::AddChild(root, "EnemyBornPos" + std::to_string(i), kSpawnPoints[i]);
        ctrl.personSpawnPoints.emplace_back(&spot);
    }
}

}  // namespace

void BuildTile(engine::GameObject& root, std::int32_t islandType) {
    // The content group comes first: start-up renames the first child of that name.
    engine::GameObject& group = world::AddChild(root, "IsLands_01");
    AddGround(group, islandType);
    world::AddQuarters(group, islandType);
    world::AddBuildings(root, group, islandType);
    auto* ctrl = root.AddComponent<IslandTile>();
    ctrl->islandType = islandType;
    world::AddTriggerBox(root, {kTileSize, 3, kTileSize});
    world::AddSigns(root, *ctrl);
    world::AddPickups(root);
    AddSpawnPoints(root, *ctrl);
    if (islandType == kStartType) world::AddStartTileBoards(root);
}

void RegisterTileTemplates() {
    for (std::size_t type = 0; type < kIslandTemplates.size(); ++type) {
        engine::World::RegisterTemplate(
            std::string(kIslandTemplates[type]),
            [type](engine::GameObject& root) { BuildTile(root, static_cast<std::int32_t>(type)); });
    }
    engine::World::RegisterTemplate(std::string(kGarageTemplate),
                                    [](engine::GameObject& root) { BuildTile(root, kGarageType); });
}

}  // namespace content
