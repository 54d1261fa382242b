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
        if (p.collider) p.collider->physics_ = nullptr;
    }
    for (Rigidbody* body : bodies_)
        body->physics_ = nullptr;
}

void PhysicsWorld::OnPhysicsStep(float fixedDt) {
    SyncIfMoved();
    StepBodies(fixedDt);
    SyncIfMoved();
    FindContacts();
    contacts_.Update(touching_, changes_);
    QueueEvents();
    // Callbacks may add or remove colliders; the queued events are a copy they cannot disturb.
    std::vector<TriggerEvent> events;
    events.swap(events_);
    for (const TriggerEvent& event : events)
        Dispatch(event);
    events.clear();
    events_.swap(events);
}

void PhysicsWorld::SyncIfMoved() {
    if (Transform::ChangeCount() != syncedAt_) SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
    for (Watch& w : watches_) {
        const std::uint32_t version = w.transform->Version();
        if (version == w.version) continue;
        w.version = version;
        UpdateShape(w.proxy);
    }
    syncedAt_ = Transform::ChangeCount();
}

void PhysicsWorld::UpdateShape(std::uint32_t id) {
    Proxy& p = proxies_[id];
    p.shape = p.collider->WorldShape();
    p.bounds = p.shape.Bounds();
    grid_.Place(id, p.bounds);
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
    p.serial = nextSerial_++;
    p.trigger = c.trigger_;
    p.watch = std::uint32_t(watches_.size());
    watches_.push_back({&c.transform(), c.transform().Version(), id});
    c.physics_ = this;
    c.proxy_ = id;
    c.serial_ = p.serial;
    UpdateShape(id);
    MarkBodies(*p.object);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.physics_ != this) return;
    const std::uint32_t id = c.proxy_;
    contacts_.Forget(c.serial_);
    grid_.Remove(id);
    const std::uint32_t w = proxies_[id].watch;
    watches_[w] = watches_.back();
    proxies_[watches_[w].proxy].watch = w;
    watches_.pop_back();
    GameObject& object = *proxies_[id].object;
    proxies_[id] = {};
    freeProxies_.push_back(id);
    c.physics_ = nullptr;
    MarkBodies(object);
}

void PhysicsWorld::Refresh(Collider& c) {
    if (c.physics_ != this) return;
    proxies_[c.proxy_].trigger = c.trigger_;
    UpdateShape(c.proxy_);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.physics_) return;
    body.physics_ = this;
    bodies_.push_back(&body);
    MarkBodies(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.physics_ != this) return;
    std::erase(bodies_, &body);
    body.physics_ = nullptr;
    MarkBodies(body.gameObject());
}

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
        if (collider && collider->physics_ == this) proxies_[collider->proxy_].body = body;
    }
    bodyProxiesDirty_ = true;
}

}  // namespace engine
