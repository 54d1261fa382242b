// A simple rigid body: the physics step moves its object by its velocity, pulls it down by
// gravity and stops it against static (non-trigger, bodiless) colliders, so it comes to rest on
// them. It does not turn. A kinematic body is moved by game code and only takes part in triggers.
// A body that has lain still for a few steps sleeps and costs nothing until something could move
// it: a force, a new velocity, its object moved, its gravity switched, or a static collider near
// it changed.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,          // velocity change = force * step / mass, over the next step
    Acceleration,   // velocity change = force * step
    Impulse,        // velocity change = force / mass
    VelocityChange  // velocity change = force
};

class Rigidbody final : public Component {
public:
    // Read and written by each physics step.
    Vector3 velocity;
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;

    // Applied on the next physics step, whatever mode.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const { return asleep_; }
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 pendingPerSecond_;  // scaled by the step's length when applied
    Vector3 pendingChange_;
    PhysicsWorld* physics_ = nullptr;  // set while registered
    std::uint32_t slot_ = 0;           // its place in the world's list of bodies
    std::uint32_t sleepTicket_ = 0;    // its entry among the sleeping bodies, while it sleeps
    // Sleep: the steps lain still so far, and what the body saw as it fell asleep.
    int stillSteps_ = 0;
    bool asleep_ = false;
    bool sleptWithGravity_ = false;
    std::uint32_t sleptAtVersion_ = 0;
    Vector3 sleptUnderGravity_;
    geom::Aabb sleepBounds_;  // its solid parts, a little grown
};

}  // namespace engine
