// The pitch of a sound repeated in a quick run, such as coins picked up one after another: each
// repeat soon after the last plays a step higher, up to a top step, and a pause starts the run
// again at the sound's own pitch. It reads only the times it is given, so runs repeat exactly.
#pragma once

namespace engine {

class PitchRun {
public:
    // `gapSeconds`: the longest pause that keeps a run going.
    PitchRun(float semitonesPerStep, int topStep, double gapSeconds)
        : semitonesPerStep_(semitonesPerStep), topStep_(topStep), gapSeconds_(gapSeconds) {}

    // The playback rate of a repeat at `now` (seconds), 1 for the first of a run.
    float Next(double now);

private:
    float semitonesPerStep_;
    int topStep_;
    double gapSeconds_;
    int step_ = 0;
    bool started_ = false;
    double last_ = 0;
};

}  // namespace engine
