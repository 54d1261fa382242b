// Where a ray first enters a capsule or a box. A shape that holds the ray's origin (its surface
// included) is not entered: a probe that starts inside its own body sees past it.
#pragma once

#include "engine/physics/shapes.h"

namespace engine::geom {

struct RayShapeHit {
    float distance = 0;
    Vector3 normal;  // the surface normal where the ray enters
};

// `direction` is unit length; only entries at distances up to `maxDistance` count.
bool RayCastShape(Vector3 origin, Vector3 direction, float maxDistance, const Shape& shape,
                  RayShapeHit& hit);

}  // namespace engine::geom
