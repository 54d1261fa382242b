// Game time. Time:: reads the clock of the running world: the frame's time and delta, or the
// fixed step's while physics and FixedUpdate run.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;       // game time at the start of this frame
    double fixedTime = 0;  // game time of the current or last fixed step
    float deltaTime = 0;   // this frame's delta
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;  // caps catch-up after a long frame
    double accumulator = 0;
    bool inFixedStep = false;
    std::int64_t frameCount = 0;

    // The delta of the step running now: the fixed step's while physics and FixedUpdate run.
    float StepDelta() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

// The readers are inline: every per-frame callback asks for the delta.
class Time {
public:
    static float deltaTime() { return clock_->StepDelta(); }
    static float time() {
        return static_cast<float>(clock_->inFixedStep ? clock_->fixedTime : clock_->time);
    }
    static float fixedDeltaTime();
    static std::int64_t frameCount();
    // The clock that Time:: reads; set by the running world.
    static void SetClock(const Clock* clock);
    static const Clock& clock() { return *clock_; }

private:
    static inline const Clock kIdle_{};
    static inline const Clock* clock_ = &kIdle_;
};

}  // namespace engine
