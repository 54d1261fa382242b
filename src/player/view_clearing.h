// What stands between the camera and the robber fades, so that he is never lost behind a palm
// or a house: content marks such things (their own mesh renderer) as ViewOccluders, and the main
// camera's ViewClearing fades each one whose bounds its lines of sight to the robber cross, and
// brings it back once he has passed. Only a view: nothing of play reads the colours it changes.
#pragma once

#include <vector>

#include "core/world_list.h"
#include "engine/math/color.h"
#include "engine/physics/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

class ViewOccluder : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The world box of the object's mesh, worked out again when the object moved.
    const engine::geom::Aabb& Bounds();
    // Fades towards see-through while `hides`, back to solid otherwise.
    void Fade(bool hides, float dt);
    float Opacity() const { return opacity_; }

private:
    engine::geom::Aabb bounds_ = engine::geom::Aabb::Empty();
    engine::Vector3 boundsAt_;
    bool boundsKnown_ = false;
    float opacity_ = 1;
    engine::Color solidColour_;
};

// The world's enabled occluders.
using ViewOccluders = WorldList<ViewOccluder>;

// On the camera, after its follow: fades the occluders in the way of its follow target.
class ViewClearing : public engine::Component {
public:
    void LateUpdate() override;
};
