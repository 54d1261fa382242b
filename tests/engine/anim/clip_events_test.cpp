// Which clip events a span of playback passes: boundaries, loop wraps, clips of no length.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/anim/clip_events.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// With a length of 1 a position in seconds and a fraction of the clip are the same number.
AnimationClip Clip(bool loop, float length = 1) {
    return {.name = "clip",
            .length = length,
            .loop = loop,
            .events = {{0, "Start"}, {0.5f, "Mid"}, {1, "End"}, {7, "Late"}}};
}

// By default the span leaves out its start and includes its end, so two frames that meet on an
// event report it once. includeFrom is for the moment a clip is entered, when an event at the
// start would otherwise be lost.
Names Collect(const AnimationClip& clip, double from, double to, bool includeFrom = false) {
    std::vector<std::size_t> indices;
    CollectClipEvents(clip, from, to, includeFrom, indices);
    Names names;
    for (std::size_t i : indices)
        names.push_back(clip.events[i].function);
    return names;
}

TEST(ClipEvents, SpansReportEventsInTheOrderTheyHappen) {
    struct Case {
        bool loop;
        double from, to;
        bool includeFrom;
        Names expected;
    };
    // "Late" lies past the end of the clip and so happens at its end, after "End".
    const Case cases[] = {
        {false, 0, 0, true, {"Start"}},
        {false, 0, 0.5, false, {"Mid"}},
        {false, 0.5, 0.75, false, {}},
        {false, 0.5, 3, false, {"End", "Late"}},
        {false, 1, 3, false, {}},
        {true, 0, 0, true, {"Start"}},
        {true, 0.25, 0.75, false, {"Mid"}},
        {true, 1.25, 1.5, false, {"Mid"}},
        {true, 0.75, 1.25, false, {"End", "Late", "Start"}},
        {true, 0.75, 1, false, {"End", "Late", "Start"}},
        {true, 1, 1.25, false, {}},
        {true, 0.75, 5.75, false, {"End", "Late", "Start", "Mid"}},
        {true, 3.5, 3.5, true, {"Mid"}},
    };
    // In a loop the end of one run is also the start of the next, so 0.75..1 already reports
    // "Start" and 1..1.25 does not repeat it. The span 0.75..5.75 covers five runs yet names each
    // event once, in the order first met: "End" and "Late", then "Start" at 1 and "Mid" at 1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.loop ? "loop " : "once ") + std::to_string(c.from) + ".." +
                     std::to_string(c.to));
        EXPECT_EQ(Collect(Clip(c.loop), c.from, c.to, c.includeFrom), c.expected);
    }
}

TEST(ClipEvents, ClipWithoutLengthHasEveryEventAtItsStart) {
    // Zero, negative and NaN lengths are treated alike. Entering the clip reports its events in
    // list order, and a later span finds nothing more, even though the clip loops.
    for (float length : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const AnimationClip clip = Clip(true, length);
        EXPECT_EQ(Collect(clip, 0, 0, true), (Names{"Start", "Mid", "End", "Late"}));
        EXPECT_EQ(Collect(clip, 0, 10), Names{});
        EXPECT_EQ(ClipNormalizedTime(clip, 0), 1.0);
    }
}

TEST(ClipEvents, ProgressWrapsForLoopsAndStopsAtTheEndOtherwise) {
    // 5 s into a 2 s clip is 2.5 runs. Normalized time keeps that count for both kinds of clip,
    // while progress keeps the 0.5 for a loop and stops at 1 otherwise.
    EXPECT_DOUBLE_EQ(ClipProgress(Clip(true, 2), 5), 0.5);
    EXPECT_DOUBLE_EQ(ClipNormalizedTime(Clip(true, 2), 5), 2.5);
    EXPECT_DOUBLE_EQ(ClipProgress(Clip(false, 2), 5), 1.0);
    EXPECT_DOUBLE_EQ(ClipNormalizedTime(Clip(false, 2), 5), 2.5);
}

}  // namespace
