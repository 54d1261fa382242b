// Collision shapes in world space: capsules (a sphere is a capsule whose segment is a point) and
// oriented boxes, with their axis-aligned bounds. Colliders turn their settings into these.
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine::geom {

struct Aabb {
    Vector3 min, max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    Aabb Expanded(float margin) const;
    static Aabb Union(const Aabb& a, const Aabb& b);
    // Holds nothing and overlaps nothing: the start of a union.
    static Aabb Empty();
};

// Every point within `radius` of the segment a-b.
struct Capsule {
    Vector3 a, b;
    float radius = 0;

    // Around `center` along the unit `up`; `height` counts both rounded ends.
    static Capsule Upright(Vector3 center, Vector3 up, float radius, float height);
    Capsule Translated(Vector3 d) const { return {a + d, b + d, radius}; }
    Aabb Bounds() const;
};

// A box turned by `axis` (unit, orthogonal), `half` its half extents along them.
struct Box {
    Vector3 center;
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 half;

    Box() = default;
    Box(Vector3 c, Quaternion rotation, Vector3 halfExtents);

    Vector3 ToLocal(Vector3 p) const { return LocalDirection(p - center); }
    Vector3 LocalDirection(Vector3 d) const {
        return {Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};
    }
    Vector3 ToWorld(Vector3 local) const { return center + WorldDirection(local); }
    Vector3 WorldDirection(Vector3 d) const {
        return axis[0] * d.x + axis[1] * d.y + axis[2] * d.z;
    }
    Aabb Bounds() const;
};

enum class ShapeKind : std::uint8_t { Capsule, Box };

struct Shape {
    ShapeKind kind = ShapeKind::Capsule;
    Capsule capsule;
    Box box;

    static Shape Of(const Capsule& c);
    static Shape Of(const Box& b);
    Aabb Bounds() const { return kind == ShapeKind::Box ? box.Bounds() : capsule.Bounds(); }
    Shape Translated(Vector3 d) const;
};

// Component i of a vector (0 x, 1 y, 2 z).
inline float At(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace engine::geom
