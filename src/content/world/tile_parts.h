// Small builders the tile templates are written with: named children, props with an optional
// solid footprint, and trigger volumes.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace content::world {

engine::GameObject& AddChild(engine::GameObject& parent, std::string name,
                             engine::Vector3 localPosition = {});

// A prop drawn with `mesh`. A non-zero `solid` is the size of the box that blocks walking,
// standing on the ground under the prop.
struct PropDef {
    std::string name;
    const engine::MeshHandle* mesh = nullptr;
    engine::Vector3 solid{};
    // Tall enough to hide the robber: fades while it stands between him and the camera.
    bool fades = false;
};
engine::GameObject& AddProp(engine::GameObject& parent, const PropDef& def,
                            engine::Vector3 localPosition, float yaw = 0);

// A box trigger of `size` standing on the object's ground.
void AddTriggerBox(engine::GameObject& object, engine::Vector3 size);

}  // namespace content::world
