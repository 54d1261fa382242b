// Tile building blocks.
#include "content/world/tile_parts.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "player/view_clearing.h"

namespace content::world {

// Builds a tile's objects in their parent's world, at positions relative to that parent; AddProp
// goes through AddChild and then adds only the components its PropDef asks for.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name,
                             engine::Vector3 localPosition) {
    engine::GameObject* child = parent.world().CreateObject(std::move(name), &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return *child;
}

engine::GameObject& AddProp(engine::GameObject& parent, const PropDef& def,
                            engine::Vector3 localPosition, float yaw) {
    engine::GameObject& prop = AddChild(parent, def.name, localPosition);
    prop.transform().SetLocalEulerAngles({0, yaw, 0});
    if (def.mesh) prop.AddComponent<engine::MeshRenderer>(*def.mesh);
    if (def.fades) prop.AddComponent<ViewOccluder>();
    // Half the height as centre puts the box's bottom at the prop's origin: a tree's height of 2
    // gives a centre at 1, spanning 0 to 2. A bush leaves `solid` zero and gets no collider.
    if (def.solid.SqrMagnitude() > 0) {
        prop.AddComponent<engine::BoxCollider>(engine::Vector3{0, def.solid.y / 2, 0}, def.solid);
    }
    return prop;
}

void AddTriggerBox(engine::GameObject& object, engine::Vector3 size) {
    object.AddComponent<engine::BoxCollider>(engine::Vector3{0, size.y / 2, 0}, size)
        ->SetTrigger(true);
}

}  // namespace content::world
