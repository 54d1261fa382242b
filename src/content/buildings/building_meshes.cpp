// Compositions of the engine's shapes in authored colours; every piece stands on y = 0 with its
// front facing -z. Door leaves hinge at their left edge (x = 0) and reach to +x.
#include "content/buildings/building_meshes.h"

#include <algorithm>

#include "engine/math/color.h"
#include "engine/render/shapes.h"

namespace content::buildings {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;
namespace shapes = engine::shapes;

// Builds the buildings, doors, car parts and furniture from simple coloured shapes and keeps one
// set of them for the whole run. Walls makes a hollow shell with a doorway, which the house, the
// store and the garage complete with their own roofs and details; the club is a solid block
// instead. Door leaves use the same size constants as the doorways, so leaf and opening stay
// matched. Build makes each mesh shareable, and Meshes hands out the finished set.
constexpr Color kGlass = Color::Bytes(150, 200, 230);
constexpr Color kDark = Color::Bytes(40, 40, 48);

// Four walls standing on y = 0 with a doorway of `doorWidth` x `doorHeight` in the front.
Mesh Walls(ShellSize s, float doorWidth, float doorHeight, Color walls) {
    const float t = kWallThickness;
    Mesh m;
    // Boxes are placed by their centre, so half the height puts the foot on y = 0. The walls are
    // moved inwards by half their thickness to keep the outer faces on the shell's size: with
    // depth 4 and thickness 0.2, the back wall is centred at 1.9 and ends at 2.
    const float y = s.height / 2;
    m.Append(shapes::Box({s.width, s.height, t}, walls), {0, y, s.depth / 2 - t / 2});
    m.Append(shapes::Box({t, s.height, s.depth}, walls), {-s.width / 2 + t / 2, y, 0});
    m.Append(shapes::Box({t, s.height, s.depth}, walls), {s.width / 2 - t / 2, y, 0});
    // The front is what the doorway leaves on both sides: a width of 5 with a door of 1.4 gives
    // two pieces of 1.8, centred at -1.6 and 1.6. The door has to be narrower than the shell.
    const float side = (s.width - doorWidth) / 2;
    for (float sign : {-1.0f, 1.0f}) {
        m.Append(shapes::Box({side, s.height, t}, walls),
                 {sign * (doorWidth / 2 + side / 2), y, -s.depth / 2 + t / 2});
    }
    // Closes the gap above the door: with walls of 3 and a door of 2.2, a piece 0.8 high is
    // centred at 2.6. The door has to be lower than the walls.
    const float lintel = s.height - doorHeight;
    m.Append(shapes::Box({doorWidth, lintel, t}, walls),
             {0, doorHeight + lintel / 2, -s.depth / 2 + t / 2});
    // A dark floor, so the open doorway reads as a way in.
    m.Append(shapes::Box({s.width - 2 * t, 0.05f, s.depth - 2 * t}, kDark), {0, 0.03f, 0});
    return m;
}

// No openings are cut: the panes lie on the walls and stand out by 0.05, so their faces don't
// coincide with the wall's. The sill's top, 0.4 below the centre, meets the pane's lower edge.
void Windows(Mesh& m, ShellSize s, float y) {
    for (float x : {-s.width / 2 + 0.9f, s.width / 2 - 0.9f}) {
        m.Append(shapes::Box({0.9f, 0.8f, 0.06f}, kGlass), {x, y, -s.depth / 2 - 0.02f});
        m.Append(shapes::Box({1.1f, 0.12f, 0.1f}, Color::White()),
                 {x, y - 0.46f, -s.depth / 2 - 0.04f});
    }
    for (float x : {-s.width / 2 - 0.02f, s.width / 2 + 0.02f})
        m.Append(shapes::Box({0.06f, 0.8f, 0.9f}, kGlass), {x, y, 0});
}

Mesh House(Color walls, Color roof) {
    const ShellSize s = kHouseShell;
    Mesh m = Walls(s, kDoorWidth, kDoorHeight, walls);
    Windows(m, s, 1.7f);
    // A cone with four sides is a pyramid, and the 45 degree turn lines its edges up with the
    // walls. The radius reaches to the corners, where a square needs about 0.707 of its side; 0.75
    // leaves a small overhang, about 0.12 on a side of 4. The centre sits half the roof's height
    // above the walls.
    m.Append(shapes::Cone(0.75f * std::max(s.width, s.depth), 1.8f, 4, roof),
             {0, s.height + 0.9f, 0}, Quaternion::Euler(0, 45, 0));
    // The chimney's top ends 1.8 above the walls, level with the tip of the roof.
    m.Append(shapes::Box({0.5f, 1.2f, 0.5f}, Color::Bytes(150, 90, 70)),
             {1.3f, s.height + 1.2f, 1});
    // A door step.
    m.Append(shapes::Box({2, 0.12f, 0.6f}, Color::Bytes(180, 175, 165)),
             {0, 0.06f, -s.depth / 2 - 0.3f});
    return m;
}

// A flat-roofed shop with an awning and a sign board over the door.
Mesh Store() {
    const ShellSize s = kStoreShell;
    Mesh m = Walls(s, kDoorWidth, kDoorHeight, Color::Bytes(235, 235, 240));
    Windows(m, s, 1.6f);
    // Centred on the walls' top edge, the slab rises 0.15 above it and overhangs by 0.15 on all
    // sides.
    m.Append(shapes::Box({s.width + 0.3f, 0.3f, s.depth + 0.3f}, Color::Bytes(40, 120, 200)),
             {0, s.height, 0});
    // Six stripes share the width, the first centred a twelfth of it in from the left edge: on a
    // width of 6 they sit at -2.5, -1.5 and so on to 2.5.
    for (int i = 0; i < 6; ++i) {
        const Color stripe = i % 2 ? Color::White() : Color::Bytes(40, 120, 200);
        m.Append(shapes::Box({s.width / 6, 0.08f, 1.2f}, stripe),
                 {-s.width / 2 + s.width / 12 + s.width / 6 * static_cast<float>(i), 2.55f,
                  -s.depth / 2 - 0.6f},
                 Quaternion::Euler(-15, 0, 0));
    }
    // The board's face is 0.15 in front of the wall and the sofa's is 0.185, so the sofa shows on
    // top of it.
    m.Append(shapes::Box({3.4f, 0.7f, 0.1f}, Color::Bytes(250, 200, 40)),
             {0, s.height - 0.2f, -s.depth / 2 - 0.1f});
    // A sofa on the sign: the shop buys furniture.
    m.Append(shapes::Box({1.2f, 0.3f, 0.05f}, Color::Bytes(200, 60, 60)),
             {0, s.height - 0.25f, -s.depth / 2 - 0.16f});
    return m;
}

// The nightclub: a dark block with neon bands, a glowing doorway, a marquee and a disco ball.
Mesh Club() {
    const ShellSize s = kClubShell;
    Mesh m;
    // The block has no inside, so the doorway further down is a bright panel set on its front.
    m.Append(shapes::Box({s.width, s.height, s.depth}, Color::Bytes(45, 30, 65)),
             {0, s.height / 2, 0});
    const Color pink = Color::Bytes(255, 60, 190);
    const Color cyan = Color::Bytes(60, 230, 255);
    // The bands are 0.04 larger than the block on all sides, enough to show around it; the height
    // test gives the lower one cyan and the upper one pink.
    for (float y : {1.2f, 3.4f}) {
        m.Append(shapes::Box({s.width + 0.08f, 0.12f, s.depth + 0.08f}, y < 2 ? cyan : pink),
                 {0, y, 0});
    }
    m.Append(shapes::Box({1.8f, 2.4f, 0.06f}, Color::Bytes(255, 150, 60)),
             {0, 1.2f, -s.depth / 2 - 0.03f});
    // The marquee fits between the doorway's top at 2.4 and the upper band. Its yellow face starts
    // where the pink box ends, 0.35 from the wall, and leaves a pink border of 0.2 at the sides
    // and 0.15 above and below.
    m.Append(shapes::Box({3.2f, 0.8f, 0.3f}, pink), {0, 2.9f, -s.depth / 2 - 0.2f});
    m.Append(shapes::Box({2.8f, 0.5f, 0.1f}, Color::Bytes(255, 240, 120)),
             {0, 2.9f, -s.depth / 2 - 0.4f});
    m.Append(shapes::Box({s.width + 0.3f, 0.3f, s.depth + 0.3f}, Color::Bytes(30, 20, 45)),
             {0, s.height, 0});
    // The pole starts on top of the roof slab, 0.15 above the block, and ends inside the ball,
    // whose lowest point is at 0.75.
    m.Append(shapes::Cylinder(0.06f, 0.8f, 6, Color::Bytes(200, 200, 210)),
             {0, s.height + 0.55f, 0});
    m.Append(shapes::Sphere(0.55f, 10, 8, Color::Bytes(220, 220, 240)), {0, s.height + 1.3f, 0});
    for (float x : {-2.2f, 2.2f})
        m.Append(shapes::Cone(0.3f, 0.9f, 8, cyan), {x, s.height + 0.6f, -1.5f});
    return m;
}

Mesh Garage() {
    const ShellSize s = kGarageShell;
    Mesh m = Walls(s, kGarageDoorWidth, kGarageDoorHeight, Color::Bytes(160, 160, 165));
    m.Append(shapes::Box({s.width + 0.3f, 0.3f, s.depth + 0.3f}, Color::Bytes(240, 170, 40)),
             {0, s.height, 0});
    // Yellow and black stripes around the doorway.
    for (int i = 0; i < 8; ++i) {
        const Color c = i % 2 ? kDark : Color::Bytes(250, 200, 30);
        m.Append(shapes::Box({0.4f, 0.25f, 0.05f}, c),
                 {-kGarageDoorWidth / 2 + 0.2f + 0.4f * static_cast<float>(i),
                  kGarageDoorHeight + 0.15f, -s.depth / 2 - 0.03f});
    }
    // The drop-off mark on the floor.
    m.Append(shapes::Box({2.4f, 0.06f, 3.4f}, Color::Bytes(250, 200, 30)), {0, 0.05f, 0.4f});
    // The grey plate's top is at 0.095 and the yellow one's at 0.08, so grey covers the middle and
    // a yellow border of 0.2 remains.
    m.Append(shapes::Box({2, 0.07f, 3}, Color::Bytes(90, 90, 95)), {0, 0.06f, 0.4f});
    return m;
}

Mesh Door(Color leaf, float width, float height) {
    Mesh m;
    // Shifted by half its width so the hinge edge lies on the mesh's origin and turning the object
    // swings the leaf; the knob goes near the opposite edge.
    m.Append(shapes::Box({width, height, 0.1f}, leaf), {width / 2, height / 2, 0});
    m.Append(shapes::Sphere(0.07f, 6, 4, Color::Bytes(230, 200, 80)),
             {width - 0.2f, 1.05f, -0.08f});
    return m;
}

Mesh RollUpDoor() {
    Mesh m;
    // Each slat is a sixth of the height, with centres at odd twelfths: on a door 3 high, the
    // first is at 0.25 and the last at 2.75.
    for (int i = 0; i < 6; ++i) {
        const Color slat = i % 2 ? Color::Bytes(200, 200, 205) : Color::Bytes(175, 175, 182);
        m.Append(
            shapes::Box({kGarageDoorWidth, kGarageDoorHeight / 6, 0.1f}, slat),
            {kGarageDoorWidth / 2, kGarageDoorHeight / 12 * (2 * static_cast<float>(i) + 1), 0});
    }
    return m;
}

// The car body without its trunk lid, nose towards +z.
Mesh CarBody() {
    const Color paint = Color::Bytes(200, 50, 50);
    Mesh m;
    // The body spans 0.3 to 0.9 in height, the cabin's glass stands on it up to 1.5, and the roof
    // plate overlaps the glass slightly so no gap shows.
    m.Append(shapes::Box({1.8f, 0.6f, 3.8f}, paint), {0, 0.6f, 0});
    m.Append(shapes::Box({1.6f, 0.6f, 1.9f}, kGlass), {0, 1.2f, 0.05f});
    m.Append(shapes::Box({1.62f, 0.08f, 1.7f}, paint), {0, 1.52f, 0.05f});
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-1.2f, 1.2f}) {
            // A cylinder stands upright, so the 90 degree turn about z lays its axis across the
            // car. Centre height and radius are both 0.35, which rests the wheel on the ground.
            m.Append(shapes::Cylinder(0.35f, 0.25f, 10, Color::Bytes(30, 30, 30)), {x, 0.35f, z},
                     Quaternion::Euler(0, 0, 90));
        }
    }
    // The lamps reach just past the body's ends at 1.9 and -1.9: pale ones at the nose, red ones
    // at the tail.
    for (float x : {-0.6f, 0.6f}) {
        m.Append(shapes::Box({0.35f, 0.15f, 0.05f}, Color::Bytes(255, 250, 200)), {x, 0.7f, 1.91f});
        m.Append(shapes::Box({0.35f, 0.15f, 0.05f}, Color::Bytes(220, 30, 30)), {x, 0.7f, -1.91f});
    }
    return m;
}

