// Building blocks of the building templates.
#include "content/buildings/building_parts.h"

#include <memory>

#include "buildings/door_leaf.h"
#include "content/world/tile_parts.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content::buildings {
namespace {

using engine::Vector3;

// Builds the shared pieces of the buildings and the car: child objects, wall boxes, moving leaves,
// signs and trigger areas. A door takes two steps: AddDoorAnimator puts an animator on an object,
// then AddLeaf hangs a leaf that points to that animator, so the animator has to exist first. The
// door animators share one constant controller. Positions are local to the parent object passed
// in.
std::shared_ptr<const engine::AnimatorController> DoorController() {
    // Built on the first call and shared from then on; it is const because a change for one door
    // would reach them all. Its single state has no motion of its own: the open pose comes from
    // the offsets AddLeaf hands to DoorLeaf.
    static const auto controller = std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController{{{"Open", engine::AnimatorParameterType::Bool},
                                    {"Speed", engine::AnimatorParameterType::Float}},
                                   {engine::AnimatorLayer{.states = {{.name = "Closed"}}}}});
    return controller;
}

void AddWall(engine::GameObject& object, Vector3 center, Vector3 size) {
    object.AddComponent<engine::BoxCollider>(center, size);
}

}  // namespace

engine::GameObject& AddPart(engine::GameObject& parent, std::string name, Vector3 at,
                            const engine::MeshHandle* mesh, float yaw) {
    engine::GameObject& part = world::AddChild(parent, std::move(name), at);
    part.transform().SetLocalEulerAngles({0, yaw, 0});
    // Without a mesh the child has no renderer and serves as a group or a marker point.
    if (mesh) part.AddComponent<engine::MeshRenderer>(*mesh);
    return part;
}

// Places five boxes: the back, two sides and a front piece on either side of the doorway. Each
// centre is moved inwards by half the thickness, so the outer faces match the shell's size. The
// gap runs the full height, with no box above the door.
void AddWallColliders(engine::GameObject& object, ShellSize s, float doorWidth) {
    const float t = kWallThickness;
    const float y = s.height / 2;
    AddWall(object, {0, y, s.depth / 2 - t / 2}, {s.width, s.height, t});
    AddWall(object, {-s.width / 2 + t / 2, y, 0}, {t, s.height, s.depth});
    AddWall(object, {s.width / 2 - t / 2, y, 0}, {t, s.height, s.depth});
    // For the house, (5 - 1.6) / 2 gives pieces 1.7 wide, centred at x = -1.65 and 1.65, so they
    // span 0.8 to 2.5 on each side. The doorway must be narrower than the shell, or this width is
    // no longer positive.
    const float side = (s.width - doorWidth) / 2;
    for (float sign : {-1.0f, 1.0f})
        AddWall(object, {sign * (doorWidth + side) / 2, y, -s.depth / 2 + t / 2},
                {side, s.height, t});
}

engine::Animator& AddDoorAnimator(engine::GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>(DoorController());
    animator->SetEnabled(false);
    return *animator;
}

engine::MeshRenderer& AddLeaf(engine::GameObject& building, engine::Animator& animator,
                              const LeafDef& def) {
    engine::GameObject& leaf = AddPart(building, "Door", def.at, def.mesh);
    // A zero size, the default, means no blocking box, as for the car's trunk lid. Otherwise the
    // centre is half the size away from the hinge: a 1.6 by 2.2 door gets its centre at (0.8, 1.1,
    // 0).
    if (def.solid.SqrMagnitude() > 0)
        leaf.AddComponent<engine::BoxCollider>(Vector3{def.solid.x / 2, def.solid.y / 2, 0},
                                               def.solid);
    auto* door = leaf.AddComponent<DoorLeaf>();
    door->animator = &animator;
    door->openOffset = def.openOffset;
    door->openEuler = def.openEuler;
    // Needs def.mesh to be set, since AddPart adds the renderer only for a given mesh.
    return *leaf.GetComponent<engine::MeshRenderer>();
}

void AddLockSign(engine::GameObject& building, float height) {
    engine::GameObject& sign = world::AddChild(building, "FengSuo");
    engine::GameObject& canvasObject = world::AddChild(sign, "Canvas", {0, height, 0});
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // 240 by 120 units over 2.4 by 1.2 in the world is 100 units per world unit on both axes,
    // which keeps the lettering unstretched; AddNameBoard keeps the same ratio.
    canvas->SetReferenceResolution({240, 120});
    canvas->SetWorldSize({2.4f, 1.2f});
    auto* back = world::AddChild(canvasObject, "Back").AddComponent<engine::Image>();
    back->SetColor(engine::Color::Bytes(30, 30, 40, 200));
    auto* fill = world::AddChild(canvasObject, "File").AddComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetColor(engine::Color::Bytes(220, 50, 50, 220));
    fill->SetFillAmount(1);
    auto* text = world::AddChild(canvasObject, "NewIslandCost").AddComponent<engine::Text>();
    text->SetFontSize(64);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    sign.SetActive(false);
}

void AddNameBoard(engine::GameObject& building, const char* text, Vector3 at, float width,
                  engine::Color color) {
    engine::GameObject& board = world::AddChild(building, "Sign", at);
    auto* canvas = board.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetReferenceResolution({width * 100, 60});
    canvas->SetWorldSize({width, 0.6f});
    auto* label = world::AddChild(board, "Text").AddComponent<engine::Text>();
    label->SetFontSize(46);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetText(text);
}

engine::GameObject& AddArea(engine::GameObject& parent, std::string name, const char* tag,
                            Vector3 at, Vector3 size) {
    engine::GameObject& area = world::AddChild(parent, std::move(name), at);
    area.SetTag(tag);
    world::AddTriggerBox(area, size);
    // Returned so that a caller can add to the area, as the nightclub does with its pad meshes.
    return area;
}

}  // namespace content::buildings
