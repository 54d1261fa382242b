// Capsule sweeps by conservative advancement on the separation of sweep.h.
#include "engine/physics/sweep.h"

#include "engine/physics/separation.h"

namespace engine::geom {
namespace {

constexpr float kTouch = 1e-4f;     // a gap this small counts as touching
constexpr float kApproach = 1e-4f;  // closing speed, as a share of the motion, that counts
constexpr int kMaxIterations = 24;

}  // namespace

SweepHit SweepCapsule(const Capsule& capsule, Vector3 motion, float skin, const Shape& shape) {
    const float length = motion.Magnitude();
    if (length <= 0) return {};
    float t = 0;
    Separation s;
    for (int i = 0; i < kMaxIterations; ++i) {
        s = Separate(Shape::Of(capsule.Translated(motion * t)), shape);
        const float gap = s.distance - skin;
        const float closing = -Vector3::Dot(motion, s.normal);  // gap lost per unit of t
        if (closing <= kApproach * length) return {};
        if (gap <= kTouch) return {true, t, s.normal, s.point};
        t += gap / closing;
        if (t >= 1) return {};
    }
    // Still closing in after many steps: a grazing approach; stopping here is safe.
    return {true, t, s.normal, s.point};
}

}  // namespace engine::geom
