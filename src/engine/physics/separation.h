// How two shapes lie to each other: whether they overlap, and how far and which way the first
// must move to part from the second (used to push bodies out and to sweep the character).
#pragma once

#include "engine/physics/shapes.h"

namespace engine::geom {

struct Separation {
    float distance = 0;  // negative while they overlap: the depth to push out
    Vector3 normal;      // unit, from the second shape towards the first
    Vector3 point;       // the second shape's point nearest the first
};

// Exact between capsules and while a capsule is clear of a box; when they overlap, and between
// boxes, the least push along the separating-axis candidates.
Separation Separate(const Shape& first, const Shape& second);
bool Overlap(const Shape& a, const Shape& b);

}  // namespace engine::geom
