// Controller evaluation without a scene: conditions, triggers, clip ends, cross-fades, events,
// jumps and controllers with bad data.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_machine.h"
#include "engine/log/log.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;
using Type = AnimatorParameterType;

std::shared_ptr<const AnimatorController> Share(AnimatorController c) {
    return std::make_shared<const AnimatorController>(std::move(c));
}

// The clip is 1 s long, so at speed 1 the normalized time equals the seconds spent in the state.
AnimatorState Looping(std::string name, std::vector<AnimatorTransition> transitions = {}) {
    return {.name = std::move(name),
            .clip = {.name = "loop", .length = 1, .loop = true},
            .transitions = std::move(transitions)};
}

// loop keeps its default here, so without a transition the state stays at the end of its clip.
AnimatorState Once(std::string name, std::vector<AnimatorTransition> transitions = {},
                   std::vector<AnimationEvent> events = {}) {
    return {.name = std::move(name),
            .clip = {.name = "once", .length = 1, .events = std::move(events)},
            .transitions = std::move(transitions)};
}

// No conditions and no duration are set: the transition is taken when the clip ends and cuts
// straight to the target.
AnimatorTransition AtEnd(std::string to) {
    return {.to = std::move(to), .hasExitTime = true};
}

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Advances one frame and returns the names of the events it fired, in firing order. They
    // become strings of their own, so they outlive the local list.
    Names Step(StateMachine& m, float dt) {
        std::vector<FiredEvent> fired;
        m.Advance(dt, fired);
        Names names;
        for (const FiredEvent& e : fired)
            names.emplace_back(e.function);
        return names;
    }
    // An unknown name becomes index -1, which the parameter values ignore, so a misspelled name
    // here changes nothing and shows up only as a failed expectation.
    static void Set(StateMachine& m, std::string_view name, double value) {
        m.Parameters().Set(m.Parameters().Find(name), value);
    }
    static double Get(const StateMachine& m, std::string_view name) {
        return m.Parameters().Get(m.Parameters().Find(name));
    }
};

TEST_F(StateMachineTest, EachConditionKindGatesItsTransition) {
    struct Case {
        Type type;
        ConditionMode mode;
        float threshold;
        double value;
        bool moves;
    };
    // Greater and Less are strict: a value equal to the threshold does not move. The pairs sit on
    // both sides of each limit, so a condition that always passes or always fails is noticed.
    const Case cases[] = {
        {Type::Bool, ConditionMode::True, 0, 1, true},
        {Type::Bool, ConditionMode::True, 0, 0, false},
        {Type::Bool, ConditionMode::False, 0, 0, true},
        {Type::Bool, ConditionMode::False, 0, 1, false},
        {Type::Int, ConditionMode::Greater, 2, 3, true},
        {Type::Int, ConditionMode::Greater, 2, 2, false},
        {Type::Int, ConditionMode::Less, 2, 1, true},
        {Type::Int, ConditionMode::Less, 2, 2, false},
        {Type::Int, ConditionMode::Equals, 2, 2, true},
        {Type::Int, ConditionMode::Equals, 2, 3, false},
        {Type::Int, ConditionMode::NotEquals, 2, 3, true},
        {Type::Int, ConditionMode::NotEquals, 2, 2, false},
        {Type::Float, ConditionMode::Greater, 0.5f, 0.75, true},
        {Type::Float, ConditionMode::Greater, 0.5f, 0.5, false},
        {Type::Float, ConditionMode::Less, 0.5f, 0.25, true},
        {Type::Float, ConditionMode::Less, 0.5f, 0.5, false},
        {Type::Trigger, ConditionMode::True, 0, 1, true},
        {Type::Trigger, ConditionMode::True, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " mode "
                                          << static_cast<int>(c.mode) << " value " << c.value);
        // A new machine per case, because one that has moved to Next has no way back to Idle.
        StateMachine m(Share(
            {.parameters = {{.name = "p", .type = c.type}},
             .layers = {{.states = {Looping("Idle", {{.to = "Next",
                                                      .conditions = {{"p", c.mode, c.threshold}}}}),
                                    Looping("Next")}}}}));
        Set(m, "p", c.value);
        Step(m, 0.1f);
        EXPECT_EQ(m.CurrentStateName(0), c.moves ? "Next" : "Idle");
    }
}

// Idle -> Attack on "attack" while "grounded"; Attack plays once and returns to Idle.
class StateMachineTriggerTest : public StateMachineTest {
protected:
    // Built with the fixture, so it exists before SetUp clears the log. Each test gets its own,
    // waiting in Idle with both parameters at 0.
    StateMachine m{
        Share({.parameters = {{.name = "attack", .type = Type::Trigger},
                              {.name = "grounded", .type = Type::Bool}},
               .layers = {{.states = {Looping("Idle", {{.to = "Attack",
                                                        .conditions = {{"attack"}, {"grounded"}}}}),
                                      Once("Attack", {AtEnd("Idle")})}}}})};
};

