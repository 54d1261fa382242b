// The robber's four outfits: the striped classic he starts in, a red hoodie with a cap, a
// night ninja in black with a red mask, and a gold suit with a top hat.
#include "content/panels/panels.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"
#include "player/robber_outfit.h"

namespace content::panels {
namespace {

using engine::Color;
using engine::Vector3;
namespace shapes = engine::shapes;

// The band is a box 0.72 wide around a capsule 0.7 across, so its flat sides stand 0.01 outside
// the cloth instead of sinking into it.
engine::MeshHandle Body(Color cloth, Color band) {
    engine::Mesh mesh = shapes::Capsule(0.35f, 1.2f, 16, cloth);
    mesh.Append(shapes::Box({0.72f, 0.12f, 0.72f}, band), {0, 0.1f, 0});
    return engine::Share(mesh);
}

engine::MeshHandle Cap() {
    engine::Mesh mesh = shapes::Sphere(0.3f, 16, 8, Color::Bytes(210, 40, 40));
    // The brim is centred on the front edge of the 0.3 sphere and runs from z 0.15 to 0.45, so its
    // front half sticks out ahead.
    mesh.Append(shapes::Box({0.34f, 0.05f, 0.3f}, Color::Bytes(210, 40, 40)), {0, -0.05f, 0.3f});
    return engine::Share(mesh);
}

engine::MeshHandle TopHat() {
    engine::Mesh mesh = shapes::Cylinder(0.22f, 0.42f, 16, Color::Bytes(25, 25, 30));
    mesh.Append(shapes::Cylinder(0.36f, 0.04f, 16, Color::Bytes(25, 25, 30)), {0, -0.2f, 0});
    // A radius 0.005 larger than the crown's keeps the gold ring outside its wall; equal radii
    // would make the two surfaces coincide and flicker.
    mesh.Append(shapes::Cylinder(0.225f, 0.07f, 16, Color::Bytes(250, 196, 40)), {0, -0.12f, 0});
    return engine::Share(mesh);
}

engine::MeshHandle Hood() {
    // Set 0.04 back on the head, the hood reaches z 0.27 in front while the 0.28 head reaches
    // further, so the face comes through.
    return engine::Share(shapes::Sphere(0.31f, 16, 10, Color::Bytes(30, 30, 40)));
}

void AddHat(engine::GameObject& skin, const char* name, engine::MeshHandle mesh, Vector3 at) {
    engine::GameObject* hat = skin.world().CreateObject(name, &skin.transform());
    hat->transform().SetLocalPosition(at);
    hat->AddComponent<engine::MeshRenderer>(std::move(mesh));
    hat->SetActive(false);
}

}  // namespace

void AddOutfits(engine::GameObject& player) {
    // Without the skin no hats are made, but the outfits are still added.
    if (engine::Transform* skin = player.transform().Find("Skin_Robber")) {
        AddHat(skin->gameObject(), "Hat_Cap", Cap(), {0, 1.72f, 0});
        AddHat(skin->gameObject(), "Hat_Hood", Hood(), {0, 1.64f, -0.04f});
        AddHat(skin->gameObject(), "Hat_TopHat", TopHat(), {0, 2.02f, 0});
    }
    auto* outfit = player.AddComponent<RobberOutfit>();
    // The last value of an entry is the name of a hat made above, and must match it exactly; it is
    // empty for a bare head.
    outfit->outfits = {
        {"Classic stripes", "经典条纹", Body(Color::Bytes(40, 40, 48), Color::Bytes(230, 230, 230)),
         Color::White(), ""},
        {"Red hoodie", "红色卫衣", Body(Color::Bytes(200, 45, 45), Color::Bytes(40, 40, 48)),
         Color::White(), "Hat_Cap"},
        {"Night ninja", "夜行忍者", Body(Color::Bytes(28, 28, 36), Color::Bytes(200, 30, 40)),
         Color::Bytes(255, 60, 60), "Hat_Hood"},
        {"Gold suit", "金色礼服", Body(Color::Bytes(235, 185, 50), Color::Bytes(30, 30, 30)),
         Color::White(), "Hat_TopHat"},
    };
}

}  // namespace content::panels
