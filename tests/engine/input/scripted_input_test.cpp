// Scripted stick holds and drags, played frame by frame through the input state and the world.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input_system.h"

using namespace engine;

namespace {

// Feeds scripted and device input through InputState and reads it back as the game would. The
// first tests step a ScriptedInput by hand: Step puts in the frame's events, and Commit must
// follow before they can be read. The later ones let World::Step do this through the InputSystem,
// with a component that reads Input in its Update. Frames last 0.02 s throughout, and the expected
// frame counts rest on that.
constexpr float kDt = 0.02f;

TEST(ScriptedInput, DragPressesMovesEvenlyAndReleasesAtTheEnd) {
    InputState s;
    ScriptedInput script;
    // 0.1 s is five frames, so the pointer moves 20 a frame. With one Down before and one Up
    // after, that makes seven events; the spare frames of the loop show that none follow.
    script.Drag({0, 10}, {100, 10}, 0.1f);
    std::vector<PointerEvent> events;
    for (int frame = 0; frame < 10; ++frame) {
        script.Step(kDt, s);
        s.Commit();
        events.insert(events.end(), s.PointerEvents().begin(), s.PointerEvents().end());
    }
    EXPECT_FALSE(script.Busy());
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events.front().phase, PointerPhase::Down);
    EXPECT_EQ(events.front().position, Vector2(0, 10));
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(events[i].phase, PointerPhase::Move);
        EXPECT_NEAR(events[i].position.x, 20.0f * static_cast<float>(i), 1e-3f);
    }
    EXPECT_EQ(events.back().phase, PointerPhase::Up);
    EXPECT_EQ(events.back().position, Vector2(100, 10));
}

// Press and release need a frame each: if both fell into one, the game would not see the button go
// down and then up in separate frames.
TEST(ScriptedInput, ZeroSecondDragIsATapOverTwoFrames) {
    InputState s;
    ScriptedInput script;
    script.Drag({5, 5}, {5, 5}, 0);
    script.Step(kDt, s);
    s.Commit();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(script.Busy());
    script.Step(kDt, s);
    s.Commit();
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(script.Busy());
}

TEST(ScriptedInput, StickHoldsPlayInTurnForTheirSeconds) {
    InputState s;
    ScriptedInput script;
    script.HoldStick({2, 0}, 1.0f);
    script.HoldStick({0, -0.5f}, 0.1f);
    script.HoldStick({NAN, 0}, 1.0f);  // ignored
    script.HoldStick({1, 0}, -1.0f);   // ignored
    std::vector<Vector2> values;
    // 1.0 s and 0.1 s make 50 + 5 = 55 frames, and the ignored holds add none. The cap of 100 ends
    // the loop if the script never finishes.
    while (script.Busy() && values.size() < 100)
        values.push_back(script.Step(kDt, s));
    ASSERT_EQ(values.size(), 55u);
    EXPECT_EQ(values[0], Vector2(1, 0));  // clamped to length 1
    EXPECT_EQ(values[49], Vector2(1, 0));
    EXPECT_EQ(values[50], Vector2(0, -0.5f));
    EXPECT_EQ(script.Step(kDt, s), Vector2(0, 0));
}

TEST(ScriptedInput, AHeldKeyDrivesTheDeviceStickForItsSecondsThenTheNextOne) {
    InputState s;
    ScriptedInput script;
    script.HoldKey(KeyCode::Right, 0.1f);
    script.HoldKey(KeyCode::W, 0.05f);
    script.HoldKey(KeyCode::A, NAN);  // ignored
    std::vector<Vector2> sticks;
    while (script.Busy() && sticks.size() < 100) {
        script.Step(kDt, s);
        s.Commit();
        sticks.push_back(s.DeviceStick());
    }
    // Five frames for Right and one for its release, then W from frame 6. Its 0.05 s is two and a
    // half frames and takes three, and the release in frame 9 makes ten.
    ASSERT_EQ(sticks.size(), 10u);
    EXPECT_EQ(sticks[0], Vector2(1, 0)) << "pressed on the first frame";
    EXPECT_EQ(sticks[4], Vector2(1, 0)) << "held for five frames of 0.02 s";
    EXPECT_EQ(sticks[5], Vector2(0, 0));
    EXPECT_EQ(sticks[6], Vector2(0, 1)) << "the next key waited its turn";
    EXPECT_EQ(sticks[9], Vector2(0, 0));
    EXPECT_FALSE(s.GetKey(KeyCode::W));
}

// Copies what Input reports during Update, so a test can check after the step what game code saw
// within that frame.
class KeyReader : public Component {
public:
    void Update() override {
        escapeDown = Input::GetKeyDown(KeyCode::Escape);
        stick = Input::virtualStick();
    }
    bool escapeDown = false;
    Vector2 stick;
};

TEST(InputSystem, EventsFedBetweenFramesAreSeenInTheNextFramesUpdate) {
    World world;
    auto* reader = world.CreateObject("Reader")->AddComponent<KeyReader>();
    InputSystem& input = Input::System();
    input.state().FeedKey(KeyCode::Escape, true);
    input.state().FeedKey(KeyCode::D, true);
    input.scripted().HoldStick({0, 1}, 0.02f);
    world.Step(kDt);
    EXPECT_TRUE(reader->escapeDown);
    // The held D gives (1, 0) and the script (0, 1); their sum (1, 1) is shortened to length 1.
    EXPECT_EQ(reader->stick, Vector2(std::sqrt(0.5f), std::sqrt(0.5f)));
    world.Step(kDt);
    // Escape is still held, but its press counts for one frame only. The scripted hold has run out
    // as well, which leaves D alone on the stick.
    EXPECT_FALSE(reader->escapeDown);
    EXPECT_EQ(reader->stick, Vector2(1, 0));
    // Asking for a touch that is not there answers with an Ended phase.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Ended);
}

// Sees what each frame commits and plays back what it saw one frame later.
class EchoTap : public InputTap {
public:
    // The stick comes by reference: the tap notes the script's value, then overwrites it for the
    // frame. Key events are still pending here, so they are read from Pending().
    void BeforeCommit(float dt, InputState& state, Vector2& scriptStick) override {
        seenDt = dt;
        for (const auto& e : state.Pending())
            keys.push_back(e.code);
        seenScriptStick = scriptStick;
        scriptStick = {-1, 0};
    }
    float seenDt = 0;
    std::vector<int> keys;
    Vector2 seenScriptStick;
};

TEST(InputSystem, ATapSeesTheFramesInputBeforeItIsCommittedAndMayChangeIt) {
    World world;
    auto* reader = world.CreateObject("Reader")->AddComponent<KeyReader>();
    InputSystem& input = Input::System();
    EchoTap tap;
    input.SetTap(&tap);
    input.state().FeedKey(KeyCode::Escape, true);
    input.scripted().HoldStick({0, 1}, 0.02f);
    world.Step(kDt);
    EXPECT_EQ(tap.seenDt, kDt);
    EXPECT_EQ(tap.keys, std::vector<int>{static_cast<int>(KeyCode::Escape)});
    EXPECT_EQ(tap.seenScriptStick, Vector2(0, 1));
    EXPECT_TRUE(reader->escapeDown);
    EXPECT_EQ(reader->stick, Vector2(-1, 0));  // what the tap left is what the frame reads
    // The tap is a local, so it is taken out before it dies. The one-frame hold is over too, and
    // the stick falls back to zero.
    input.SetTap(nullptr);
    world.Step(kDt);
    EXPECT_EQ(reader->stick, Vector2(0, 0));
}

}  // namespace
