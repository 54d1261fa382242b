// Device state as committed once per frame: keys, mouse as a pointer, touches and the stick.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input_state.h"

using namespace engine;

namespace {

// Each test feeds raw device events, calls Commit to close the frame and then reads the result.
// Commit turns what was fed since the previous one into held states, press and release edges,
// touches and pointer events. Edges and pointer events last for that one frame, while held keys
// and the mouse position carry over until new events change them.
TEST(InputState, KeysReportPressAndReleaseOnlyInTheFrameTheyHappen) {
    InputState s;
    s.FeedKey(KeyCode::W, true);
    s.Commit();
    EXPECT_TRUE(s.GetKey(KeyCode::W));
    EXPECT_TRUE(s.GetKeyDown(KeyCode::W));
    s.FeedKey(KeyCode::W, true);  // auto-repeat is no new press
    s.Commit();
    EXPECT_TRUE(s.GetKey(KeyCode::W));
    EXPECT_FALSE(s.GetKeyDown(KeyCode::W));
    s.FeedKey(KeyCode::W, false);
    s.Commit();
    EXPECT_FALSE(s.GetKey(KeyCode::W));
    EXPECT_TRUE(s.GetKeyUp(KeyCode::W));
    // A tap between two frames is seen as pressed and released in the same frame.
    s.FeedKey(KeyCode::Escape, true);
    // Comparing only the key's state before and after the frame would show no change, so both
    // edges have to come from the events themselves.
    s.FeedKey(KeyCode::Escape, false);
    s.Commit();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(s.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(s.GetKey(KeyCode::Escape));
    // Codes outside the enum are ignored instead of indexing past the tables.
    s.FeedKey(static_cast<KeyCode>(999), true);
    s.Commit();
    EXPECT_FALSE(s.GetKey(static_cast<KeyCode>(999)));
}

TEST(InputState, LeftMouseButtonActsAsAPointerThatDragsOnlyWhilePressed) {
    InputState s;
    s.FeedMouseMove({10, 20});   // hovering is no pointer event
    s.FeedMouseButton(1, true);  // nor is the right button
    s.FeedMouseButton(0, true);
    s.FeedMouseMove({15, 25});
    s.FeedMouseButton(0, false);
    s.FeedMouseButton(7, true);
    s.Commit();
    const auto& e = s.PointerEvents();
    // Of the six mouse events fed, only the left button's press, its drag and its release become
    // pointer events.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].phase, PointerPhase::Down);
    // A button event carries no position, so the press takes the one left by the hover before it.
    EXPECT_EQ(e[0].position, Vector2(10, 20));
    EXPECT_EQ(e[1].phase, PointerPhase::Move);
    EXPECT_EQ(e[2].phase, PointerPhase::Up);
    EXPECT_EQ(e[2].pointerId, kMousePointer);
    EXPECT_TRUE(s.GetMouseButton(1));
    EXPECT_TRUE(s.GetMouseButtonDown(0) && s.GetMouseButtonUp(0));
    s.Commit();
    EXPECT_TRUE(s.PointerEvents().empty());
    EXPECT_EQ(s.MousePosition(), Vector2(15, 25));
}

TEST(InputState, TouchesGoThroughTheirPhasesAndStayOneFrameAfterEnding) {
    InputState s;
    s.FeedTouch(3, TouchPhase::Began, {100, 100});
    s.Commit();
    ASSERT_EQ(s.Touches().size(), 1u);
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Began);
    s.Commit();
    // With nothing fed, a touch that began in the last frame is still held and turns stationary.
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Stationary);
    s.FeedTouch(3, TouchPhase::Moved, {110, 100});
    s.FeedTouch(3, TouchPhase::Moved, {130, 90});
    s.Commit();
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Moved);
    // The delta spans the whole frame, from (100, 100) to (130, 90), and not just the last of the
    // two moves.
    EXPECT_EQ(s.Touches()[0].deltaPosition, Vector2(30, -10));
    s.FeedTouch(3, TouchPhase::Ended, {130, 90});
    s.Commit();
    // An ended touch stays listed for this frame so that readers can see it end; the next commit
    // removes it.
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.PointerEvents().back().phase, PointerPhase::Up);
    s.Commit();
    EXPECT_TRUE(s.Touches().empty());
}

TEST(InputState, OddTouchSequencesNeverLeaveStuckFingers) {
    InputState s;
    s.FeedTouch(1, TouchPhase::Ended, {0, 0});    // never went down: ignored
    s.FeedTouch(2, TouchPhase::Moved, {5, 5});    // first seen moving: a new touch
    s.FeedTouch(-4, TouchPhase::Began, {5, 5});   // not a finger id
    s.FeedTouch(5, TouchPhase::Began, {NAN, 0});  // not a position
    s.Commit();
    // Only finger 2 gets through. Its move counts as a press, so that a later end or cancel has a
    // Down to match.
    ASSERT_EQ(s.PointerEvents().size(), 1u);
    EXPECT_EQ(s.PointerEvents()[0].pointerId, 2);
    EXPECT_EQ(s.PointerEvents()[0].phase, PointerPhase::Down);
    s.FeedTouch(2, TouchPhase::Canceled, {5, 5});
    s.Commit();
    // A cancel stays distinct from an Up, so a reader can tell an aborted touch from a completed
    // one.
    EXPECT_EQ(s.PointerEvents()[0].phase, PointerPhase::Cancel);
    s.Commit();
    EXPECT_TRUE(s.Touches().empty());
}

struct StickCase {
    std::vector<KeyCode> keys;
    Vector2 pad;
    Vector2 expected;
};

TEST(InputState, DeviceStickCombinesKeysAndGamepadWithinLengthOne) {
    // Each component of a diagonal of length 1, about 0.707. W with D adds up to (1, 1), whose
    // length of 1.414 is scaled back to (d, d); D with a pad at (0, 1) gives the same sum.
    // Opposite keys cancel to zero.
    const float d = std::sqrt(0.5f);
    const StickCase cases[] = {
        {{KeyCode::W}, {}, {0, 1}},
        {{KeyCode::Down}, {}, {0, -1}},
        {{KeyCode::W, KeyCode::D}, {}, {d, d}},
        {{KeyCode::A, KeyCode::D}, {}, {0, 0}},
        {{KeyCode::Left, KeyCode::Up}, {}, {-d, d}},
        {{}, {0.1f, 0.05f}, {0, 0}},  // inside the dead zone
        {{}, {0.5f, 0}, {0.5f, 0}},
        {{}, {3, 3}, {d, d}},
        {{KeyCode::D}, {0, 1}, {d, d}},
    };
    for (const StickCase& c : cases) {
        // A new state for each case, since held keys would otherwise carry over into the next.
        InputState s;
        for (KeyCode k : c.keys)
            s.FeedKey(k, true);
        s.FeedGamepadStick(c.pad);
        s.Commit();
        EXPECT_EQ(s.DeviceStick(), c.expected) << c.keys.size() << " keys, pad " << c.pad.x;
    }
}

}  // namespace
