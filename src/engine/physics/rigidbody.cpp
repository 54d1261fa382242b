// Rigid body registration and forces; the stepping is PhysicsWorld's (body_step.cpp).
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    WakeUp();
    const float m = std::max(mass, 1e-7f);  // a zero or negative mass must not divide by zero
    switch (mode) {
        case ForceMode::Force:
            pendingPerSecond_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingPerSecond_ += force;
            break;
        case ForceMode::Impulse:
            pendingChange_ += force / m;
            break;
        case ForceMode::VelocityChange:
            pendingChange_ += force;
            break;
    }
}

void Rigidbody::WakeUp() {
    asleep_ = false;
    stillSteps_ = 0;
}

void Rigidbody::OnEnable() {
    WakeUp();
    world().Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
