// Lines of sight from the camera to the robber's feet, chest and head, tested against each
// occluder's box; an occluder's colour is touched only while it changes.
#include "player/view_clearing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "player/follow_camera.h"

namespace {

// How much of an occluder still shows while it is in the way, and how fast it changes (per
// second, of the whole way from solid).
constexpr float kSeenThrough = 0.3f;
constexpr float kFadeRate = 4;
constexpr float kSightHeights[] = {0.3f, 1.0f, 1.7f};

// Whether the segment from `a` to `b` passes through the box (the slab test).
bool Crosses(engine::Vector3 a, engine::Vector3 b, const engine::geom::Aabb& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = engine::geom::At(a, axis), along = engine::geom::At(b, axis) - from;
        const float lo = engine::geom::At(box.min, axis), hi = engine::geom::At(box.max, axis);
        if (std::abs(along) < 1e-6f) {
            if (from < lo || from > hi) return false;
            continue;
        }
        float t0 = (lo - from) / along, t1 = (hi - from) / along;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

engine::geom::Aabb MeshBox(const engine::MeshRenderer& r) {
    engine::geom::Aabb box = engine::geom::Aabb::Empty();
    if (!r.mesh) return box;
    engine::geom::Aabb local = engine::geom::Aabb::Empty();
    for (const engine::MeshVertex& v : r.mesh->vertices) {
        local.min = engine::Vector3::Min(local.min, v.position);
        local.max = engine::Vector3::Max(local.max, v.position);
    }
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p{corner & 1 ? local.max.x : local.min.x,
                                corner & 2 ? local.max.y : local.min.y,
                                corner & 4 ? local.max.z : local.min.z};
        const engine::Vector3 world = r.transform().TransformPoint(p);
        box.min = engine::Vector3::Min(box.min, world);
        box.max = engine::Vector3::Max(box.max, world);
    }
    return box;
}

engine::Color WithOpacity(engine::Color solid, float opacity) {
    solid.a *= opacity;
    return solid;
}

}  // namespace

void ViewOccluder::OnEnable() {
    world().Service<ViewOccluders>().Add(*this);
}

void ViewOccluder::OnDisable() {
    world().Service<ViewOccluders>().Remove(*this);
    Fade(false, 1);
}

const engine::geom::Aabb& ViewOccluder::Bounds() {
    const engine::Vector3 at = transform().Position();
    if (boundsKnown_ && at == boundsAt_) return bounds_;
    const auto* renderer = GetComponent<engine::MeshRenderer>();
    bounds_ = renderer ? MeshBox(*renderer) : engine::geom::Aabb::Empty();
    boundsAt_ = at;
    boundsKnown_ = true;
    return bounds_;
}

void ViewOccluder::AlsoFades(engine::MeshRenderer& part) {
    parts_.push_back({&part, part.color});
}

void ViewOccluder::Fade(bool hides, float dt) {
    const float target = hides ? kSeenThrough : 1.0f;
    if (opacity_ == target) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // Taken as they stand when a fade begins, so that they are given back exactly.
    if (opacity_ == 1) {
        solidColour_ = renderer->color;
        for (FadedPart& part : parts_)
            if (part.renderer) part.solid = part.renderer->color;
    }
    const float step = kFadeRate * dt;
    opacity_ =
        opacity_ < target ? std::min(target, opacity_ + step) : std::max(target, opacity_ - step);
    renderer->color = WithOpacity(solidColour_, opacity_);
    for (FadedPart& part : parts_)
        if (part.renderer) part.renderer->color = WithOpacity(part.solid, opacity_);
}

void ViewClearing::LateUpdate() {
    const auto* follow = GetComponent<FollowCamera>();
    // A camera flown elsewhere (a showcase) looks at something else: nothing is in the way.
    const engine::GameObject* robber =
        follow && follow->enabled() ? follow->followTarget.get() : nullptr;
    const engine::Vector3 eye = transform().Position();
    const float dt = world().clock().StepDelta();
    for (ViewOccluder* occluder : world().Service<ViewOccluders>().All()) {
        bool hides = false;
        if (robber) {
            const engine::geom::Aabb& box = occluder->Bounds();
            const engine::Vector3 feet = robber->transform().Position();
            for (float height : kSightHeights)
                hides = hides || Crosses(eye, feet + engine::Vector3{0, height, 0}, box);
        }
        occluder->Fade(hides, dt);
    }
}
