// Easing curves for tweens: progress 0..1 in, eased progress out (out-back overshoots 1).
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutSine,
    InOutSine
};

// The curves beyond the quadratic ones, out of line.
float EvaluateOther(Ease ease, float t);

// Inline for the curves nearly every tween uses; the default is tested first.
inline float Evaluate(Ease ease, float t) {
    if (ease == Ease::OutQuad) return t * (2 - t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::InQuad) return t * t;
    return EvaluateOther(ease, t);
}

}  // namespace engine
