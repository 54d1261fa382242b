// A run of repeats climbs a step each, stops at its top step and starts over after a pause.
#include "engine/audio/pitch_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Repeat {
    double at;
    int step;  // the semitones above the sound's own pitch
};

TEST(PitchRun, QuickRepeatsClimbToTheTopAndAPauseStartsOver) {
    engine::PitchRun run(2, 3, 0.25);
    const std::vector<Repeat> repeats{
        {1.0, 0}, {1.1, 2}, {1.3, 4}, {1.5, 6}, {1.7, 6},
        {2.0, 0}, {2.2, 2}, {1.0, 0}, {1.2, 2}};  // time running back (a new game) starts over
    for (const Repeat& r : repeats) {
        EXPECT_NEAR(run.Next(r.at), std::exp2(r.step / 12.0), 1e-5) << "at " << r.at;
    }
}

}  // namespace
