// Trigger contacts: found from the moving bodies outwards through the grid, then dispatched to
// every component of both objects, each call guarded so one failing callback spares the others.
#include <algorithm>
#include <string_view>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

void PhysicsWorld::FindContacts() {
    if (bodyProxiesDirty_) {
        bodyProxies_.clear();
        for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
            if (proxies_[id].collider && proxies_[id].body) bodyProxies_.push_back(id);
        }
        bodyProxiesDirty_ = false;
    }
    touching_.clear();
    for (std::uint32_t id : bodyProxies_) {
        const Proxy& b = proxies_[id];
        auto visit = [&](std::uint32_t otherId) {
            const Proxy& o = proxies_[otherId];
            if (o.object == b.object) return;
            if (o.body && o.serial < b.serial) return;  // the other body's pass finds this pair
            if (!b.bounds.Overlaps(o.bounds) || !geom::Overlap(b.shape, o.shape)) return;
            const bool bFirst = b.serial < o.serial;
            const Proxy& first = bFirst ? b : o;
            const Proxy& second = bFirst ? o : b;
            touching_.push_back({first.serial, second.serial, first.collider, second.collider});
        };
        // Two solids never make a trigger contact.
        triggers_.Query(b.bounds, visit);
        if (b.trigger) solids_.Query(b.bounds, visit);
    }
    std::sort(touching_.begin(), touching_.end());
}

void PhysicsWorld::QueueEvents() {
    events_.clear();
    auto queue = [&](Phase phase, const std::vector<ContactPair>& pairs) {
        for (const ContactPair& p : pairs) {
            events_.push_back({phase, p.first, p.second, p.firstSerial, p.secondSerial});
        }
    };
    queue(Phase::Exit, changes_.ended);
    queue(Phase::Enter, changes_.began);
    queue(Phase::Stay, changes_.stayed);
}

bool PhysicsWorld::StillIn(const Ref<Collider>& c, std::uint64_t serial) const {
    const Collider* collider = c.get();
    return collider && collider->physics_ == this && collider->serial_ == serial;
}

void PhysicsWorld::Dispatch(const TriggerEvent& event) {
    static constexpr std::string_view kNames[] = {"OnTriggerEnter", "OnTriggerStay",
                                                  "OnTriggerExit"};
    const std::string_view name = kNames[int(event.phase)];
    auto live = [&] {
        return StillIn(event.first, event.firstSerial) && StillIn(event.second, event.secondSerial);
    };
    for (int side = 0; side < 2; ++side) {
        if (!live()) return;  // an earlier callback took one of them out of the world
        Collider& self = side == 0 ? *event.first : *event.second;
        Collider& other = side == 0 ? *event.second : *event.first;
        // Refs, as callbacks may add or remove components of either object. The list borrows a
        // kept buffer; a dispatch nested in a callback finds it taken and makes its own.
        std::vector<Ref<Component>> receivers;
        receivers.swap(receivers_);
        receivers.clear();
        for (const auto& c : self.gameObject().Components())
            receivers.emplace_back(c.get());
        for (const Ref<Component>& ref : receivers) {
            Component* c = ref.get();
            if (!c) continue;
            if (!live()) break;
            Guarded(name, [&] {
                switch (event.phase) {
                    case Phase::Enter:
                        c->OnTriggerEnter(other);
                        break;
                    case Phase::Stay:
                        c->OnTriggerStay(other);
                        break;
                    case Phase::Exit:
                        c->OnTriggerExit(other);
                        break;
                }
            });
        }
        receivers.clear();  // lets go of the refs now, not at the next dispatch
        receivers_.swap(receivers);
    }
}

}  // namespace engine
