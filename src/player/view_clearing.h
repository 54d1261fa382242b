// What stands between the camera and the robber fades, so that he is never lost behind a palm
// or a house: content marks such things (their own mesh renderer, and parts such as a door leaf
// that must fade with it) as ViewOccluders, and the main camera's ViewClearing fades each one
// whose bounds its lines of sight to the robber cross, and brings it back once he has passed.
// Only a view: nothing of play reads the colours it changes.
#pragma once

#include <vector>

#include "core/world_list.h"
#include "engine/math/color.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

class ViewOccluder : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The world box of the object's mesh, worked out again when the object moved.
    const engine::geom::Aabb& Bounds();
    // A part of the occluder with a mesh of its own (a door leaf) that fades with it, so that
    // no door stands solid in a see-through wall. Only the object's own mesh gives the bounds.
    void AlsoFades(engine::MeshRenderer& part);
    // Fades towards see-through while `hides`, back to solid otherwise.
    void Fade(bool hides, float dt);
    float Opacity() const { return opacity_; }

private:
    // A part's colour as it stood when the fade began, so that it is given back exactly.
    struct FadedPart {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color solid;
    };

    engine::geom::Aabb bounds_ = engine::geom::Aabb::Empty();
    engine::Vector3 boundsAt_;
    bool boundsKnown_ = false;
    float opacity_ = 1;
    std::vector<FadedPart> parts_;
    engine::Color solidColour_;
};

// The world's enabled occluders.
using ViewOccluders = WorldList<ViewOccluder>;

// On the camera, after its follow: fades the occluders in the way of its follow target.
class ViewClearing : public engine::Component {
public:
    void LateUpdate() override;
};
