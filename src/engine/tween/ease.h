// Easing curves for tweens: progress 0..1 in, eased progress out (out-back overshoots 1).
#pragma once

namespace engine {

enum class Ease {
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

float Evaluate(Ease ease, float t);

}  // namespace engine
