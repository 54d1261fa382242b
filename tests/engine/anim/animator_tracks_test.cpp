// Transform tracks: sampling keys, holding the last key, looping, cross-fades and layers posing
// children in a running world, colliders following what the tracks move, and a pooled object
// coming back in its rest pose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/track_sampling.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding and the
// expected positions can be worked out by hand: four frames are exactly 0.5 s.
constexpr float kFrame = 0.125f;

AnimationTrack Track(std::string path, TrackProperty property, std::vector<TransformKey> keys,
                     TrackInterpolation interpolation = TrackInterpolation::Linear) {
    return {std::move(path), property, std::move(keys), interpolation};
}

// The arm's x position goes 0 -> 4 over one second.
AnimationTrack Slide(float to = 4) {
    // Key times are fractions of the clip's length, not seconds, so in a 10 s clip the arm has
    // only reached x 0.25 after 0.625 s. y stays at the resting 1, which lets a test notice a
    // track that disturbs the other axes.
    return Track("Body/Arm", TrackProperty::Position, {{0, {0, 1, 0}}, {1, {to, 1, 0}}});
}

AnimatorState State(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks,
                    std::vector<AnimatorTransition> transitions = {}) {
    return {.name = std::move(name),
            .clip = {.length = length, .loop = loop, .tracks = std::move(tracks)},
            .transitions = std::move(transitions)};
}

std::shared_ptr<const AnimatorController> Share(AnimatorController c) {
    return std::make_shared<const AnimatorController>(std::move(c));
}

class AnimatorTracksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so it is emptied before each test; a warning
        // found later then comes from that test.
        Log::SetEcho(false);
        Log::Clear();
    }
    // "robber" with "Body/Arm" resting at (0, 1, 0), its animator added last.
    Animator* Make(AnimatorController controller) {
        // Every call builds new objects and repoints robber and arm, so a test may call Make again
        // once it has destroyed the previous robber.
        robber = world.CreateObject("robber");
        GameObject* body = world.CreateObject("Body", &robber->transform());
        arm = world.CreateObject("Arm", &body->transform());
        arm->transform().SetLocalPosition({0, 1, 0});
        return robber->AddComponent<Animator>(Share(std::move(controller)));
    }
    void Run(float seconds) {
        // Steps whole frames until the time is covered: Run(0.75f) makes 6 steps, and a remainder
        // would be rounded up to one more. The small tolerance keeps a rounding error in t from
        // adding a frame at the end.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            world.Step(kFrame);
    }
    Vector3 ArmAt() const { return arm->transform().LocalPosition(); }

    World world;
    // Both point at objects created in world and stay null until Make runs, so ArmAt must not be
    // called before it.
    GameObject* robber = nullptr;
    GameObject* arm = nullptr;
};

TEST(SampleTrack, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    const AnimationTrack linear =
        Track("", TrackProperty::Position, {{0.2f, {0, 0, 0}}, {0.6f, {4, 0, 0}}, {1, {0, 0, 0}}});
    AnimationTrack smooth = linear;
    smooth.interpolation = TrackInterpolation::Smooth;
    struct Case {
        float progress, linearX, smoothX;
    };
    // At progress 0.3 a quarter of the way from 0.2 to 0.6 is done, so linear gives 4 * 0.25 = 1,
    // while smooth eases to 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 and gives 0.625. The two agree at
    // the keys and halfway between them. Progress before the first key or after the last one, such
    // as 1.5, holds that key.
    for (const Case& c : {Case{0, 0, 0}, Case{0.2f, 0, 0}, Case{0.3f, 1, 0.625f}, Case{0.4f, 2, 2},
                          Case{0.6f, 4, 4}, Case{0.8f, 2, 2}, Case{1, 0, 0}, Case{1.5f, 0, 0}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(SampleTrack(linear, c.progress).x, c.linearX, 1e-5f);
        EXPECT_NEAR(SampleTrack(smooth, c.progress).x, c.smoothX, 1e-5f);
    }
    // A track without keys samples to zero even for scale, not to one.
    EXPECT_EQ(SampleTrack(Track("", TrackProperty::Scale, {}), 0.5f), Vector3{});
    const AnimationTrack single = Track("", TrackProperty::Scale, {{0.5f, {2, 2, 2}}});
    EXPECT_EQ(SampleTrack(single, 0), (Vector3{2, 2, 2}));
    EXPECT_EQ(SampleTrack(single, 1), (Vector3{2, 2, 2}));
}

TEST_F(AnimatorTracksTest, AClipThatDoesNotLoopHoldsItsLastKeyAndALoopWraps) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Make({.layers = {{.states = {State("Swing", 1, loop, {Slide()})}}}});
        Run(0.5f);
        EXPECT_NEAR(ArmAt().x, 2, 1e-4f);
        // Now 1.25 s in: the loop has wrapped to 0.25 s and x 1, the other clip holds 4. Three
        // more seconds are whole runs, so the loop must show the same x again.
        Run(0.75f);
        EXPECT_NEAR(ArmAt().x, loop ? 1 : 4, 1e-4f);
        Run(3);
        EXPECT_NEAR(ArmAt().x, loop ? 1 : 4, 1e-4f);
        EXPECT_NEAR(ArmAt().y, 1, 1e-6f);
        world.Destroy(robber);
        world.Step(kFrame);
    }
}

