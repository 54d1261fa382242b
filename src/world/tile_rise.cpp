// The stand-ins: one object a renderer on the rising frame, in the renderer's world pose.
#include "world/tile_rise.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

// Awake switches off the tile's enabled renderers and puts copies of them under a lowered frame,
// Update lifts that frame to height 0, and Finish switches the originals back on and destroys the
// frame. Finish also runs from OnDestroy, so a rise cut short leaves no frame behind.
void TileRise::Awake() {
    frame_ = world().CreateObject("TileRise");
    frame_->transform().SetPosition({0, -kDepth, 0});
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        // Skipped so that Finish does not switch on a renderer that was off before the rise.
        if (!r->enabled()) continue;
        engine::GameObject* look = world().CreateObject("RisingLook", &frame_->transform());
        look->transform().SetLocalPosition(r->transform().Position());
        look->transform().SetLocalRotation(r->transform().Rotation());
        look->transform().SetLocalScale(r->transform().LossyScale());
        auto* copy = look->AddComponent<engine::MeshRenderer>(r->mesh, r->color);
        copy->castShadows = r->castShadows;
        copy->receiveShadows = r->receiveShadows;
        r->SetEnabled(false);
        waiting_.emplace_back(r);
    }
}

void TileRise::Update() {
    if (!frame_) return;
    elapsed_ += world().clock().StepDelta();
    // Halfway, at 0.3 s, left is 0.5 and its cube 0.125, so the frame is only 0.3125 below its
    // place.
    const float left = 1 - std::min(elapsed_ / kSeconds, 1.0f);
    // Eased out: quick from the sea, slow into place.
    frame_->transform().SetPosition({0, -kDepth * left * left * left, 0});
    if (left <= 0) Finish();
}

void TileRise::OnDestroy() {
    Finish();
}

void TileRise::Finish() {
    for (const engine::Ref<engine::MeshRenderer>& r : waiting_) {
        if (r) r->SetEnabled(true);
    }
    waiting_.clear();
    if (frame_) world().Destroy(frame_.get());
    // With the frame cleared, later updates return early and a second Finish does nothing.
    frame_ = {};
}
