// The shapes and colours of the robber, the bat, the guide arrow and marker, coins and people.
#include "content/player/player_meshes.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"

namespace content::player_meshes {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

constexpr Color kSkin = Color::Bytes(240, 200, 160);
constexpr Color kStripes = Color::Bytes(40, 40, 48);
constexpr Color kGold = Color::Bytes(250, 196, 40);
constexpr Color kTrousers = Color::Bytes(50, 60, 90);
// The size comes from the header. With fewer colours than kShirtColours the remaining entries
// would be value-initialised without a compile error, so change both together.
constexpr Color kShirts[kShirtColours] = {Color::Bytes(70, 120, 200), Color::Bytes(210, 70, 60),
                                          Color::Bytes(80, 170, 90), Color::Bytes(235, 190, 60)};

// The robber's torso from the hips (the origin) up to the shoulders, with a white belt.
engine::Mesh Body() {
    engine::Mesh mesh;
    mesh.Append(shapes::Capsule(0.33f, 0.85f, 16, kStripes), {0, 0.3f, 0});
    // The belt is 0.68 wide against the capsule's 0.66 diameter, so it stands out by 0.01 and is
    // not buried in the torso.
    mesh.Append(shapes::Box({0.68f, 0.1f, 0.68f}, Color::Bytes(230, 230, 230)), {0, 0.02f, 0});
    return mesh;
}

// A limb hanging `length` down from its joint, with a foot or hand at the end.
engine::Mesh Limb(Vector3 size, Color color, Color end) {
    engine::Mesh mesh;
    // Moving the box down by half its length puts its top face at the origin, the joint that
    // rotations turn about.
    mesh.Append(shapes::Box(size, color), {0, -size.y / 2, 0});
    // For the robber's leg, 0.8 long, the foot is centred at -0.75 and ends at -0.8, level with
    // the leg's end. It is 1.4 times as deep as the leg and shifted forward by 0.2, so the heel is
    // flush at the back and the toe sticks out in front.
    mesh.Append(shapes::Box({size.x * 1.1f, 0.1f, size.z * 1.4f}, end),
                {0, -size.y + 0.05f, size.z * 0.2f});
    return mesh;
}

// A person's torso from the hips up, and the head.
engine::Mesh PersonBody(Color shirt) {
    engine::Mesh mesh;
    mesh.Append(shapes::Capsule(0.28f, 0.8f, 12, shirt), {0, 0.3f, 0});
    mesh.Append(shapes::Sphere(0.22f, 12, 8, kSkin), {0, 0.85f, 0});
    return mesh;
}

engine::Mesh Arrow() {
    engine::Mesh mesh = shapes::Box({0.2f, 0.05f, 0.8f}, Color::Bytes(255, 220, 0));
    // The cone's tip points along y; the quarter turn about x lays it along positive z, the way
    // the shaft runs.
    mesh.Append(shapes::Cone(0.3f, 0.5f, 12, Color::Bytes(255, 220, 0)), {0, 0, 0.6f},
                Quaternion::Euler(90, 0, 0));
    return mesh;
}

Meshes Build() {
    Meshes m;
    m.body = engine::Share(Body());
    m.robberLeg = engine::Share(Limb({0.22f, 0.8f, 0.24f}, kStripes, Color::Black()));
    m.robberArm = engine::Share(Limb({0.16f, 0.62f, 0.16f}, kStripes, kSkin));
    m.head = engine::Share(shapes::Sphere(0.28f, 16, 10, kSkin));
    m.mask = engine::Share(shapes::Box({0.5f, 0.12f, 0.2f}, Color::Black()));
    m.bag = engine::Share(shapes::Sphere(0.3f, 12, 8, Color::Bytes(140, 100, 60)));
    m.bat = engine::Share(shapes::Cylinder(0.05f, 0.8f, 8, Color::Bytes(170, 120, 70)));
    m.arrow = engine::Share(Arrow());
    m.marker = engine::Share(shapes::Cone(0.5f, 1.2f, 16, Color::Bytes(255, 80, 60)));
    // Coin returns a shared handle already, so these two are not wrapped in Share.
    m.coin = Coin(0.3f, 0.08f, kGold);
    m.coinDouble = Coin(0.36f, 0.1f, Color::Bytes(255, 120, 30));
    for (int i = 0; i < kShirtColours; ++i)
        m.personBody[i] = engine::Share(PersonBody(kShirts[i]));
    m.personLeg = engine::Share(Limb({0.18f, 0.7f, 0.2f}, kTrousers, Color::Bytes(60, 40, 30)));
    m.personArm = engine::Share(Limb({0.13f, 0.55f, 0.13f}, kSkin, kSkin));
    return m;
}

}  // namespace

engine::GameObject* AddModel(engine::GameObject& parent, const char* name,
                             const engine::MeshHandle& mesh, Vector3 at) {
    // The part becomes a child of the parent, so it moves and turns with it, and the returned
    // object can carry further parts, as the arm carries the bat.
    engine::GameObject* part = parent.world().CreateObject(name, &parent.transform());
    part->transform().SetLocalPosition(at);
    part->AddComponent<engine::MeshRenderer>(mesh);
    return part;
}

// A darker rim around a raised, brighter face on both sides, so it reads as a minted coin.
engine::MeshHandle Coin(float radius, float thickness, Color color) {
    const Color rim{color.r * 0.72f, color.g * 0.62f, color.b * 0.5f, color.a};
    const Color face{std::min(color.r * 1.08f, 1.0f), std::min(color.g * 1.12f, 1.0f),
                     std::min(color.b * 1.4f, 1.0f), color.a};
    return shapes::ShareWithRoundLevels(
        [=](int sides) {
            engine::Mesh coin = shapes::Cylinder(radius, thickness, sides, rim);
            coin.Append(shapes::Cylinder(radius * 0.74f, thickness * 1.35f, sides, face));
            return coin;
        },
        16);
}

const Meshes& Get() {
    // Built on the first call and kept until the program ends, so references and addresses taken
    // from it stay valid.
    static const Meshes meshes = Build();
    return meshes;
}

}  // namespace content::player_meshes