// The lid hinges at its front edge (z = 0) and reaches back to -z.
Mesh TrunkLid() {
    Mesh m;
    // Moved back by half its depth so the front edge stays on the origin, the axis on which the
    // lid turns.
    m.Append(shapes::Box({1.7f, 0.08f, 0.9f}, Color::Bytes(180, 40, 40)), {0, 0, -0.45f});
    return m;
}

Mesh Sofa() {
    const Color cloth = Color::Bytes(200, 70, 70);
    Mesh m;
    m.Append(shapes::Box({1.6f, 0.4f, 0.8f}, cloth), {0, 0.3f, 0});
    // The backrest stands at the +z side, as the sofa faces -z, and starts below the seat's top so
    // the two join.
    m.Append(shapes::Box({1.6f, 0.6f, 0.2f}, cloth), {0, 0.7f, 0.3f});
    for (float x : {-0.75f, 0.75f})
        m.Append(shapes::Box({0.2f, 0.35f, 0.8f}, Color::Bytes(170, 55, 55)), {x, 0.6f, 0});
    return m;
}

Mesh Tv() {
    Mesh m;
    m.Append(shapes::Box({1.2f, 0.75f, 0.12f}, kDark), {0, 0.75f, 0});
    // The screen starts exactly at the case's front face, 0.06 out, and adds its own 0.02 in
    // front.
    m.Append(shapes::Box({1.05f, 0.6f, 0.02f}, Color::Bytes(70, 160, 230)), {0, 0.75f, -0.07f});
    m.Append(shapes::Box({0.4f, 0.3f, 0.3f}, kDark), {0, 0.2f, 0});
    return m;
}

