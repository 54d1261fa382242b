// A run's step counter and the equal-tempered rate of a step.
#include "engine/audio/pitch_run.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PitchRun::Next(double now) {
    const bool going = started_ && now >= last_ && now - last_ <= gapSeconds_;
    step_ = going ? std::min(step_ + 1, std::max(topStep_, 0)) : 0;
    started_ = true;
    last_ = now;
    return std::exp2(semitonesPerStep_ * static_cast<float>(step_) / 12.0f);
}

}  // namespace engine
