// The sleeping bodies, found by where they lie: adding or waking many bodies costs time in
// proportion to their number, not its square.
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// A grid rebuilt from scratch costs about as much as this many stale tickets visited.
constexpr std::size_t kRebuildSlack = 64;

bool IsEmpty(const geom::Aabb& b) {
    return !(b.min.x <= b.max.x && b.min.y <= b.max.y && b.min.z <= b.max.z);
}

}  // namespace

void PhysicsWorld::FileSleeper(Rigidbody& body) {
    // A body without solid parts has nothing a change could touch.
    if (IsEmpty(body.sleepBounds_)) return;
    if (ticketSlots_.size() > 2 * bodies_.size() + kRebuildSlack) {
        RebuildSleepers();  // which files this body too
        return;
    }
    body.sleepTicket_ = static_cast<std::uint32_t>(ticketSlots_.size());
    ticketSlots_.push_back(body.slot_);
    sleepers_.Place(body.sleepTicket_, body.sleepBounds_);
}

bool PhysicsWorld::LiveTicket(std::uint32_t ticket, Rigidbody*& body) const {
    body = bodies_[ticketSlots_[ticket]];
    return body && body->asleep_ && body->sleepTicket_ == ticket;
}

void PhysicsWorld::WakeBodiesNear(const geom::Aabb& area) {
    nearTickets_.clear();
    sleepers_.Query(area, [&](std::uint32_t ticket) { nearTickets_.push_back(ticket); });
    for (std::uint32_t ticket : nearTickets_) {
        Rigidbody* body = nullptr;
        if (!LiveTicket(ticket, body)) {
            ++staleSeen_;
        } else if (body->sleepBounds_.Overlaps(area)) {
            body->WakeUp();
        }
    }
    if (staleSeen_ > ticketSlots_.size() + bodies_.size() + kRebuildSlack) RebuildSleepers();
}

void PhysicsWorld::RebuildSleepers() {
    sleepers_ = geom::UniformGrid(kSleeperCell);
    ticketSlots_.clear();
    staleSeen_ = 0;
    for (Rigidbody* body : bodies_) {
        if (!body || !body->asleep_ || IsEmpty(body->sleepBounds_)) continue;
        body->sleepTicket_ = static_cast<std::uint32_t>(ticketSlots_.size());
        ticketSlots_.push_back(body->slot_);
        sleepers_.Place(body->sleepTicket_, body->sleepBounds_);
    }
}

// Keeps the order bodies step in; the tickets name slots, so they are filed again.
void PhysicsWorld::CompactBodies() {
    std::size_t kept = 0;
    for (Rigidbody* body : bodies_) {
        if (!body) continue;
        body->slot_ = static_cast<std::uint32_t>(kept);
        bodies_[kept++] = body;
    }
    bodies_.resize(kept);
    bodyHoles_ = 0;
    RebuildSleepers();
}

}  // namespace engine
