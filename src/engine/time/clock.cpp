#include "engine/time/clock.h"

namespace engine {
namespace {
const Clock kIdle{};
const Clock* gClock = &kIdle;
}  // namespace

float Time::deltaTime() {
    return gClock->inFixedStep ? gClock->fixedDeltaTime : gClock->deltaTime;
}

float Time::time() {
    return static_cast<float>(gClock->inFixedStep ? gClock->fixedTime : gClock->time);
}

float Time::fixedDeltaTime() {
    return gClock->fixedDeltaTime;
}

std::int64_t Time::frameCount() {
    return gClock->frameCount;
}

void Time::SetClock(const Clock* clock) {
    gClock = clock ? clock : &kIdle;
}

const Clock& Time::clock() {
    return *gClock;
}

}  // namespace engine