TEST_F(StateMachineTriggerTest, TransitionConsumesTheTriggerItFiresOn) {
    Set(m, "grounded", 1);
    Set(m, "attack", 1);
    Step(m, 0.25f);
    EXPECT_EQ(m.CurrentStateName(0), "Attack");
    // The trigger is used up by the step that takes the transition; otherwise it would start
    // another attack once this one ends.
    EXPECT_EQ(Get(m, "attack"), 0);
}

TEST_F(StateMachineTriggerTest, TriggerWaitsUntilATransitionCanTakeIt) {
    Set(m, "attack", 1);
    Step(m, 0.25f);
    EXPECT_EQ(m.CurrentStateName(0), "Idle");
    // "grounded" is still false, so the transition is not taken and must not use up the trigger
    // half-matched.
    EXPECT_EQ(Get(m, "attack"), 1);

    Set(m, "grounded", 1);
    Step(m, 0.25f);
    ASSERT_EQ(m.CurrentStateName(0), "Attack");
    // Set again mid-attack: nothing in Attack uses it, so it survives to restart the attack
    // from Idle the moment the first one ends, within the same frame.
    Set(m, "attack", 1);
    // The first attack is now at 0.75 of its clip.
    Step(m, 0.5f);
    EXPECT_EQ(m.CurrentStateName(0), "Attack");
    Step(m, 0.75f);
    EXPECT_EQ(m.CurrentStateName(0), "Attack");
    // The frame of 0.75 s spends 0.25 s on finishing the first attack, passes through Idle in no
    // time and leaves 0.5 s for the second. Without the restart the state would be Idle or the
    // time past 1.
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.5f);
    EXPECT_EQ(Get(m, "attack"), 0);
}

TEST_F(StateMachineTest, ClipEndHandsTheRestOfTheFrameToTheNextState) {
    StateMachine m(Share({.layers = {{.states = {Once("A", {AtEnd("B")}), Looping("B")}}}}));
    for (int i = 0; i < 3; ++i)
        Step(m, 0.25f);
    EXPECT_EQ(m.CurrentStateName(0), "A");
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.75f);
    // A needs 0.25 s of this frame to end and B gets the other 0.25 s. Starting B at zero would
    // lose time at each change of state, more so at low frame rates.
    Step(m, 0.5f);
    EXPECT_EQ(m.CurrentStateName(0), "B");
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.25f);
}

TEST_F(StateMachineTest, ExitTimeFollowsStateSpeedAndWaitsForConditions) {
    AnimatorState fast =
        Looping("A", {{.to = "B", .conditions = {{"go"}}, .hasExitTime = true, .exitTime = 0.5f}});
    fast.speed = 2;
    StateMachine m(Share({.parameters = {{.name = "go", .type = Type::Bool}},
                          .layers = {{.states = {fast, Looping("B")}}}}));
    Step(m, 0.5f);  // past the exit time, but "go" is false
    EXPECT_EQ(m.CurrentStateName(0), "A");
    Set(m, "go", 1);
    // The exit time has already passed, so the transition is taken as soon as "go" is set and B
    // gets the whole frame. B runs at its own speed of 1.
    Step(m, 0.125f);
    EXPECT_EQ(m.CurrentStateName(0), "B");
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.125f);

    // A second machine has "go" set from the start, so here the exit time alone decides when A is
    // left.
    StateMachine early(Share({.parameters = {{.name = "go", .type = Type::Bool}},
                              .layers = {{.states = {fast, Looping("B")}}}}));
    Set(early, "go", 1);
    Step(early, 0.125f);  // speed 2: a quarter of the clip
    EXPECT_EQ(early.CurrentStateName(0), "A");
    Step(early, 0.25f);  // exit at 0.5 after 0.125 s of this frame; B gets the other 0.125 s
    EXPECT_EQ(early.CurrentStateName(0), "B");
    EXPECT_FLOAT_EQ(early.NormalizedTime(0), 0.125f);
}

