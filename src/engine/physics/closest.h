// Closest points between the parts shapes are made of: points, segments and boxes.
#pragma once

#include "engine/physics/shapes.h"

namespace engine::geom {

struct ClosestPair {
    Vector3 first;   // on the first feature
    Vector3 second;  // on the second feature
    float SqrDistance() const { return (first - second).SqrMagnitude(); }
};

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);
Vector3 ClosestOnBox(const Box& box, Vector3 p);
ClosestPair ClosestSegments(Vector3 a1, Vector3 b1, Vector3 a2, Vector3 b2);
// The point of the segment nearest the box (solid) and the box's point nearest to it; both are the
// same point when the segment passes through the box.
ClosestPair ClosestSegmentBox(Vector3 a, Vector3 b, const Box& box);

// Where the line origin + direction * t, t in [0, tMax], runs inside a box given in its own frame
// (centre at zero, half extents `half`). `enterAxis` is the face crossed on entry, -1 when the
// line starts inside.
struct BoxClip {
    bool hit = false;
    float enter = 0, exit = 0;
    int enterAxis = -1;
};
BoxClip ClipToBox(Vector3 origin, Vector3 direction, Vector3 half, float tMax);

}  // namespace engine::geom
