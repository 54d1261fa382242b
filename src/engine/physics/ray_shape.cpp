// Ray entry into boxes (slabs in the box's frame) and capsules. A capsule is entered first either
// through its side or through one of its end spheres, so the earliest of those entries wins.
#include "engine/physics/ray_shape.h"

#include <cmath>

#include "engine/physics/closest.h"

namespace engine::geom {
namespace {

// The earliest t >= 0 with |origin + direction t - center| = radius, for an origin outside.
bool EnterSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t) {
    const Vector3 oc = origin - center;
    const float b = Vector3::Dot(oc, direction);
    const float c = oc.SqrMagnitude() - radius * radius;
    const float disc = b * b - c;
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

// Entry through the round side, between the two end planes.
bool EnterCylinder(Vector3 origin, Vector3 direction, const Capsule& c, float& t) {
    const Vector3 axis = c.b - c.a;
    const float length = axis.Magnitude();
    if (length < 1e-6f) return false;
    const Vector3 u = axis / length;
    const Vector3 oc = origin - c.a;
    const Vector3 dp = direction - u * Vector3::Dot(direction, u);
    const Vector3 op = oc - u * Vector3::Dot(oc, u);
    const float qa = dp.SqrMagnitude();
    if (qa < 1e-12f) return false;
    const float qb = Vector3::Dot(op, dp), qc = op.SqrMagnitude() - c.radius * c.radius;
    const float disc = qb * qb - qa * qc;
    if (disc < 0) return false;
    t = (-qb - std::sqrt(disc)) / qa;
    if (t < 0) return false;
    const float along = Vector3::Dot(oc + direction * t, u);
    return along >= 0 && along <= length;
}

bool RayCapsule(Vector3 origin, Vector3 direction, float maxDistance, const Capsule& c,
                RayShapeHit& hit) {
    if ((origin - ClosestOnSegment(c.a, c.b, origin)).SqrMagnitude() <= c.radius * c.radius) {
        return false;
    }
    float best = maxDistance, t = 0;
    bool found = false;
    if (EnterCylinder(origin, direction, c, t) && t <= best) best = t, found = true;
    if (EnterSphere(origin, direction, c.a, c.radius, t) && t <= best) best = t, found = true;
    if (EnterSphere(origin, direction, c.b, c.radius, t) && t <= best) best = t, found = true;
    if (!found) return false;
    const Vector3 p = origin + direction * best;
    hit.distance = best;
    hit.normal = (p - ClosestOnSegment(c.a, c.b, p)).Normalized();
    return true;
}

bool RayBox(Vector3 origin, Vector3 direction, float maxDistance, const Box& box,
            RayShapeHit& hit) {
    const Vector3 lo = box.ToLocal(origin), ld = box.LocalDirection(direction);
    const BoxClip clip = ClipToBox(lo, ld, box.half, maxDistance);
    if (!clip.hit || clip.enterAxis < 0) return false;
    hit.distance = clip.enter;
    const float side = At(ld, clip.enterAxis) > 0 ? -1.0f : 1.0f;
    hit.normal = box.axis[clip.enterAxis] * side;
    return true;
}

}  // namespace

bool RayCastShape(Vector3 origin, Vector3 direction, float maxDistance, const Shape& shape,
                  RayShapeHit& hit) {
    if (shape.kind == ShapeKind::Box) return RayBox(origin, direction, maxDistance, shape.box, hit);
    return RayCapsule(origin, direction, maxDistance, shape.capsule, hit);
}

}  // namespace engine::geom
