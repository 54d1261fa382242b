// Queries against the colliders as they stand now: ray casts, sphere overlaps and the capsule
// sweeps and penetration tests that the character controller moves by.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_shape.h"

namespace engine {
namespace {

// Answers rays, sphere overlaps, capsule sweeps and penetration tests from the cached proxies.
// Each query first syncs the transforms that moved, then lets a grid name candidates, rejects by
// bounding box and runs the exact shape test on what remains. Ties and result order are settled by
// registration serial, since the grid's own order carries no meaning. Raycast and OverlapSphere
// also refuse malformed input before they touch any state.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Whether the ray meets the box within maxDistance: a cheap test before the exact one.
bool RayMeetsBounds(Vector3 origin, Vector3 inverse, float maxDistance, const geom::Aabb& b) {
    // Narrows one range of distances axis by axis; the box is met if something is left. For an
    // origin at x = 0 and a box from 2 to 4, a ray along +x gets 2 to 4, while one along -x gets
    // -4 to -2, so exit falls below enter = 0 and it misses.
    float enter = 0, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = geom::At(origin, i), inv = geom::At(inverse, i);
        float t1 = (geom::At(b.min, i) - o) * inv, t2 = (geom::At(b.max, i) - o) * inv;
        // A negative direction reaches the max face first.
        if (t1 > t2) std::swap(t1, t2);
        // NaN (a zero direction component on a bounds face) must not shrink the range.
        enter = t1 > enter ? t1 : enter;
        exit = t2 < exit ? t2 : exit;
    }
    return enter <= exit;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
    const Vector3 dir = direction.Normalized();
    // Written as !(maxDistance >= 0) so that NaN is refused along with negative values, while
    // infinity passes.
    if (!Finite(origin) || !Finite(dir) || dir.SqrMagnitude() == 0 || !(maxDistance >= 0)) {
        return false;
    }
    SyncTransforms();
    const Proxy* found = nullptr;
    geom::RayShapeHit best;
    best.distance = maxDistance;
    const Vector3 inverse{1 / dir.x, 1 / dir.y, 1 / dir.z};  // infinite along a zero component
    solids_.Ray(origin, dir, maxDistance, [&](std::uint32_t id) {
        const Proxy& p = proxies_[id];
        geom::RayShapeHit h;
        // Both tests are limited to the best distance so far, so a later hit is nearer or exactly
        // as far; the serial comparison therefore decides only between equal distances.
        if (RayMeetsBounds(origin, inverse, best.distance, p.bounds) &&
            geom::RayCastShape(origin, dir, best.distance, p.shape, h)) {
            // Equal distances go to the older collider, so ties never depend on grid order.
            if (!found || h.distance < best.distance || p.serial < found->serial) {
                found = &p;
                best = h;
            }
        }
        return best.distance;
    });
    if (!found) return false;
    hit = {found->collider, found->object, origin + dir * best.distance, best.normal,
           best.distance};
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius,
                                                   TriggerQuery triggers) {
    std::vector<Collider*> found;
    // Unlike a ray's length, the radius must be finite; zero is allowed and tests a single point.
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return found;
    SyncTransforms();
    // A capsule whose two ends coincide is a sphere, so the general shape overlap serves here.
    const geom::Shape sphere = geom::Shape::Of(geom::Capsule{center, center, radius});
    const geom::Aabb area = sphere.Bounds();
    std::vector<const Proxy*> touching;
    auto visit = [&](std::uint32_t id) {
        const Proxy& p = proxies_[id];
        if (p.bounds.Overlaps(area) && geom::Overlap(sphere, p.shape)) touching.push_back(&p);
    };
    solids_.Query(area, visit);
    if (triggers == TriggerQuery::Include) triggers_.Query(area, visit);
    // Pointers into proxies_ stay valid here because nothing adds or removes a collider between
    // the grid query and the copy below.
    std::sort(touching.begin(), touching.end(),
              [](const Proxy* a, const Proxy* b) { return a->serial < b->serial; });
    for (const Proxy* p : touching)
        found.push_back(p->collider);
    return found;
}

geom::SweepHit PhysicsWorld::SweepCapsule(const geom::Capsule& capsule, Vector3 motion, float skin,
                                          const GameObject* ignore) {
    SyncTransforms();
    // Covers the whole path, not just its ends: bounds of -0.5 to 0.5 in x moved by 3 give -0.5 to
    // 3.5, before the skin is added.
    const geom::Aabb area =
        geom::Aabb::Union(capsule.Bounds(), capsule.Translated(motion).Bounds()).Expanded(skin);
    geom::SweepHit first;
    // Its starting value is never compared, as the first hit is taken through !first.hit.
    std::uint64_t firstSerial = 0;
    ForSolidsNear(area, ignore, true, [&](const Proxy& p) {
        const geom::SweepHit h = geom::SweepCapsule(capsule, motion, skin, p.shape);
        if (h.hit && (!first.hit || Beats(h.fraction, p.serial, first.fraction, firstSerial))) {
            first = h;
            firstSerial = p.serial;
        }
    });
    return first;
}

bool PhysicsWorld::DeepestPenetration(const geom::Capsule& capsule, const GameObject* ignore,
                                      geom::Separation& deepest) {
    SyncTransforms();
    deepest = {};
    // The highest possible serial lets a real collider win a tie against the starting value.
    // Smaller distances win, so a separation of -0.2 beats one of -0.05.
    std::uint64_t deepestSerial = ~0ull;
    ForSolidsNear(capsule.Bounds(), ignore, true, [&](const Proxy& p) {
        const geom::Separation s = geom::Separate(geom::Shape::Of(capsule), p.shape);
        if (Beats(s.distance, p.serial, deepest.distance, deepestSerial)) {
            deepest = s;
            deepestSerial = p.serial;
        }
    });
    // Only a negative distance counts as sinking in; mere touching at 0 returns false.
    return deepest.distance < 0;
}

}  // namespace engine
