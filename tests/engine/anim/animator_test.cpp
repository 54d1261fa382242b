// The Animator component in a running world: frame order, events reaching the object's
// methods, freezing, rewinding on deactivation, typed parameters, and events that change the
// scene while the animators are being advanced.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary floating point, so frames add up without rounding: two
// make 0.25, the time of the hit, and four make 0.5, the length of the swing. The tests can
// therefore name the exact frame of an event.
constexpr float kFrame = 0.125f;
using Type = AnimatorParameterType;

// Idle -> Attack on "attack"; the hit lands halfway through the half-second swing.
std::shared_ptr<const AnimatorController> AttackController() {
    AnimatorController c;
    c.parameters = {{.name = "attack", .type = Type::Trigger},
                    {.name = "speed", .type = Type::Float},
                    {.name = "combo", .type = Type::Int},
                    {.name = "armed", .type = Type::Bool}};
    // Idle comes first and is the state the animator starts in. It is left only by the trigger,
    // while Attack has an exit time and no condition, so it returns to Idle by itself when its
    // clip has played.
    c.layers = {{.states = {{.name = "Idle",
                             .clip = {.length = 1, .loop = true},
                             .transitions = {{.to = "Attack", .conditions = {{"attack"}}}}},
                            {.name = "Attack",
                             .clip = {.length = 0.5f, .events = {{0.25f, "AnimateEvent"}}},
                             .transitions = {{.to = "Idle", .hasExitTime = true}}}}}};
    return std::make_shared<const AnimatorController>(std::move(c));
}

// A state that sends "Begin" the moment it is entered.
std::shared_ptr<const AnimatorController> EntryController() {
    AnimatorController c;
    c.layers = {{.states = {{.name = "Start", .clip = {.events = {{0, "Begin"}}}}}}};
    return std::make_shared<const AnimatorController>(std::move(c));
}

// Counts the events it receives and runs an optional action on each.
class Receiver : public Component {
public:
    int hits = 0;
    std::function<void()> onEvent;
    void AnimateEvent() { Note(); }
    void Begin() { Note(); }
    // Links the event names used in the clips to methods. Both end in Note, so one counter serves
    // either controller.
    static void DeclareMessages(MessageTable& t) {
        t.Add("AnimateEvent", &Receiver::AnimateEvent);
        t.Add("Begin", &Receiver::Begin);
    }

private:
    // The count goes up before the action runs, so an event is still counted when its action
    // throws, destroys the object or removes the animator.
    void Note() {
        ++hits;
        if (onEvent) onEvent();
    }
};

// Sets a trigger in Update and records, in LateUpdate, the state the animator reached.
class Driver : public Component {
public:
    bool attackNow = false;
    std::string seenInLateUpdate;
    void Update() override {
        // The flag is cleared in the same Update, so one request sets the trigger in one frame
        // only. Otherwise the attack would start again after each return to Idle.
        if (attackNow) GetComponent<Animator>()->SetTrigger("attack");
        attackNow = false;
    }
    // LateUpdate runs after the animators have advanced, so a trigger set in Update of the same
    // frame already shows here.
    void LateUpdate() override { seenInLateUpdate = GetComponent<Animator>()->CurrentStateName(0); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    GameObject* Make(const char* name, std::shared_ptr<const AnimatorController> controller) {
        GameObject* go = world.CreateObject(name);
        // Each object gets its own animator and receiver, so hits are counted per object even when
        // several share the same kind of controller.
        go->AddComponent<Animator>(std::move(controller));
        go->AddComponent<Receiver>();
        return go;
    }
    World world;
};

TEST_F(AnimatorTest, TriggerSetInUpdateIsPlayedBeforeLateUpdateAndTheHitLandsOnTime) {
    GameObject* robber = Make("robber", AttackController());
    auto* driver = robber->AddComponent<Driver>();
    auto* receiver = robber->GetComponent<Receiver>();
    world.Step(kFrame);
    driver->attackNow = true;
    // The trigger set in this frame starts the swing and the frame's time already counts towards
    // it, so it stands at 0.125 seconds, before the hit. The next step reaches 0.25 and the event
    // fires.
    world.Step(kFrame);
    EXPECT_EQ(driver->seenInLateUpdate, "Attack");
    EXPECT_TRUE(robber->GetComponent<Animator>()->IsInState(0, "Base Layer.Attack"));
    EXPECT_EQ(receiver->hits, 0);
    world.Step(kFrame);
    EXPECT_EQ(receiver->hits, 1);
    // Four more frames carry the swing past its end at 0.5 seconds and back to Idle. The hit count
    // must stay at 1, so neither the end of the clip nor the return sends the event again.
    for (int i = 0; i < 4; ++i)
        world.Step(kFrame);
    EXPECT_EQ(driver->seenInLateUpdate, "Idle");
    EXPECT_EQ(receiver->hits, 1);
}

TEST_F(AnimatorTest, SpeedZeroOrDisablingPausesWithoutRewinding) {
    for (bool bySpeed : {true, false}) {
        SCOPED_TRACE(bySpeed ? "speed 0" : "disabled");
        // Each pass makes a new robber. The one from the pass before stays in the world, but its
        // hits go to its own receiver.
        GameObject* robber = Make("robber", AttackController());
        auto* animator = robber->GetComponent<Animator>();
        animator->SetTrigger("attack");
        world.Step(kFrame);
        ASSERT_EQ(animator->CurrentStateName(), "Attack");
        // The casts to void give both branches of the conditional the same type, since one is an
        // assignment and the other a call.
        bySpeed ? void(animator->speed = 0) : animator->SetEnabled(false);
        for (int i = 0; i < 8; ++i)
            world.Step(kFrame);
        EXPECT_EQ(animator->CurrentStateName(), "Attack");
        // One frame of 0.125 in a clip of 0.5 seconds is 0.25 of its length. The eight paused
        // frames last a full second, twice the clip, so a pause that leaked any time would show
        // here or as a hit.
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
        EXPECT_EQ(robber->GetComponent<Receiver>()->hits, 0);
        bySpeed ? void(animator->speed = 1) : animator->SetEnabled(true);
        // Playback goes on from 0.125 seconds, so a single frame reaches the hit at 0.25. After a
        // rewind the animator would be in Idle and no hit would come.
        world.Step(kFrame);
        EXPECT_EQ(robber->GetComponent<Receiver>()->hits, 1);
    }
}

TEST_F(AnimatorTest, DeactivatingTheObjectRewindsStatesAndParameters) {
    GameObject* robber = Make("robber", AttackController());
    auto* animator = robber->GetComponent<Animator>();
    animator->SetFloat("speed", 4);
    animator->SetTrigger("attack");
    world.Step(kFrame);
    // No step runs between switching off and on, so the rewind must happen in these calls
    // themselves. The state, the float and the trigger all return to their starting values.
    robber->SetActive(false);
    robber->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("speed"), 0);
    EXPECT_FALSE(animator->GetBool("attack"));
}