TEST_F(StateMachineTest, CrossFadeKeepsTheSourceCurrentUntilItEnds) {
    StateMachine m(Share(
        {.parameters = {{.name = "run", .type = Type::Bool}},
         .layers = {{.states = {Looping("Idle",
                                        {{.to = "Run", .conditions = {{"run"}}, .duration = 0.5f}}),
                                Looping("Run")}}}}));
    Set(m, "run", 1);
    // The fade starts at the beginning of this step, so both states advance 0.25 s and the blend
    // is 0.25 / 0.5. Until it ends, the source is still reported as the current state.
    Step(m, 0.25f);
    EXPECT_EQ(m.CurrentStateName(0), "Idle");
    EXPECT_TRUE(m.IsInTransition(0));
    LayerPose pose = m.Pose(0);
    EXPECT_EQ(pose.state, "Idle");
    EXPECT_EQ(pose.next, "Run");
    EXPECT_FLOAT_EQ(pose.blend, 0.5f);
    EXPECT_FLOAT_EQ(pose.nextProgress, 0.25f);

    // The fade needs only half of this step. Run keeps the time it gathered during the fade, 0.25
    // + 0.5, rather than starting over.
    Step(m, 0.5f);
    EXPECT_EQ(m.CurrentStateName(0), "Run");
    EXPECT_FALSE(m.IsInTransition(0));
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.75f);
    EXPECT_TRUE(m.Pose(0).next.empty());
}

TEST_F(StateMachineTest, AnyStateComesFirstAndRestartsOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf ? "may restart" : "may not restart");
        StateMachine m(Share(
            {.parameters = {{.name = "hit", .type = Type::Trigger},
                            {.name = "run", .type = Type::Bool}},
             .layers = {
                 {.states = {Looping("Idle", {{.to = "Run", .conditions = {{"run"}}}}),
                             Looping("Run"), Looping("Hurt")},
                  .anyStateTransitions = {
                      {.to = "Hurt", .conditions = {{"hit"}}, .canTransitionToSelf = toSelf}}}}}));
        // Both transitions could be taken in this step, and the any-state one wins over Idle's
        // own.
        Set(m, "run", 1);
        Set(m, "hit", 1);
        Step(m, 0.5f);
        EXPECT_EQ(m.CurrentStateName(0), "Hurt");
        Set(m, "hit", 1);
        Step(m, 0.25f);
        EXPECT_EQ(m.CurrentStateName(0), "Hurt");
        // A restart begins again at 0.25, otherwise Hurt goes on from 0.5 to 0.75. A refused
        // restart also leaves the trigger set, since no transition used it.
        EXPECT_FLOAT_EQ(m.NormalizedTime(0), toSelf ? 0.25f : 0.75f);
        EXPECT_EQ(Get(m, "hit"), toSelf ? 0 : 1);
    }
}

TEST_F(StateMachineTest, EventsFireOnEntryAtTheirTimesAndAcrossStates) {
    StateMachine m(Share(
        {.layers = {{.states = {Once("Swing", {AtEnd("Recover")},
                                     {{0, "SwingStart"}, {0.5f, "AnimateEvent"}, {1, "SwingEnd"}}),
                                Once("Recover", {}, {{0, "RecoverStart"}})}}}}));
    // A step of no time still enters the first state, so the event at 0 fires here and is not
    // repeated by the next step.
    EXPECT_EQ(Step(m, 0), (Names{"SwingStart"}));
    EXPECT_EQ(Step(m, 0.25f), Names{});
    // The step ends exactly on 0.5, and the end of a span belongs to it.
    EXPECT_EQ(Step(m, 0.25f), (Names{"AnimateEvent"}));
    // Half a second finishes Swing and the rest goes to Recover, so the end event of one state
    // comes before the entry event of the next.
    EXPECT_EQ(Step(m, 0.75f), (Names{"SwingEnd", "RecoverStart"}));
    EXPECT_EQ(Step(m, 5), Names{});
}

TEST_F(StateMachineTest, LoopedEventFiresOncePerRunEvenInALongFrame) {
    StateMachine m(Share({.layers = {{.states = {{.name = "Walk",
                                                  .clip = {.length = 0.5f,
                                                           .loop = true,
                                                           .events = {{0.25f, "Step"}}}}}}}}));
    EXPECT_EQ(Step(m, 0.375f), (Names{"Step"}));
    EXPECT_EQ(Step(m, 0.5f), (Names{"Step"}));  // wraps, then passes 0.25 of the second run
    // An event passed several times within one frame is still reported once.
    EXPECT_EQ(Step(m, 2), (Names{"Step"}));     // four runs in one frame
}

TEST_F(StateMachineTest, StateSpeedZeroHoldsTimeAndExit) {
    AnimatorState held = Once("Held", {AtEnd("Next")}, {{0.5f, "Mid"}});
    held.speed = 0;
    StateMachine m(Share({.layers = {{.states = {held, Looping("Next")}}}}));
    // Takes the entry step first, so the next one shows what 10 s of stopped time does: no "Mid",
    // no end of clip and no exit.
    Step(m, 0);
    EXPECT_EQ(Step(m, 10), Names{});
    EXPECT_EQ(m.CurrentStateName(0), "Held");
    EXPECT_EQ(m.NormalizedTime(0), 0);
}

