// The physics of one world (world.Service<PhysicsWorld>()): colliders in a broad-phase grid,
// rigid bodies stepped after each FixedUpdate, trigger contacts found and dispatched per step,
// and the queries (ray casts, overlaps, capsule sweeps) of game code and the character controller.
//
// A trigger contact is a touching pair of colliders on different objects where at least one is a
// trigger and at least one sits on a moving body (an object with a Rigidbody or a
// CharacterController). Each step reports, in order of the colliders' registration: the pairs
// that ended (OnTriggerExit), those that began (OnTriggerEnter), then every touching pair
// (OnTriggerStay, so also on the step a contact begins). Every component of both objects is
// called, disabled ones too, with the other collider. A collider that leaves the world (disabled,
// deactivated, destroyed) ends its contacts without an exit; back and still touching, it enters
// again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/grid.h"
#include "engine/physics/separation.h"
#include "engine/physics/sweep.h"
#include "engine/scene/world.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

enum class TriggerQuery { Ignore, Include };

class PhysicsWorld final : public WorldService, private TransformWatcher {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void OnPhysicsStep(float fixedDt) override;

    Vector3 gravity{0, -9.81f, 0};

    // The nearest non-trigger collider along the ray within maxDistance (which may be infinite);
    // a collider holding the origin is not hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);
    // The colliders touching the sphere, in order of registration.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                         TriggerQuery triggers = TriggerQuery::Ignore);
    // The first solid collider, not on `ignore`, that a capsule moving by `motion` comes within
    // `skin` of.
    geom::SweepHit SweepCapsule(const geom::Capsule& capsule, Vector3 motion, float skin,
                                const GameObject* ignore);
    // The solid collider, not on `ignore`, that the capsule sinks deepest into, if any.
    bool DeepestPenetration(const geom::Capsule& capsule, const GameObject* ignore,
                            geom::Separation& deepest);
    // Brings cached shapes up to date with the transforms that moved since the last sync; queries
    // do this themselves.
    void SyncTransforms();

    // Called by the components as they enable, disable and change.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Refresh(Collider& c);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    struct Proxy {
        Collider* collider = nullptr;  // null in a free slot
        GameObject* object = nullptr;
        geom::Shape shape;
        geom::Aabb bounds;
        std::uint64_t serial = 0;
        std::uint32_t watch = 0;        // index into watches_
        std::uint32_t nextOnWatch = 0;  // the next proxy on the same transform, or kNone
        bool trigger = false;
        bool body = false;  // its object has a Rigidbody or a CharacterController
    };
    // One per transform that carries colliders; its transform reports each move, so a sync
    // visits only the proxies of what moved.
    struct Watch {
        Transform* transform = nullptr;  // null in a free slot
        std::uint32_t firstProxy = 0;
        bool queued = false;  // listed in moved_
    };
    static constexpr std::uint32_t kNone = ~0u;
    enum class Phase { Enter, Stay, Exit };
    struct TriggerEvent {
        Phase phase;
        Ref<Collider> first, second;
        std::uint64_t firstSerial, secondSerial;
    };

    // Whether a value beats the best so far; equal values go to the older collider, so results
    // never depend on the order the grid holds them in.
    static bool Beats(float value, std::uint64_t serial, float best, std::uint64_t bestSerial) {
        return value < best || (value == best && serial < bestSerial);
    }
    void TransformMoved(std::uint32_t watch) override;
    void WatchTransform(std::uint32_t id);
    void UnwatchTransform(std::uint32_t id);
    void UpdateShape(std::uint32_t id);
    geom::UniformGrid& GridOf(const Proxy& p) { return p.trigger ? triggers_ : solids_; }
    void MarkBodies(GameObject& object);
    bool IsBody(const GameObject& object) const;
    // Calls visit(proxy) for each solid collider near `area` that is not on `ignore`;
    // with `bodies` false only for the static ones.
    template <class F>
    void ForSolidsNear(const geom::Aabb& area, const GameObject* ignore, bool bodies, F&& visit);

    // Rigid bodies (body_step.cpp).
    void StepBodies(float dt);
    void MoveBody(Rigidbody& body, Vector3& velocity, float dt);
    void PushOut(const GameObject& object, Vector3& offset, Vector3& velocity);
    bool Disturbed(const Rigidbody& body) const;
    void NoteStillness(Rigidbody& body, std::uint32_t versionBefore);
    // Wakes the sleeping bodies that a change of the static world within `area` may move
    // (sleepers.cpp), finding them by where they lie.
    void WakeBodiesNear(const geom::Aabb& area);
    void FileSleeper(Rigidbody& body);
    bool LiveTicket(std::uint32_t ticket, Rigidbody*& body) const;
    void RebuildSleepers();
    void CompactBodies();
    void WakeObject(GameObject& object);
    static bool Supports(const Proxy& p) { return !p.trigger && !p.body; }

    // Trigger contacts (physics_contacts.cpp).
    void FindContacts();
    void QueueEvents();
    void Dispatch(const TriggerEvent& event);
    bool StillIn(const Ref<Collider>& c, std::uint64_t serial) const;

    // Solids and triggers apart: rays, sweeps and pushes walk past no trigger, and a solid body
    // looks for contacts among the triggers only.
    geom::UniformGrid solids_, triggers_;
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeProxies_;
    std::vector<Watch> watches_;
    std::vector<std::uint32_t> freeWatches_;
    std::vector<std::uint32_t> moved_;  // watches whose transform moved since the last sync
    // In the order they were added, which is the order they step in; a removed body leaves a
    // null until the list is compacted.
    std::vector<Rigidbody*> bodies_;
    std::size_t bodyHoles_ = 0;
    // Sleeping bodies by the bounds they fell asleep in, so that a change to the static world
    // visits only those near it. Each sleep files a new ticket; a ticket whose body woke, slept
    // again or left is stale and skipped, and the grid is rebuilt once stale tickets cost more
    // than that, so nothing is ever unlinked from it one by one.
    static constexpr float kSleeperCell = 2;  // about a coin's size: a pile spreads over cells
    geom::UniformGrid sleepers_{kSleeperCell};
    std::vector<std::uint32_t> ticketSlots_;  // the body slot of each ticket
    std::size_t staleSeen_ = 0;
    std::vector<std::uint32_t> nearTickets_;  // WakeBodiesNear's list, kept for its capacity
    std::vector<std::uint32_t> bodyProxies_;
    std::vector<std::uint32_t> parts_;  // the solid colliders of the body being moved
    bool bodyProxiesDirty_ = false;
    std::uint64_t nextSerial_ = 1;

    ContactTracker contacts_;
    std::vector<ContactPair> touching_;
    ContactChanges changes_;
    std::vector<TriggerEvent> events_;
    std::vector<Ref<Component>> receivers_;  // Dispatch's list, kept for its capacity
};

template <class F>
void PhysicsWorld::ForSolidsNear(const geom::Aabb& area, const GameObject* ignore, bool bodies,
                                 F&& visit) {
    solids_.Query(area, [&](std::uint32_t id) {
        const Proxy& p = proxies_[id];
        if ((p.body && !bodies) || p.object == ignore) return;
        if (p.bounds.Overlaps(area)) visit(p);
    });
}

}  // namespace engine
