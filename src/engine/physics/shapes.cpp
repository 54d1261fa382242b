// Bounds of the collision shapes and the box's construction from a rotation.
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geom {

// Grows the box by `margin` on all six sides, so each side becomes 2 * margin longer.
Aabb Aabb::Expanded(float margin) const {
    const Vector3 m{margin, margin, margin};
    return {min - m, max + m};
}

Aabb Aabb::Union(const Aabb& a, const Aabb& b) {
    return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)};
}

// Infinite inverted bounds lose every Min and Max, so Union(Empty(), b) gives b unchanged.
Aabb Aabb::Empty() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    return {{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
}

Capsule Capsule::Upright(Vector3 center, Vector3 up, float radius, float height) {
    // A capsule shorter than its width is a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // Height 2 and radius 0.5 put the segment's ends 0.5 from the center and the tips 1 from it.
    // Height 0.6 gives half 0, so a equals b and the sphere keeps its full radius.
    return {center - up * half, center + up * half, radius};
}

Aabb Capsule::Bounds() const {
    const Vector3 r{radius, radius, radius};
    return {Vector3::Min(a, b) - r, Vector3::Max(a, b) + r};
}

// The rotation must be of unit length: ToLocal inverts ToWorld by dot products alone, which holds
// only for unit, orthogonal axes.
Box::Box(Vector3 c, Quaternion rotation, Vector3 halfExtents) : center(c), half(halfExtents) {
    axis[0] = rotation * Vector3::Right();
    axis[1] = rotation * Vector3::Up();
    axis[2] = rotation * Vector3::Forward();
}

Aabb Box::Bounds() const {
    // The extent along each world axis sums the box's axes projected onto it.
    Vector3 e;
    e.x = std::fabs(axis[0].x) * half.x + std::fabs(axis[1].x) * half.y +
          std::fabs(axis[2].x) * half.z;
    e.y = std::fabs(axis[0].y) * half.x + std::fabs(axis[1].y) * half.y +
          std::fabs(axis[2].y) * half.z;
    e.z = std::fabs(axis[0].z) * half.x + std::fabs(axis[1].z) * half.y +
          std::fabs(axis[2].z) * half.z;
    return {center - e, center + e};
}

Shape Shape::Of(const Capsule& c) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.capsule = c;
    return s;
}

Shape Shape::Of(const Box& b) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.box = b;
    return s;
}

// Moves both members whatever the kind, which spares a branch; the box's axes and half extents do
// not depend on its place.
Shape Shape::Translated(Vector3 d) const {
    Shape s = *this;
    s.capsule = capsule.Translated(d);
    s.box.center = box.center + d;
    return s;
}

}  // namespace engine::geom
