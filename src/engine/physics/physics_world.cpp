// The physics world's registry of colliders and bodies, the sync of cached shapes with moved
// transforms, and the order of a physics step.
#include "engine/physics/physics_world.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World&) {}

PhysicsWorld::~PhysicsWorld() {
    // The world shuts its objects down first; this only guards against components outliving it.
    for (Proxy& p : proxies_) {
        // With `physics_` null, a collider disabled after this world is gone skips its Remove call
        // instead of reaching into a dead object.
        if (p.collider) p.collider->physics_ = nullptr;
    }
    for (Watch& w : watches_) {
        if (w.transform) w.transform->SetWatcher(nullptr);
    }
    for (Rigidbody* body : bodies_) {
        if (body) body->physics_ = nullptr;
    }
}

// The first sync lets bodies move against colliders where game code last put them; the second
// brings the shapes up to where the step left them, so FindContacts tests final poses.
void PhysicsWorld::OnPhysicsStep(float fixedDt) {
    SyncTransforms();
    StepBodies(fixedDt);
    SyncTransforms();
    FindContacts();
    contacts_.Update(touching_, changes_);
    QueueEvents();
    // Callbacks may add or remove colliders; the queued events are a copy they cannot disturb.
    std::vector<TriggerEvent> events;
    events.swap(events_);
    for (const TriggerEvent& event : events)
        Dispatch(event);
    // Emptied first, so the refs go now and only the buffer's capacity returns to `events_`.
    events.clear();
    events_.swap(events);
}

void PhysicsWorld::TransformMoved(std::uint32_t watch) {
    Watch& w = watches_[watch];
    // However often a transform moves between two syncs, its watch is listed once.
    if (w.queued) return;
    w.queued = true;
    moved_.push_back(watch);
}

void PhysicsWorld::SyncTransforms() {
    // A watch freed since it was listed has no transform and no proxies left to update.
    for (std::uint32_t watch : moved_) {
        Watch& w = watches_[watch];
        // Cleared for freed watches too. A slot freed and reused while listed keeps its flag and
        // its entry in `moved_`, so the new transform is still synced.
        w.queued = false;
        if (!w.transform) continue;
        for (std::uint32_t id = w.firstProxy; id != kNone; id = proxies_[id].nextOnWatch)
            UpdateShape(id);
    }
    moved_.clear();
}

void PhysicsWorld::UpdateShape(std::uint32_t id) {
    Proxy& p = proxies_[id];
    const geom::Aabb before = p.bounds;
    p.shape = p.collider->WorldShape();
    p.bounds = p.shape.Bounds();
    GridOf(p).Place(id, p.bounds);
    if (Supports(p)) {
        // Bodies at the old place may have lost their support, and those at the new one may now be
        // touched, so both areas are woken.
        WakeBodiesNear(before);
        WakeBodiesNear(p.bounds);
    }
}

// Colliders of one object share its transform, and so its watch.
void PhysicsWorld::WatchTransform(std::uint32_t id) {
    Proxy& p = proxies_[id];
    for (const auto& c : p.object->Components()) {
        auto* other = dynamic_cast<Collider*>(c.get());
        if (!other || other == p.collider || other->physics_ != this) continue;
        p.watch = proxies_[other->proxy_].watch;
        // New proxies go in at the head: with proxy 3 registered, adding 5 on the same object
        // gives 5, 3, kNone.
        p.nextOnWatch = watches_[p.watch].firstProxy;
        watches_[p.watch].firstProxy = id;
        return;
    }
    if (freeWatches_.empty()) {
        p.watch = std::uint32_t(watches_.size());
        watches_.emplace_back();
    } else {
        p.watch = freeWatches_.back();
        freeWatches_.pop_back();
    }
    Watch& w = watches_[p.watch];
    w.transform = &p.collider->transform();
    w.firstProxy = id;
    p.nextOnWatch = kNone;
    w.transform->SetWatcher(this, p.watch);
}

