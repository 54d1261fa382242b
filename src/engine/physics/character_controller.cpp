// The character controller component: its capsule, and Move through the physics world's sweeps
// (its own object's colliders are not obstacles).
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Carries one requested move from the component to the motion code and back. Move wraps the
// PhysicsWorld in a caster for the length of the call, takes the capsule from WorldShape and lets
// MoveCapsule do the sweeping, then keeps the returned flags and shifts the transform.
class WorldCaster final : public CapsuleCaster {
public:
    WorldCaster(PhysicsWorld& physics, const GameObject& self) : physics_(physics), self_(self) {}
    geom::SweepHit Sweep(const geom::Capsule& c, Vector3 motion, float skin) override {
        return physics_.SweepCapsule(c, motion, skin, &self_);
    }
    bool Deepest(const geom::Capsule& c, geom::Separation& deepest) override {
        return physics_.DeepestPenetration(c, &self_, deepest);
    }

private:
    PhysicsWorld& physics_;
    const GameObject& self_;
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The larger horizontal scale sets the radius: 0.5 under scale (2, 1, 3) gives 1.5. The axis is
// world up, so tilting the object can move the centre but never leans the capsule.
geom::Shape CharacterController::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.LossyScale();
    const float radius = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.z));
    return geom::Shape::Of(geom::Capsule::Upright(t.TransformPoint(center_), Vector3::Up(), radius,
                                                  std::fabs(height_ * s.y)));
}

CollisionFlags CharacterController::Move(Vector3 delta) {
    // NaN compares false with minMoveDistance, so without Finite it would get through to the
    // position.
    if (!IsActiveAndEnabled() || !Finite(delta) || delta.Magnitude() < minMoveDistance) {
        return flags_;
    }
    MoveSettings settings;
    settings.skin = std::max(skinWidth, 0.0f);
    settings.stepOffset = Mathf::Clamp(stepOffset, 0.0f, std::fabs(height_));
    // Above 90 degrees the cosine turns negative and downward-facing surfaces would pass as
    // walkable.
    settings.slopeLimit = Mathf::Clamp(slopeLimit, 0.0f, 90.0f);
    WorldCaster caster(world().Service<PhysicsWorld>(), gameObject());
    const MoveResult result = MoveCapsule(caster, WorldShape().capsule, delta, settings);
    flags_ = result.flags;
    Transform& t = transform();
    t.SetPosition(t.Position() + result.displacement);
    return flags_;
}

}  // namespace engine