TEST_F(StateMachineTest, PlayJumpsAndNamesMatchWithOrWithoutTheLayer) {
    // The first layer has no name and answers to "Base Layer".
    StateMachine m(Share({.layers = {{.states = {Looping("Idle"), Looping("Run")}},
                                     {.name = "Upper", .states = {Looping("Wave")}}}}));
    EXPECT_TRUE(m.IsInState(0, "Idle"));
    EXPECT_TRUE(m.IsInState(0, "Base Layer.Idle"));
    EXPECT_TRUE(m.IsInState(1, "Upper.Wave"));
    // A prefix must name the layer that is asked about, even if the state itself exists there.
    EXPECT_FALSE(m.IsInState(0, "Upper.Idle"));
    EXPECT_FALSE(m.IsInState(1, "Base Layer.Wave"));
    // A layer index out of range answers false.
    EXPECT_FALSE(m.IsInState(7, "Idle"));

    m.Play("Base Layer.Run");
    Step(m, 0.5f);
    EXPECT_EQ(m.CurrentStateName(0), "Run");
    m.Play("Run");  // already playing: goes on
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0.5f);
    // Giving a start time forces a jump even to the state already playing, and it takes effect
    // without a step.
    m.Play("Run", 0, 0);
    EXPECT_FLOAT_EQ(m.NormalizedTime(0), 0);

    // An unknown state and a layer that does not exist both leave the current state alone.
    m.Play("Missing");
    m.Play("Run", 3);
    EXPECT_EQ(m.CurrentStateName(0), "Run");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Missing"));
}

TEST_F(StateMachineTest, ResetReturnsToDefaultsAndReplaysEntryEvents) {
    StateMachine m(
        Share({.parameters = {{.name = "speed", .type = Type::Float, .defaultValue = 0.5f}},
               .layers = {{.states = {Once("A", {}, {{0, "Enter"}}), Looping("B")},
                           .defaultState = "A"}}}));
    // Uses up the first "Enter", so seeing it again at the end proves that Reset arms the entry
    // events anew.
    Step(m, 0.25f);
    Set(m, "speed", 3);
    // No step follows, so Reset also has to undo a jump that has just been made.
    m.Play("B");
    m.Reset();
    EXPECT_EQ(Get(m, "speed"), 0.5);
    EXPECT_EQ(m.CurrentStateName(0), "A");
    EXPECT_EQ(Step(m, 0.25f), (Names{"Enter"}));
}

TEST_F(StateMachineTest, BadControllersNeitherHangNorCrash) {
    // The bouncing pair has no conditions and no exit times, so a single frame could change states
    // forever unless the machine limits it. The last controller puts zero and infinite lengths,
    // negative and NaN speeds and a negative fade into the time arithmetic.
    std::vector<std::shared_ptr<const AnimatorController>> controllers = {
        nullptr,
        Share({}),
        Share({.layers = {{}}}),
        // unconditional transitions handing the layer back and forth
        Share({.layers = {{.states = {Once("A", {{.to = "B"}}, {{0, "EnterA"}}),
                                      Once("B", {{.to = "A"}})}}}}),
        // unknown target, unknown parameter, unknown default state, no length, odd numbers
        Share({.layers = {{.states = {{.name = "A",
                                       .clip = {.length = 0, .loop = true, .events = {{-3, "E"}}},
                                       .speed = -2,
                                       .transitions = {{.to = "Nowhere"},
                                                       {.to = "B", .conditions = {{"ghost"}}},
                                                       {.to = "B",
                                                        .hasExitTime = true,
                                                        .exitTime = 0.5f,
                                                        .duration = -1}}},
                                      {.name = "B",
                                       .clip = {.length = std::numeric_limits<float>::infinity()},
                                       .speed = std::numeric_limits<float>::quiet_NaN()}},
                           .defaultState = "Missing"}}}),
    };
    // Getting to the end is the main check here. Negative and NaN frame times, a jump and poses of
    // valid and invalid layers are tried on each controller, including the null one and the one
    // without layers.
    for (const auto& controller : controllers) {
        StateMachine m(controller);
        for (int i = 0; i < 3; ++i)
            Step(m, 0.5f);
        Step(m, -1);
        Step(m, std::numeric_limits<float>::quiet_NaN());
        m.Play("A");
        m.Pose(0);
        m.Pose(-1);
    }
    // Only the last controller has these names: bad references are skipped but reported.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Nowhere"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "ghost"));
}

}  // namespace
