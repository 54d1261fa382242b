// Moving a capsule along a straight line until it comes within `skin` of a shape. The distance
// between convex shapes is convex along a straight motion, so Newton steps on it never pass the
// first touch, and a motion that does not close the distance can never hit.
#pragma once

#include "engine/physics/shapes.h"

namespace engine::geom {

struct SweepHit {
    bool hit = false;
    float fraction = 1;  // of the motion travelled before the touch
    Vector3 normal;      // from the shape towards the capsule
    Vector3 point;       // on the shape
};

SweepHit SweepCapsule(const Capsule& capsule, Vector3 motion, float skin, const Shape& shape);

}  // namespace engine::geom