TEST_F(AnimatorTest, ParametersConvertBetweenTypesAndUnknownNamesWarnOnce) {
    GameObject* robber = Make("robber", AttackController());
    auto* animator = robber->GetComponent<Animator>();
    animator->SetInteger("speed", 3);
    EXPECT_EQ(animator->GetFloat("speed"), 3);
    // Writing a float to an int parameter rounds, so 2.6 becomes 3 and not 2. Reading a float that
    // is too large for an int gives INT_MAX, and any non-zero integer turns a bool on, which then
    // reads back as 1.
    animator->SetFloat("combo", 2.6f);
    EXPECT_EQ(animator->GetInteger("combo"), 3);
    animator->SetFloat("speed", 1e30f);
    EXPECT_EQ(animator->GetInteger("speed"), INT_MAX);
    animator->SetInteger("armed", 5);
    EXPECT_TRUE(animator->GetBool("armed"));
    EXPECT_EQ(animator->GetInteger("armed"), 1);
    animator->SetBool("attack", true);
    EXPECT_TRUE(animator->GetBool("attack"));
    animator->ResetTrigger("attack");
    EXPECT_FALSE(animator->GetBool("attack"));

    // Parameter names are case-sensitive: "speed" exists and "Speed" does not. Writes to it are
    // dropped and reads give 0, and the three calls together produce one warning.
    animator->SetFloat("Speed", 1);
    animator->SetTrigger("Speed");
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    int warnings = 0;
    for (const LogLine& line : Log::Lines())
        warnings += line.level == LogLevel::Warning && line.text.find("Speed") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, EventsThatChangeTheSceneLeaveTheOtherAnimatorsRunning) {
    GameObject* first = Make("first", EntryController());
    GameObject* second = Make("second", EntryController());
    GameObject* third = Make("third", EntryController());
    GameObject* spawned = nullptr;
    // The first event does everything that could upset a loop over the animators: it switches off
    // one still to come, destroys its own object, adds a new one and then throws.
    first->GetComponent<Receiver>()->onEvent = [&] {
        second->SetActive(false);
        world.Destroy(first);
        spawned = Make("spawned", EntryController());
        throw std::runtime_error("boom");
    };
    third->GetComponent<Receiver>()->onEvent = [&] {
        third->GetComponent<Animator>()->SetEnabled(false);
    };
    world.Step(kFrame);
    // The second was switched off before its turn and gets nothing, while the third still runs
    // despite the exception. The spawned animator was added during the advance and waits for the
    // next frame.
    EXPECT_EQ(second->GetComponent<Receiver>()->hits, 0);
    EXPECT_EQ(third->GetComponent<Receiver>()->hits, 1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetComponent<Receiver>()->hits, 0);
    // The exception did not leave Step; it was reported as an error in the log, and the test has
    // to expect it there.
    test_log::ExpectError("boom");

    second->SetActive(true);
    // The second enters its start state only now and sends its event, as does the spawned one. The
    // third stays at 1 because it disabled its own animator in the frame before.
    world.Step(kFrame);
    EXPECT_EQ(second->GetComponent<Receiver>()->hits, 1);
    EXPECT_EQ(spawned->GetComponent<Receiver>()->hits, 1);
    EXPECT_EQ(third->GetComponent<Receiver>()->hits, 1);
}

TEST_F(AnimatorTest, RemovingTheAnimatorFromItsOwnEventStopsItsOtherEvents) {
    AnimatorController c;
    // Both events lie at time 0, so they fall due in the same advance. The first removes the
    // animator, and the second must then be dropped although it was already due.
    c.layers = {{.states = {{.name = "Start", .clip = {.events = {{0, "Begin"}, {0, "Begin"}}}}}}};
    GameObject* go = Make("go", std::make_shared<const AnimatorController>(std::move(c)));
    auto* receiver = go->GetComponent<Receiver>();
    receiver->onEvent = [&] { go->RemoveComponent(go->GetComponent<Animator>()); };
    world.Step(kFrame);
    // A second frame shows that the removed animator is not advanced later either.
    world.Step(kFrame);
    EXPECT_EQ(receiver->hits, 1);
}

}  // namespace
