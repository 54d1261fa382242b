// The sea is one wide plane with a solid body just below the island ground, so the player's
// and the people's downward probes tell sea ("Sea") from island ground ("IsLand").
#include "content/world/map_root.h"

#include "content/world/tiles.h"
#include "content/world/world_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "world/map_init.h"

namespace content {
namespace {

constexpr float kSeaSize = 600;
constexpr float kSeaLevel = -0.4f;

void AddSea(engine::World& world, engine::GameObject& map) {
    engine::GameObject* sea = world.CreateObject("Sea", &map.transform());
    sea->transform().SetLocalPosition({0, kSeaLevel, 0});
    sea->transform().SetLocalScale({kSeaSize, 1, kSeaSize});
    sea->AddComponent<engine::MeshRenderer>(world::Meshes().sea)->castShadows = false;
    sea->AddComponent<engine::BoxCollider>(engine::Vector3{0, -0.5f, 0}, engine::Vector3::One());
}

void AddSun(engine::World& world) {
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    // Softer than full strength: the tiles' light sand and paving would wash out to white.
    sun->AddComponent<engine::DirectionalLight>()->intensity = 0.8f;
    engine::RenderSettings& settings = world.Service<engine::RenderScene>().settings;
    settings.ambientLight = engine::Color::Bytes(95, 102, 120);
    settings.fogColor = engine::Color::Bytes(160, 205, 235);
}

}  // namespace

MapInit* BuildMap(engine::World& world) {
    engine::GameObject* map = world.CreateObject("Map");
    auto* mapInit = map->AddComponent<MapInit>();
    AddSea(world, *map);
    BuildTile(*world.CreateObject("Islands_1", &map->transform()), kStartType);
    AddSun(world);
    return mapInit;
}

}  // namespace content