void PhysicsWorld::UnwatchTransform(std::uint32_t id) {
    Watch& w = watches_[proxies_[id].watch];
    // Following the link rather than the proxy removes the head and later entries alike. The loop
    // has no end check, so `id` must be on this watch's list.
    std::uint32_t* link = &w.firstProxy;
    while (*link != id)
        link = &proxies_[*link].nextOnWatch;
    *link = proxies_[id].nextOnWatch;
    if (w.firstProxy != kNone) return;
    w.transform->SetWatcher(nullptr);
    w.transform = nullptr;
    freeWatches_.push_back(proxies_[id].watch);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.physics_) return;
    std::uint32_t id;
    if (freeProxies_.empty()) {
        id = std::uint32_t(proxies_.size());
        proxies_.emplace_back();
    } else {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    }
    Proxy& p = proxies_[id];
    p = {};
    p.collider = &c;
    p.object = &c.gameObject();
    // Each registration gets a fresh serial, so events queued for an earlier one fail StillIn even
    // if the same collider has come back.
    p.serial = nextSerial_++;
    p.trigger = c.trigger_;
    p.bounds = geom::Aabb::Empty();
    WatchTransform(id);
    c.physics_ = this;
    c.proxy_ = id;
    c.serial_ = p.serial;
    UpdateShape(id);
    // Comes last because MarkBodies considers only colliders whose `physics_` is already this
    // world.
    MarkBodies(*p.object);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.physics_ != this) return;
    const std::uint32_t id = c.proxy_;
    contacts_.Forget(c.serial_);
    // The grid, the watch list and the wake all read the proxy, so they come before it is reset.
    GridOf(proxies_[id]).Remove(id);
    UnwatchTransform(id);
    if (Supports(proxies_[id])) WakeBodiesNear(proxies_[id].bounds);
    GameObject& object = *proxies_[id].object;
    proxies_[id] = {};
    freeProxies_.push_back(id);
    c.physics_ = nullptr;
    // Runs once `physics_` is null, so a CharacterController being removed no longer makes its
    // object a body.
    MarkBodies(object);
}

void PhysicsWorld::Refresh(Collider& c) {
    if (c.physics_ != this) return;
    Proxy& p = proxies_[c.proxy_];
    // Tested with the old trigger flag: a solid turning into a trigger still wakes what rested on
    // it, which UpdateShape would by then skip.
    if (Supports(p)) WakeBodiesNear(p.bounds);
    // GridOf chooses by the proxy's flag, so the id must leave the old grid before the flag
    // changes.
    if (p.trigger != c.trigger_) GridOf(p).Remove(c.proxy_);
    p.trigger = c.trigger_;
    UpdateShape(c.proxy_);
    WakeObject(*p.object);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.physics_) return;
    body.physics_ = this;
    body.slot_ = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back(&body);
    MarkBodies(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.physics_ != this) return;
    // Leaving a null keeps the other bodies' `slot_` indices valid.
    bodies_[body.slot_] = nullptr;
    body.physics_ = nullptr;
    // Compacts once more than half the slots are holes: of 4 slots, the second removal gives 4 > 4
    // and waits, the third gives 6 > 4.
    if (++bodyHoles_ * 2 > bodies_.size()) CompactBodies();
    MarkBodies(body.gameObject());
}

// Only registered components count, so a disabled Rigidbody does not make its object a body.
bool PhysicsWorld::IsBody(const GameObject& object) const {
    for (const auto& c : object.Components()) {
        if (auto* body = dynamic_cast<const Rigidbody*>(c.get()); body && body->physics_) {
            return true;
        }
        if (auto* cc = dynamic_cast<const CharacterController*>(c.get())) {
            if (static_cast<const Collider*>(cc)->physics_) return true;
        }
    }
    return false;
}

void PhysicsWorld::MarkBodies(GameObject& object) {
    const bool body = IsBody(object);
    for (const auto& c : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || collider->physics_ != this) continue;
        Proxy& p = proxies_[collider->proxy_];
        // A solid that starts or stops being a body leaves or joins what bodies rest on.
        if (p.body != body && !p.trigger) WakeBodiesNear(p.bounds);
        p.body = body;
    }
    WakeObject(object);
    // Set even if no flag changed, as a collider that joined or left also alters which proxy ids
    // FindContacts must list.
    bodyProxiesDirty_ = true;
}

// The object's bodies move by a different set of parts from now on.
void PhysicsWorld::WakeObject(GameObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->physics_ == this) {
            body->WakeUp();
        }
    }
}

}  // namespace engine
