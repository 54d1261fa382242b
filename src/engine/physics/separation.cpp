// Separation and overlap of capsules and boxes: closest points where they are apart, and the
// separating-axis test (box axes, and their cross products between boxes) where they are not.
#include "engine/physics/separation.h"

#include <cmath>
#include <limits>

#include "engine/physics/closest.h"

namespace engine::geom {
namespace {

constexpr float kContact = 1e-5f;

// Any direction off the capsule's axis, for shapes whose cores meet exactly.
Vector3 FallbackNormal(const Capsule& c) {
    const Vector3 axis = (c.b - c.a).Normalized();
    return std::fabs(axis.y) > 0.9f ? Vector3::Right() : Vector3::Up();
}

Separation CapsuleCapsule(const Capsule& a, const Capsule& b) {
    const ClosestPair cp = ClosestSegments(a.a, a.b, b.a, b.b);
    const Vector3 delta = cp.first - cp.second;
    const float len = delta.Magnitude();
    Separation s;
    s.normal = len > kContact ? delta / len : FallbackNormal(b);
    s.distance = len - a.radius - b.radius;
    s.point = cp.second + s.normal * b.radius;
    return s;
}

// The segment reaches into the box: push out along the box axis that needs the least.
Separation CapsuleInBox(const Capsule& c, const Box& box, Vector3 point) {
    const Vector3 la = box.ToLocal(c.a), lb = box.ToLocal(c.b);
    Separation s;
    s.distance = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float lo = std::fmin(At(la, i), At(lb, i)), hi = std::fmax(At(la, i), At(lb, i));
        const float h = At(box.half, i);
        const float up = h + c.radius - lo, down = hi + c.radius + h;
        const float depth = std::fmin(up, down);
        if (-depth > s.distance) {
            s.distance = -depth;
            s.normal = up <= down ? box.axis[i] : -box.axis[i];
        }
    }
    s.point = point;
    return s;
}

Separation CapsuleBox(const Capsule& c, const Box& box) {
    const ClosestPair cp = ClosestSegmentBox(c.a, c.b, box);
    const Vector3 delta = cp.first - cp.second;
    const float len = delta.Magnitude();
    if (len <= kContact) return CapsuleInBox(c, box, cp.second);
    return {len - c.radius, delta / len, cp.second};
}

float ProjectedRadius(const Box& b, Vector3 axis) {
    return b.half.x * std::fabs(Vector3::Dot(b.axis[0], axis)) +
           b.half.y * std::fabs(Vector3::Dot(b.axis[1], axis)) +
           b.half.z * std::fabs(Vector3::Dot(b.axis[2], axis));
}

// The least push along the separating-axis candidates. With `stopAbove`, the search ends (with
// no point) once some axis shows a gap beyond it: the gap found only grows from there.
Separation BoxBox(const Box& a, const Box& b,
                  float stopAbove = std::numeric_limits<float>::infinity()) {
    const Vector3 d = a.center - b.center;
    Separation s;
    s.distance = -std::numeric_limits<float>::infinity();
    auto tryAxis = [&](Vector3 axis, float bias) {
        const float along = Vector3::Dot(d, axis);
        const float gap = std::fabs(along) - ProjectedRadius(a, axis) - ProjectedRadius(b, axis);
        if (gap > s.distance + bias) {
            s.distance = gap;
            s.normal = along >= 0 ? axis : -axis;
        }
        return s.distance > stopAbove;
    };
    for (int i = 0; i < 3; ++i) {
        if (tryAxis(a.axis[i], 0) || tryAxis(b.axis[i], 0)) return s;
    }
    // Edge axes win only when clearly better, so boxes resting face to face push along a face.
    // Parallel edges give no axis (boxes turned alike skip all nine).
    for (const Vector3& ea : a.axis) {
        for (const Vector3& eb : b.axis) {
            const Vector3 axis = Vector3::Cross(ea, eb);
            const float sq = axis.SqrMagnitude();
            if (sq > 1e-8f && tryAxis(axis / std::sqrt(sq), 1e-4f)) return s;
        }
    }
    s.point = ClosestOnBox(b, a.center);
    return s;
}

// Whether `inner` lies wholly inside `outer`: a coin in a zone needs no separating-axis search.
bool Contains(const Box& outer, const Box& inner) {
    const Vector3 d = inner.center - outer.center;
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = outer.axis[i];
        if (std::fabs(Vector3::Dot(d, axis)) + ProjectedRadius(inner, axis) > At(outer.half, i)) {
            return false;
        }
    }
    return true;
}

Separation Reversed(const Separation& s) {
    // The first shape's point facing the second lies `distance` along the normal from it.
    return {s.distance, -s.normal, s.point + s.normal * s.distance};
}

bool CapsuleBoxOverlap(const Capsule& c, const Box& box) {
    const Vector3 la = box.ToLocal(c.a), d = box.ToLocal(c.b) - la;
    const Vector3 grown = box.half + Vector3{c.radius, c.radius, c.radius};
    if (!ClipToBox(la, d, grown, 1).hit) return false;
    if (ClipToBox(la, d, box.half, 1).hit) return true;
    return ClosestSegmentBox(c.a, c.b, box).SqrDistance() <= c.radius * c.radius;
}

}  // namespace

Separation Separate(const Shape& first, const Shape& second) {
    const bool boxA = first.kind == ShapeKind::Box, boxB = second.kind == ShapeKind::Box;
    if (boxA && boxB) return BoxBox(first.box, second.box);
    if (boxA) return Reversed(CapsuleBox(second.capsule, first.box));
    if (boxB) return CapsuleBox(first.capsule, second.box);
    return CapsuleCapsule(first.capsule, second.capsule);
}

bool Overlap(const Shape& a, const Shape& b) {
    const bool boxA = a.kind == ShapeKind::Box, boxB = b.kind == ShapeKind::Box;
    if (boxA && boxB) {
        return Contains(a.box, b.box) || Contains(b.box, a.box) ||
               BoxBox(a.box, b.box, 0).distance <= 0;
    }
    if (boxA) return CapsuleBoxOverlap(b.capsule, a.box);
    if (boxB) return CapsuleBoxOverlap(a.capsule, b.box);
    const float r = a.capsule.radius + b.capsule.radius;
    return ClosestSegments(a.capsule.a, a.capsule.b, b.capsule.a, b.capsule.b).SqrDistance() <=
           r * r;
}

}  // namespace engine::geom