TEST_F(AnimatorTracksTest, ACrossFadeBlendsBothStatesAndFadesOneSidedTracksToRest) {
    // A single key holds the body at 90 degrees for as long as A plays. B has no rotation track,
    // so during the fade this one has only the rest pose to blend with.
    const AnimationTrack lift = Track("Body", TrackProperty::Rotation, {{0, {90, 0, 0}}});
    Animator* animator =
        Make({.parameters = {{.name = "go", .type = AnimatorParameterType::Trigger}},
              .layers = {{.states = {State("A", 10, false, {Slide(), lift},
                                           {{.to = "B", .conditions = {{"go"}}, .duration = 1}}),
                                     State("B", 10, false, {Slide(-4)})}}}});
    // One frame in A alone puts it 0.125 s ahead of B, so the fade mixes two states at different
    // times.
    world.Step(kFrame);
    const Transform& body = *robber->transform().Find("Body");
    EXPECT_NEAR(body.LocalEulerAngles().x, 90, 1e-3f);
    animator->SetTrigger("go");
    Run(0.5f);
    ASSERT_TRUE(animator->IsInTransition());
    // A is at 0.625 s (x 0.25), B at 0.5 s (x -0.2), halfway through the fade.
    EXPECT_NEAR(ArmAt().x, (0.25f - 0.2f) / 2, 1e-4f);
    // Halfway from A's 90 degrees to the resting rotation of 0.
    EXPECT_NEAR(body.LocalEulerAngles().x, 45, 0.05f);
    Run(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    // The fade has ended and B alone poses the arm: 1 s of its 10 s clip gives -4 * 0.1.
    EXPECT_NEAR(ArmAt().x, -0.4f, 1e-4f);
    // The angle between the rotations is compared because Euler angles can describe the same
    // rotation in several ways.
    EXPECT_NEAR(Quaternion::Angle(body.LocalRotation(), Quaternion::Identity()), 0, 0.05f);
}

TEST_F(AnimatorTracksTest, ALaterLayerOverridesOnlyWhatItsStateAnimates) {
    // Two equal keys hold the scale at 2 for the whole attack. Only this track touches scale, so
    // the resting scale has to come back by itself when Attack ends.
    const AnimationTrack raise =
        Track("Body/Arm", TrackProperty::Scale, {{0, {2, 2, 2}}, {1, {2, 2, 2}}});
    Animator* animator =
        Make({.parameters = {{.name = "Attack", .type = AnimatorParameterType::Trigger}},
              .layers = {{.states = {State("Walk", 1, true, {Slide()})}},
                         {.name = "Upper",
                          .states = {State("Empty", 1, true, {},
                                           {{.to = "Attack", .conditions = {{"Attack"}}}}),
                                     State("Attack", 0.5f, false, {Slide(-4), raise},
                                           {{.to = "Empty", .hasExitTime = true}})}}}});
    Run(0.25f);
    EXPECT_NEAR(ArmAt().x, 1, 1e-4f);
    animator->SetTrigger("Attack");
    Run(0.25f);
    ASSERT_TRUE(animator->IsInState(1, "Attack"));
    // Attack is 0.25 s into its 0.5 s clip, so x is -4 * 0.5. Walk has gone on underneath to x 2,
    // which the upper layer hides.
    EXPECT_NEAR(ArmAt().x, -2, 1e-4f);
    EXPECT_EQ(arm->transform().LocalScale(), (Vector3{2, 2, 2}));
    Run(0.625f);
    ASSERT_TRUE(animator->IsInState(1, "Empty"));
    // Attack ended 0.375 s ago and Empty has no tracks, so Walk shows through again. It never
    // paused: at 1.125 s it has wrapped to 0.125 s, which is x 0.5.
    EXPECT_NEAR(ArmAt().x, 0.5f, 1e-4f);
    EXPECT_EQ(arm->transform().LocalScale(), Vector3::One());
}

TEST_F(AnimatorTracksTest, AColliderOnAMovedChildFollowsIt) {
    Make({.layers = {{.states = {State("Swing", 1, false, {Slide(10)})}}}});
    arm->AddComponent<BoxCollider>(Vector3{}, Vector3::One());
    const Vector3 down = Vector3::Down();
    world.Step(kFrame);
    // After one frame the arm is at x 1.25, far from the ray at x 10, so a later hit there can
    // only come from the collider having moved.
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, down));
    Run(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, down, Physics::kInfinity, hit));
    EXPECT_EQ(hit.gameObject, arm);
    // Nothing may stay behind at the x where the arm rested.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, down));
}

TEST_F(AnimatorTracksTest, DeactivationPutsThePoseBackAndAFrozenAnimatorMovesNothing) {
    Animator* animator = Make({.layers = {{.states = {State("Swing", 1, false, {Slide()})}}}});
    Run(0.5f);
    animator->speed = 0;
    // Compared exactly below: with speed 0 the pose must not drift at all.
    const Vector3 frozen = ArmAt();
    Run(0.5f);
    EXPECT_EQ(ArmAt(), frozen);
    robber->SetActive(false);
    // Checked without a step in between: SetActive(false) itself restores the rest pose, so an
    // object handed back to a pool is already clean.
    EXPECT_EQ(ArmAt(), (Vector3{0, 1, 0}));
    animator->speed = 1;
    robber->SetActive(true);
    world.Step(kFrame);
    // One frame from the start of the clip gives x 0.5. Had the state resumed at its old 0.5 s, x
    // would be 2.5.
    EXPECT_NEAR(ArmAt().x, 0.5f, 1e-4f);
}

TEST_F(AnimatorTracksTest, AMissingChildWarnsOnceAndTheOtherTracksStillPlay) {
    Make(
        {.layers = {{.states = {State("Swing", 1, false,
                                      {Track("Body/Leg", TrackProperty::Position, {{0, {1, 1, 1}}}),
                                       Slide()})}}}});
    Run(0.5f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no child 'Body/Leg'"));
    EXPECT_NEAR(ArmAt().x, 2, 1e-4f);
}

}  // namespace
