// Colliders: registration with the physics world and their world-space shapes. Scale is taken as
// its absolute value; a sphere grows with the largest axis, a capsule's radius with the larger of
// its two cross axes.
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void Collider::OnEnable() {
    world().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (physics_) physics_->Refresh(*this);
}

geom::Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 half = Vector3::Scale(Abs(size_), Abs(t.LossyScale())) * 0.5f;
    return geom::Shape::Of(geom::Box(t.TransformPoint(center_), t.Rotation(), half));
}

geom::Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = Abs(t.LossyScale());
    const Vector3 c = t.TransformPoint(center_);
    return geom::Shape::Of(geom::Capsule{c, c, std::fabs(radius_) * std::max({s.x, s.y, s.z})});
}

geom::Shape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = Abs(t.LossyScale());
    return geom::Shape::Of(geom::Capsule::Upright(t.TransformPoint(center_), t.Up(),
                                                  std::fabs(radius_) * std::max(s.x, s.z),
                                                  std::fabs(height_) * s.y));
}

}  // namespace engine
