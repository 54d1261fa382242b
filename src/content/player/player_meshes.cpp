// The shapes and colours of the robber, the bat, the guide arrow and marker, coins and people.
#include "content/player/player_meshes.h"

#include "engine/render/shapes.h"

namespace content::player_meshes {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

constexpr Color kSkin = Color::Bytes(240, 200, 160);
constexpr Color kStripes = Color::Bytes(40, 40, 48);
constexpr Color kGold = Color::Bytes(250, 196, 40);

engine::Mesh Body() {
    engine::Mesh mesh = shapes::Capsule(0.35f, 1.2f, 16, kStripes);
    mesh.Append(shapes::Box({0.72f, 0.12f, 0.72f}, Color::Bytes(230, 230, 230)), {0, 0.1f, 0});
    return mesh;
}

engine::Mesh Arrow() {
    engine::Mesh mesh = shapes::Box({0.2f, 0.05f, 0.8f}, Color::Bytes(255, 220, 0));
    mesh.Append(shapes::Cone(0.3f, 0.5f, 12, Color::Bytes(255, 220, 0)), {0, 0, 0.6f},
                Quaternion::Euler(90, 0, 0));
    return mesh;
}

engine::Mesh Person() {
    engine::Mesh mesh = shapes::Capsule(0.3f, 1.4f, 12, Color::Bytes(70, 120, 200));
    mesh.Append(shapes::Sphere(0.22f, 12, 8, kSkin), {0, 0.9f, 0});
    return mesh;
}

Meshes Build() {
    Meshes m;
    m.body = engine::Share(Body());
    m.head = engine::Share(shapes::Sphere(0.28f, 16, 10, kSkin));
    m.mask = engine::Share(shapes::Box({0.5f, 0.12f, 0.2f}, Color::Black()));
    m.bag = engine::Share(shapes::Sphere(0.3f, 12, 8, Color::Bytes(140, 100, 60)));
    m.bat = engine::Share(shapes::Cylinder(0.05f, 0.8f, 8, Color::Bytes(170, 120, 70)));
    m.arrow = engine::Share(Arrow());
    m.marker = engine::Share(shapes::Cone(0.5f, 1.2f, 16, Color::Bytes(255, 80, 60)));
    m.coin = Coin(0.3f, 0.08f, kGold);
    m.coinDouble = Coin(0.36f, 0.1f, Color::Bytes(255, 120, 30));
    m.person = engine::Share(Person());
    return m;
}

}  // namespace

engine::MeshHandle Coin(float radius, float thickness, Color color) {
    return shapes::ShareWithRoundLevels(
        [=](int sides) { return shapes::Cylinder(radius, thickness, sides, color); }, 16);
}

const Meshes& Get() {
    static const Meshes meshes = Build();
    return meshes;
}

}  // namespace content::player_meshes
