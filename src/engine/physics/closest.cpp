// Closest points. The segment-box case minimises the distance along the segment, a convex
// function of the segment parameter, by golden-section search in the box's own frame.
#include "engine/physics/closest.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::geom {
namespace {

// Finds nearest points among points, segments and boxes, and the stretch of a line inside a box.
// Box work is done in the box's own frame, where clamping each coordinate to the half extents
// gives the nearest point of the solid; world-space callers convert with ToLocal and ToWorld
// around it. ClosestOnSegment and ClosestSegments treat a segment of length 1e-6 or less as a
// point, which keeps their divisions away from zero.
constexpr float kEpsilon = 1e-12f;

Vector3 ClampToBox(Vector3 local, Vector3 half) {
    return {Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
            Mathf::Clamp(local.z, -half.z, half.z)};
}

float SqrDistanceToBox(Vector3 local, Vector3 half) {
    return (local - ClampToBox(local, half)).SqrMagnitude();
}

}  // namespace

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 <= kEpsilon) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

Vector3 ClosestOnBox(const Box& box, Vector3 p) {
    return box.ToWorld(ClampToBox(box.ToLocal(p), box.half));
}

// Solves s for the infinite lines, derives t from it, and solves s again if t had to be clamped.
// With (0,0,0)-(2,0,0) and (3,0,1)-(3,0,3), s is 24/16, clamped to 1; t is -0.5, clamped to 0; s
// is redone as 6/4, again 1, giving the ends (2,0,0) and (3,0,1).
ClosestPair ClosestSegments(Vector3 a1, Vector3 b1, Vector3 a2, Vector3 b2) {
    const Vector3 d1 = b1 - a1, d2 = b2 - a2, r = a1 - a2;
    const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        return {a1, a2};
    } else if (a <= kEpsilon) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kEpsilon) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            // Equals a * e times the squared sine of the angle between the segments, so comparing
            // it with kEpsilon * a * e tests the angle whatever the lengths.
            const float denom = a * e - b * b;
            // Parallel segments: any s works, the clamp of t below finds the matching point.
            s = denom > kEpsilon * a * e ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return {a1 + d1 * s, a2 + d2 * t};
}

// Each round keeps about 0.618 of the interval and reuses one of the two probes, so it costs one
// new evaluation; 36 rounds narrow it to roughly 3e-8 of the segment.
ClosestPair ClosestSegmentBox(Vector3 a, Vector3 b, const Box& box) {
    const Vector3 la = box.ToLocal(a), lb = box.ToLocal(b), d = lb - la;
    auto cost = [&](float t) { return SqrDistanceToBox(la + d * t, box.half); };
    constexpr float kInvPhi = 0.618033988f;
    float lo = 0, hi = 1;
    float x1 = hi - kInvPhi, x2 = lo + kInvPhi;
    float f1 = cost(x1), f2 = cost(x2);
    for (int i = 0; i < 36; ++i) {
        if (f1 <= f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = cost(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = cost(x2);
        }
    }
    // The search never probes the ends themselves; they win when the minimum lies there.
    float best = 0.5f * (lo + hi), bestCost = cost(best);
    for (float t : {0.0f, 1.0f}) {
        if (const float c = cost(t); c < bestCost) best = t, bestCost = c;
    }
    const Vector3 p = la + d * best;
    return {box.ToWorld(p), box.ToWorld(ClampToBox(p, box.half))};
}

BoxClip ClipToBox(Vector3 origin, Vector3 direction, Vector3 half, float tMax) {
    BoxClip clip;
    clip.exit = tMax;
    for (int i = 0; i < 3; ++i) {
        const float o = At(origin, i), d = At(direction, i), h = At(half, i);
        // Running parallel to these two faces, the line is between them for its whole length or
        // not at all, and dividing by d would give infinities or NaN.
        if (std::fabs(d) < kEpsilon) {
            if (std::fabs(o) > h) return {};
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // Since enter starts at 0, a face behind or exactly at the origin leaves enterAxis at -1.
        // From x = -3 along +x with half extent 1, t1 is 2 and t2 is 4, so the line enters at 2
        // through axis 0.
        if (t1 > clip.enter) clip.enter = t1, clip.enterAxis = i;
        clip.exit = std::min(clip.exit, t2);
        if (clip.enter > clip.exit) return {};
    }
    clip.hit = true;
    return clip;
}

}  // namespace engine::geom