Mesh Fridge() {
    Mesh m;
    m.Append(shapes::Box({0.8f, 1.7f, 0.7f}, Color::Bytes(235, 240, 245)), {0, 0.85f, 0});
    // The seam is 0.01 larger than the cabinet on each side and so shows as a line between the
    // upper and lower doors, each with its own handle.
    m.Append(shapes::Box({0.82f, 0.03f, 0.72f}, Color::Bytes(150, 150, 160)), {0, 1.15f, 0});
    m.Append(shapes::Box({0.05f, 0.4f, 0.05f}, Color::Bytes(120, 120, 130)), {0.3f, 1.4f, -0.37f});
    m.Append(shapes::Box({0.05f, 0.4f, 0.05f}, Color::Bytes(120, 120, 130)), {0.3f, 0.8f, -0.37f});
    return m;
}

Mesh Lamp() {
    Mesh m;
    m.Append(shapes::Cylinder(0.25f, 0.06f, 10, kDark), {0, 0.03f, 0});
    m.Append(shapes::Cylinder(0.04f, 1.3f, 6, kDark), {0, 0.7f, 0});
    // The shade's foot at 1.25 is below the pole's top at 1.35, so the pole ends inside it.
    m.Append(shapes::Cone(0.35f, 0.4f, 10, Color::Bytes(250, 220, 120)), {0, 1.45f, 0});
    return m;
}

