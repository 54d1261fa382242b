// The stress scene's meshes are compositions of the engine's shapes with authored colours.
#include "content/demo/demo_props.h"

#include <cmath>

#include "content/player/player_meshes.h"
#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"

namespace content::demo {
namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshVertex;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

// The grass comes first so that the sand beneath it is hidden before it is shaded.
Mesh Tile() {
    // A 17-unit square of grass, 0.3 thick, leaving a 1.5-unit rim of sand on each side of the
    // 20-unit tile. The lift by 0.6 below puts its top at 0.75, clear of the sand's top at 0.6;
    // AddIsland counts on that 0.75.
    Mesh m = shapes::Box({kTileSize - 3, 0.3f, kTileSize - 3}, Color::Bytes(120, 190, 90));
    for (MeshVertex& v : m.vertices)
        v.position.y += 0.6f;
    m.Append(shapes::Box({kTileSize, 1.2f, kTileSize}, Color::Bytes(232, 214, 160)));
    return m;
}

Mesh Tree() {
    // Centred on the trunk, which spans -1 to 1, so the tree is placed 1 above the ground. The
    // cone is 2.8 high about y = 2.4, so its base meets the trunk's top at 1.
    Mesh m = shapes::Cylinder(0.25f, 2, 6, Color::Bytes(120, 80, 50));
    m.Append(shapes::Cone(1.3f, 2.8f, 8, Color::Bytes(50, 140, 70)), {0, 2.4f, 0});
    return m;
}

Mesh House() {
    Mesh m = shapes::Box({4, 3, 4}, Color::Bytes(235, 225, 205));
    // The four-sided cone is turned 45 degrees to bring its edges parallel to the walls. They then
    // lie about 3.4 / 1.41 = 2.4 from the middle, 0.4 beyond the walls.
    m.Append(shapes::Cone(3.4f, 2, 4, Color::Bytes(190, 70, 60)), {0, 2.5f, 0},
             Quaternion::Euler(0, 45, 0));
    // The door's foot is level with the wall's at -1.5, and its face stands 0.07 proud of the wall
    // so that the two don't flicker.
    m.Append(shapes::Box({1, 1.8f, 0.1f}, Color::Bytes(110, 70, 45)), {0, -0.6f, -2.02f});
    return m;
}

}  // namespace

const PropMeshes& Meshes() {
    // Filled by position: the order must match the fields of PropMeshes, and since they share one
    // type the compiler won't notice a swap.
    static const PropMeshes meshes{
        engine::Share(Tile()),
        engine::Share(Tree()),
        engine::Share(House()),
        engine::Share(shapes::Sphere(0.7f, 6, 4, Color::Bytes(140, 140, 150))),
        player_meshes::Coin(0.4f, 0.08f, Color::Bytes(250, 200, 40)),
        engine::Share(shapes::Box({0.8f, 0.8f, 0.8f}, Color::Bytes(170, 120, 70))),
        engine::Share(shapes::Plane(1, 1, Color::Bytes(40, 120, 200))),
    };
    return meshes;
}

engine::GameObject* AddProp(engine::GameObject* parent, const char* name,
                            const engine::MeshHandle& mesh, Vector3 position, float yaw,
                            float scale) {
    engine::GameObject* o = parent->world().CreateObject(name, &parent->transform());
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles({0, yaw, 0});
    o->transform().SetLocalScale(Vector3::One() * scale);
    o->AddComponent<engine::MeshRenderer>(mesh);
    return o;
}

engine::GameObject* AddIsland(engine::GameObject* root, Vector3 center, int variety) {
    const PropMeshes& m = Meshes();
    // Lowered by the height of the grass top, so that the walking surface lies at the centre's own
    // y.
    engine::GameObject* tile = AddProp(root, "Island", m.tile, center + Vector3{0, -0.75f, 0});
    tile->GetComponent<engine::MeshRenderer>()->castShadows = false;  // ground has nothing below
    // Props stand on the grass; positions vary by tile so the islands do not look stamped.
    auto at = [&](float x, float z) { return Vector3{x, 0.75f, z}; };
    if (variety % 3 == 0) AddProp(tile, "House", m.house, at(2, 2) + Vector3{0, 1.5f, 0}, 180);
    for (int i = 0; i < 4 + variety % 3; ++i) {
        // Scattered by arithmetic, so each run gives the same trees. For variety 0, i = 1: a = 97,
        // x = -6 + 2 * 2.5 = -1 and z = -6 + 3.9 = -2.1. As z stays below -2, trees keep clear of
        // the house.
        float a = static_cast<float>(i * 97 + variety * 31);
        AddProp(
            tile, "Tree", m.tree,
            at(-6 + std::fmod(a, 5.0f) * 2.5f, -6 + std::fmod(a * 0.7f, 4.0f)) + Vector3{0, 1, 0});
    }
    AddProp(tile, "Rock", m.rock, at(6, -5), 0, 1.2f);
    return tile;
}

void AddSeaAndSun(engine::GameObject* root, float seaSize) {
    engine::World& world = root->world();
    engine::GameObject* sea = AddProp(root, "Sea", Meshes().sea, {0, -0.4f, 0});
    // Replaces the uniform scale AddProp set: the plane is one unit square, so its scale is its
    // size.
    sea->transform().SetLocalScale({seaSize, 1, seaSize});
    auto* water = sea->GetComponent<engine::MeshRenderer>();
    water->castShadows = false;
    water->receiveShadows = false;  // nothing stands over open water
    engine::GameObject* sun = world.CreateObject("Sun", &root->transform());
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<engine::DirectionalLight>();
    // A reference, so that the fog colour reaches the world's own settings and not a copy.
    engine::RenderSettings& s = world.Service<engine::RenderScene>().settings;
    s.fogColor = Color::Bytes(160, 205, 235);
}

}  // namespace content::demo
