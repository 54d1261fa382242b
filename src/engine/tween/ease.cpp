/*
 * Computes the curves that the inline Evaluate hands on, each as a closed formula of t.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
}

float EvaluateOther(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
        case Ease::InQuad:
        case Ease::OutQuad:
            // Evaluate answers these three itself, so the two functions can't call each other
            // endlessly.
            return Evaluate(ease, t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::OutBack: {
            float u = t - 1;
            // At t = 0.5 this gives about 1.088, already past the end value.
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    // Only a value outside the enumerators gets here; it eases linearly.
    return t;
}

}  // namespace engine