Mesh Safe() {
    Mesh m;
    m.Append(shapes::Box({0.8f, 0.8f, 0.8f}, Color::Bytes(70, 80, 90)), {0, 0.4f, 0});
    // Turned about x so that the dial's round face points to the front; its back end sinks 0.01
    // into the box.
    m.Append(shapes::Cylinder(0.15f, 0.06f, 10, Color::Bytes(220, 190, 60)), {0.1f, 0.45f, -0.42f},
             Quaternion::Euler(90, 0, 0));
    m.Append(shapes::Box({0.05f, 0.2f, 0.04f}, Color::Bytes(200, 200, 210)),
             {-0.25f, 0.45f, -0.42f});
    return m;
}

BuildingMeshes Build() {
    using engine::Share;
    BuildingMeshes m;
    // Both houses share one shape and differ in their wall and roof colours.
    m.robHouse = Share(House(Color::Bytes(240, 228, 205), Color::Bytes(190, 70, 60)));
    m.furnitureHouse = Share(House(Color::Bytes(205, 225, 240), Color::Bytes(60, 95, 150)));
    m.store = Share(Store());
    m.club = Share(Club());
    m.garage = Share(Garage());
    m.door = Share(Door(Color::Bytes(110, 70, 45), kDoorWidth, kDoorHeight));
    m.storeDoor = Share(Door(Color::Bytes(120, 180, 220), kDoorWidth, kDoorHeight));
    m.garageDoor = Share(RollUpDoor());
    m.carBody = Share(CarBody());
    m.trunkLid = Share(TrunkLid());
    m.sofa = Share(Sofa());
    m.tv = Share(Tv());
    m.fridge = Share(Fridge());
    m.lamp = Share(Lamp());
    m.safe = Share(Safe());
    m.moneyPad = Share(shapes::Cylinder(1, 0.06f, 16, Color::Bytes(250, 210, 50)));
    m.panelPad = Share(shapes::Cylinder(0.7f, 0.5f, 12, Color::Bytes(60, 230, 255)));
    return m;
}

}  // namespace

const BuildingMeshes& Meshes() {
    // Built on the first call and kept until the program ends, so later calls cost nothing and the
    // returned reference stays valid for callers that hold it.
    static const BuildingMeshes meshes = Build();
    return meshes;
}

}  // namespace content::buildings
