// The meshes are compositions of the engine's procedural shapes in authored colours; every
// prop stands on y = 0, the top of the ground.
#include "content/world/world_meshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/player/player_object.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/shapes.h"

namespace content::world {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

constexpr Color kSand = Color::Bytes(232, 214, 160);
constexpr Color kRoad = Color::Bytes(205, 195, 175);
constexpr Color kWood = Color::Bytes(120, 80, 50);
constexpr Color kMetal = Color::Bytes(90, 95, 105);
// Just above the road, so that the pad never flickers through it.
constexpr float kPadTop = 0.025f;

// Top colours by island type: meadow, paved shopping street, start sand, forest, dry
// grassland, evening pink, and the garage's asphalt.
Color TopColor(std::int32_t islandType) {
    switch (islandType) {
        case 0:
            return Color::Bytes(120, 190, 90);
        case 1:
            return Color::Bytes(170, 185, 200);
        case 2:
            return Color::Bytes(215, 200, 140);
        case 3:
            return Color::Bytes(60, 130, 70);
        case 4:
            return Color::Bytes(200, 185, 95);
        case 5:
            return Color::Bytes(200, 140, 170);
        default:
            return Color::Bytes(110, 110, 115);
    }
}

// Shapes are built centred on the origin; `m` moved up by `y` stands on (or, for the ground,
// has its top at) y = 0.
Mesh Lifted(const Mesh& m, float y) {
    Mesh placed;
    placed.Append(m, {0, y, 0});
    return placed;
}

Mesh Ground(std::int32_t islandType) {
    Mesh m = shapes::Box({kTileSize, 1, kTileSize}, kSand);
    m.Append(shapes::Box({kTileSize - 2, 0.1f, kTileSize - 2}, TopColor(islandType)),
             {0, 0.46f, 0});
    // The road cross, from the centre to the middle of every edge.
    m.Append(shapes::Box({kRoadWidth, 0.1f, kTileSize}, kRoad), {0, 0.47f, 0});
    m.Append(shapes::Box({kTileSize, 0.1f, kRoadWidth}, kRoad), {0, 0.47f, 0});
    // The box is centred: move it so its top is at y = 0.
    return Lifted(m, -0.5f);
}

Mesh Tree(Color leaves) {
    Mesh m = shapes::Cylinder(0.25f, 2, 8, kWood);
    m.Append(shapes::Sphere(1.2f, 10, 8, leaves), {0, 1.2f, 0});
    return Lifted(m, 1);
}

Mesh Pine() {
    Mesh m = shapes::Cylinder(0.2f, 1.2f, 8, kWood);
    m.Append(shapes::Cone(1.1f, 3, 10, Color::Bytes(40, 110, 60)), {0, 1.9f, 0});
    return Lifted(m, 0.6f);
}

Mesh Palm() {
    Mesh m = shapes::Cylinder(0.18f, 3, 8, Color::Bytes(150, 110, 70));
    for (int i = 0; i < 5; ++i) {
        m.Append(shapes::Box({2, 0.08f, 0.5f}, Color::Bytes(70, 160, 70)), {0.8f, 1.5f, 0},
                 Quaternion::Euler(0, static_cast<float>(i) * 72, -15));
    }
    return Lifted(m, 1.5f);
}

Mesh LampPost() {
    Mesh m = shapes::Cylinder(0.08f, 3, 8, kMetal);
    m.Append(shapes::Sphere(0.25f, 8, 6, Color::Bytes(255, 235, 160)), {0, 1.6f, 0});
    return Lifted(m, 1.5f);
}

Mesh Fence() {
    Mesh m = shapes::Box({4, 0.15f, 0.1f}, Color::Bytes(240, 240, 235));
    m.Append(shapes::Box({4, 0.15f, 0.1f}, Color::Bytes(240, 240, 235)), {0, 0.4f, 0});
    for (float x : {-1.9f, 0.0f, 1.9f})
        m.Append(shapes::Box({0.15f, 1, 0.15f}, Color::Bytes(230, 230, 225)), {x, 0.2f, 0});
    return Lifted(m, 0.4f);
}

Mesh Bench() {
    Mesh m = shapes::Box({1.8f, 0.1f, 0.6f}, kWood);
    m.Append(shapes::Box({0.1f, 0.45f, 0.5f}, kMetal), {-0.8f, -0.25f, 0});
    m.Append(shapes::Box({0.1f, 0.45f, 0.5f}, kMetal), {0.8f, -0.25f, 0});
    return Lifted(m, 0.5f);
}

Mesh Desk() {
    Mesh m = shapes::Box({3, 0.15f, 1.4f}, kWood);
    for (float x : {-1.35f, 1.35f}) {
        for (float z : {-0.55f, 0.55f})
            m.Append(shapes::Box({0.12f, 0.9f, 0.12f}, kWood), {x, -0.5f, z});
    }
    return Lifted(m, 0.95f);
}

Mesh Board(Color face) {
    Mesh m = shapes::Box({2.2f, 1.4f, 0.12f}, face);
    for (float x : {-1.0f, 1.0f})
        m.Append(shapes::Box({0.12f, 1.2f, 0.12f}, kWood), {x, -1.3f, 0});
    return Lifted(m, 1.9f);
}

Mesh Crowbar() {
    Mesh m = shapes::Box({0.1f, 1.4f, 0.1f}, Color::Bytes(190, 40, 40));
    m.Append(shapes::Box({0.4f, 0.1f, 0.1f}, Color::Bytes(190, 40, 40)), {0.15f, 0.7f, 0});
    return m;
}

Mesh Glove() {
    Mesh m = shapes::Sphere(0.4f, 10, 8, Color::Bytes(210, 30, 30));
    m.Append(shapes::Cylinder(0.25f, 0.4f, 10, Color::Bytes(240, 240, 240)), {0, -0.45f, 0});
    return m;
}

Mesh CarKey() {
    Mesh m = shapes::Cylinder(0.3f, 0.1f, 12, Color::Bytes(60, 60, 70));
    m.Append(shapes::Box({0.12f, 0.08f, 0.8f}, Color::Bytes(220, 200, 90)), {0, 0, 0.6f});
    return m;
}

Mesh Pistol() {
    Mesh m = shapes::Box({0.2f, 0.25f, 0.9f}, Color::Bytes(40, 40, 45));
    m.Append(shapes::Box({0.18f, 0.5f, 0.25f}, Color::Bytes(70, 50, 35)), {0, -0.3f, -0.3f});
    return m;
}

Mesh Bat() {
    return shapes::Cylinder(0.12f, 1.4f, 10, Color::Bytes(180, 130, 80));
}

Mesh ShopLogo() {
    Mesh m = shapes::Box({1.4f, 1.4f, 0.15f}, Color::Bytes(250, 200, 40));
    m.Append(shapes::Box({0.8f, 0.5f, 0.05f}, Color::Bytes(40, 120, 200)), {0, 0.1f, -0.1f});
    return m;
}

// A sign's pad as the robber pays on it: the trigger square grown by his capsule's radius, the
// corners rounded by it, so that wherever he stands on the yellow he pays, and nowhere else.
// A flat fan just above the road, clockwise seen from above.
Mesh SignPad() {
    constexpr int kCornerSteps = 4;
    constexpr float kHalf = kSignPadSize / 2;
    constexpr float kRound = kRobberRadius;
    const Color yellow = Color::Bytes(250, 220, 60);
    const Vector3 up = Vector3::Up();
    Mesh m;
    m.vertices.push_back({{0, kPadTop, 0}, up, yellow});
    // The corners in turn from +z towards +x, each an arc of a quarter turn about its centre.
    const Vector3 corners[] = {
        {kHalf, 0, kHalf}, {kHalf, 0, -kHalf}, {-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float turn = static_cast<float>(corner * kCornerSteps + step) /
                               static_cast<float>(4 * kCornerSteps);
            const float angle = 2 * engine::Mathf::PI * turn;
            const Vector3 rim =
                corners[corner] + Vector3{std::sin(angle), 0, std::cos(angle)} * kRound;
            m.vertices.push_back({{rim.x, kPadTop, rim.z}, up, yellow});
        }
    }
    const auto rimCount = static_cast<std::uint32_t>(m.vertices.size() - 1);
    for (std::uint32_t i = 1; i <= rimCount; ++i)
        m.indices.insert(m.indices.end(), {0, i, i % rimCount + 1});
    return m;
}

// Where the sea's grid lines run across the unit square: 1/24 apart far out, twice as close
// over the middle, where the islands lie and the camera looks, so that the swell the renderer
// gives water vertices reads as gentle bands there. Every line runs the
// whole way, so no corner of one cell lies on another's edge.
std::vector<float> SeaLines() {
    std::vector<float> lines;
    for (int k = -12; k <= -6; ++k)
        lines.push_back(static_cast<float>(k) / 24);
    for (int j = -10; j <= 10; ++j)
        lines.push_back(static_cast<float>(j) / 48);
    for (int k = 6; k <= 12; ++k)
        lines.push_back(static_cast<float>(k) / 24);
    return lines;
}

// The sea on a unit square (the object scales it), as a grid whose corners are lit and fogged
// one by one (one huge quad would take the far fog colour everywhere). Its vertex alpha of 0
// marks it as water, which the renderer's light swells over time.
Mesh Sea() {
    const std::vector<float> lines = SeaLines();
    const auto n = static_cast<std::uint32_t>(lines.size());
    const Color water = Color::Bytes(40, 120, 200, 0);
    Mesh m;
    for (float x : lines) {
        for (float z : lines)
            m.vertices.push_back({{x, 0, z}, Vector3::Up(), water});
    }
    // Clockwise seen from above: from a corner towards +z, then towards +x.
    for (std::uint32_t x = 0; x + 1 < n; ++x) {
        for (std::uint32_t z = 0; z + 1 < n; ++z) {
            const std::uint32_t a = x * n + z, b = a + 1, c = a + n + 1, d = a + n;
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    }
    return m;
}

WorldMeshes Build() {
    using engine::Share;
    WorldMeshes m;
    m.sea = Share(Sea());
    m.signPad = Share(SignPad());
    m.tree = Share(Tree(Color::Bytes(70, 150, 70)));
    m.palm = Share(Palm());
    m.pine = Share(Pine());
    m.rock = Share(shapes::Sphere(0.7f, 8, 6, Color::Bytes(140, 140, 150)));
    m.bush = Share(shapes::Sphere(0.6f, 8, 6, Color::Bytes(90, 160, 80)));
    m.lampPost = Share(LampPost());
    m.fence = Share(Fence());
    m.bench = Share(Bench());
    m.desk = Share(Desk());
    m.board = Share(Board(Color::Bytes(60, 90, 140)));
    m.deskTool = Share(shapes::Box({0.3f, 0.3f, 0.3f}, Color::Bytes(200, 200, 210)));
    m.crowbar = Share(Crowbar());
    m.glove = Share(Glove());
    m.carKey = Share(CarKey());
    m.pistol = Share(Pistol());
    m.bat = Share(Bat());
    m.shopLogo = Share(ShopLogo());
    return m;
}

}  // namespace

const WorldMeshes& Meshes() {
    static const WorldMeshes meshes = Build();
    return meshes;
}

const engine::MeshHandle& GroundMesh(std::int32_t islandType) {
    static std::map<std::int32_t, engine::MeshHandle> grounds;
    engine::MeshHandle& mesh = grounds[islandType];
    if (!mesh) mesh = engine::Share(Ground(islandType));
    return mesh;
}

}  // namespace content::world
