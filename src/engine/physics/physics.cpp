// The static queries, forwarded to the current world's physics.
#include "engine/physics/physics.h"

namespace engine {
namespace {

// Each static query looks up the current world anew and hands over to its PhysicsWorld, so no
// pointer outlives a change of world; without a current world the ray casts return false and the
// overlap returns an empty list.
PhysicsWorld* Current() {
    World* world = World::CurrentOrNull();
    return world ? &world->Service<PhysicsWorld>() : nullptr;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
    PhysicsWorld* physics = Current();
    // On false, hit keeps whatever the caller had in it.
    return physics && physics->Raycast(origin, direction, maxDistance, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, ignored);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, TriggerQuery triggers) {
    PhysicsWorld* physics = Current();
    return physics ? physics->OverlapSphere(center, radius, triggers) : std::vector<Collider*>{};
}

}  // namespace engine
