/*
 * SetClock turns null into the idle clock, so the readers need no null check.
 */
#include "engine/time/clock.h"

namespace engine {

float Time::fixedDeltaTime() {
    return clock_->fixedDeltaTime;
}

std::int64_t Time::frameCount() {
    return clock_->frameCount;
}

void Time::SetClock(const Clock* clock) {
    clock_ = clock ? clock : &kIdle_;
}

}  // namespace engine
