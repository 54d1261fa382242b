// Rigid bodies in a physics step: pending forces, gravity, then the move, cut into sub-steps no
// longer than half the body's thinnest part so it cannot pass through a floor, each followed by
// pushing the body out of static colliders and dropping the velocity that drove it in; and the
// sleep of bodies that came to rest.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr int kMaxSubsteps = 16;
constexpr int kPushIterations = 4;
constexpr int kStillStepsToSleep = 5;
constexpr float kStillSpeed = 1e-3f;
// How near a change to the static world must come to wake a sleeping body.
constexpr float kSleepMargin = 0.05f;

float Thickness(const geom::Shape& s) {
    if (s.kind == geom::ShapeKind::Capsule) return s.capsule.radius;
    return std::min({s.box.half.x, s.box.half.y, s.box.half.z});
}

bool Zero(Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void PhysicsWorld::StepBodies(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (!bodies_[i]) continue;
        Rigidbody& body = *bodies_[i];
        const Vector3 change = body.pendingPerSecond_ * dt + body.pendingChange_;
        body.pendingPerSecond_ = body.pendingChange_ = {};
        if (body.isKinematic) continue;
        if (body.asleep_ && Disturbed(body)) body.WakeUp();
        if (body.asleep_) continue;
        const std::uint32_t before = body.transform().Version();
        Vector3 velocity = body.velocity + change;
        if (body.useGravity) velocity += gravity * dt;
        MoveBody(body, velocity, dt);
        body.velocity = velocity;
        NoteStillness(body, before);
    }
}

bool PhysicsWorld::Disturbed(const Rigidbody& body) const {
    return !Zero(body.velocity) || body.transform().Version() != body.sleptAtVersion_ ||
           body.useGravity != body.sleptWithGravity_ || !Zero(gravity - body.sleptUnderGravity_);
}

// A body that neither moved nor gained speed for a few steps would go on doing exactly that.
void PhysicsWorld::NoteStillness(Rigidbody& body, std::uint32_t versionBefore) {
    const bool still = body.transform().Version() == versionBefore &&
                       body.velocity.SqrMagnitude() < kStillSpeed * kStillSpeed;
    body.stillSteps_ = still ? body.stillSteps_ + 1 : 0;
    if (body.stillSteps_ < kStillStepsToSleep) return;
    body.asleep_ = true;
    body.velocity = {};
    body.sleptAtVersion_ = body.transform().Version();
    body.sleptWithGravity_ = body.useGravity;
    body.sleptUnderGravity_ = gravity;
    body.sleepBounds_ = geom::Aabb::Empty();
    for (const auto& c : body.gameObject().Components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || collider->physics_ != this || collider->trigger_) continue;
        body.sleepBounds_ = geom::Aabb::Union(
            body.sleepBounds_, proxies_[collider->proxy_].bounds.Expanded(kSleepMargin));
    }
    FileSleeper(body);
}

void PhysicsWorld::MoveBody(Rigidbody& body, Vector3& velocity, float dt) {
    const Vector3 motion = velocity * dt;
    if (!Finite(motion) || motion.SqrMagnitude() == 0) return;
    GameObject& object = body.gameObject();
    parts_.clear();
    float thinnest = std::numeric_limits<float>::infinity();
    for (const auto& c : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || collider->physics_ != this || collider->trigger_) continue;
        parts_.push_back(collider->proxy_);
        thinnest = std::min(thinnest, Thickness(proxies_[collider->proxy_].shape));
    }
    int steps = 1;
    if (!parts_.empty()) {
        const float reach = std::max(0.5f * thinnest, 1e-3f);
        steps = int(std::clamp(std::ceil(motion.Magnitude() / reach), 1.0f, float(kMaxSubsteps)));
    }
    Vector3 offset;
    for (int s = 0; s < steps; ++s) {
        offset += velocity * (dt / float(steps));
        if (!parts_.empty()) PushOut(object, offset, velocity);
    }
    // A body at rest is pushed back to where it was, give or take rounding: leave its transform
    // (and every cache keyed on it) untouched.
    if (offset.SqrMagnitude() < 1e-12f) return;
    Transform& t = body.transform();
    t.SetPosition(t.Position() + offset);
}

void PhysicsWorld::PushOut(const GameObject& object, Vector3& offset, Vector3& velocity) {
    for (int i = 0; i < kPushIterations; ++i) {
        geom::Separation deepest;
        std::uint64_t deepestSerial = ~0ull;
        for (std::uint32_t id : parts_) {
            const geom::Shape moved = proxies_[id].shape.Translated(offset);
            ForSolidsNear(moved.Bounds(), &object, false, [&](const Proxy& p) {
                const geom::Separation s = geom::Separate(moved, p.shape);
                if (Beats(s.distance, p.serial, deepest.distance, deepestSerial)) {
                    deepest = s;
                    deepestSerial = p.serial;
                }
            });
        }
        if (deepest.distance >= 0) return;
        offset += deepest.normal * -deepest.distance;
        const float into = Vector3::Dot(velocity, deepest.normal);
        if (into < 0) velocity -= deepest.normal * into;
    }
}

}  // namespace engine
