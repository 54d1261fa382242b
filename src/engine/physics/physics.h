// Queries of the running world's physics, for game code: Physics::Raycast(...) instead of
// World::Current().Service<PhysicsWorld>().Raycast(...). Without a running world nothing is hit.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                TriggerQuery triggers = TriggerQuery::Ignore);
};

}  // namespace engine
