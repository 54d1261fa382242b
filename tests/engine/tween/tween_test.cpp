// Tween curves, loop kinds, completion and target lifetime at a fixed frame time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Tweens are started on objects of a small world, the world is stepped by hand, and the
// transforms, callback counters and handles are compared with values worked out from the frame
// count. Every step lasts 0.1 s, so a tween of 0.5 s needs five frames. Tests often run a frame or
// more past the end, so that rounding in the summed time cannot leave a tween unfinished. Several
// tests rely on tweens advancing in the order they were made within a frame, so reordering their
// setup changes what they prove.
constexpr float kFrame = 0.1f;  // coarse frames make the sampled curve easy to read

class TweenTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Declaration order matters here: box is created in world and t refers into box, so each
    // initializer needs the member above it.
    World world;
    GameObject* box = world.CreateObject("box");
    Transform& t = box->transform();
};

TEST_F(TweenTest, EasesShapeProgress) {
    struct Case {
        Ease ease;
        // With p = 0.3, OutQuad gives 1 - 0.7 * 0.7 = 0.51, so 5.1, and InOutQuad gives 2 * 0.3 *
        // 0.3 = 0.18, so 1.8. OutBack is already at 9.07 because it overshoots the target before
        // settling.
        float at30;  // value of 0 -> 10 after 3 of 10 frames
    };
    for (Case c : {Case{Ease::Linear, 3.0f}, Case{Ease::OutQuad, 5.1f}, Case{Ease::InQuad, 0.9f},
                   Case{Ease::InOutQuad, 1.8f}, Case{Ease::OutBack, 9.07f}}) {
        World w;
        Transform& x = w.CreateObject("x")->transform();
        Tweens::LocalMove(x, {10, 0, 0}, 1.0f).SetEase(c.ease);
        for (int i = 0; i < 3; ++i)
            w.Step(kFrame);
        EXPECT_NEAR(x.LocalPosition().x, c.at30, 0.05f) << static_cast<int>(c.ease);
        // Eleven frames in total, 1.1 s of a 1 s tween: every curve must land exactly on the end
        // value, overshooting ones included.
        for (int i = 0; i < 8; ++i)
            w.Step(kFrame);
        EXPECT_FLOAT_EQ(x.LocalPosition().x, 10.0f);
    }
}

TEST_F(TweenTest, LoopKindsAndCompletionAfterLastLoop) {
    struct Case {
        LoopType type;
        int loops;
        // Final x of a 0 -> 10 move. Yoyo ends where it began after an even number of loops and at
        // 10 after an odd one; Incremental carries on from each loop's end, so three loops reach
        // 30.
        float end;
    };
    for (Case c : {Case{LoopType::Restart, 2, 10}, Case{LoopType::Yoyo, 2, 0},
                   Case{LoopType::Yoyo, 3, 10}, Case{LoopType::Incremental, 3, 30}}) {
        World w;
        Transform& x = w.CreateObject("x")->transform();
        int completed = 0, steps = 0;
        Tweens::LocalMove(x, {10, 0, 0}, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        // Each loop takes five frames. The three spare ones would expose a completion reported
        // twice or a loop too many.
        for (int i = 0; i < 5 * c.loops + 3; ++i)
            w.Step(kFrame);
        EXPECT_FLOAT_EQ(x.LocalPosition().x, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completed, 1);
        // The last loop counts as a step as well, so it raises both callbacks.
        EXPECT_EQ(steps, c.loops);
    }
}

TEST_F(TweenTest, YoyoReversesMidway) {
    Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // The way back has covered 0.2 / 0.5 of 10 units, which leaves 10 - 4 = 6.
    Run(7);  // 0.7 s: 0.2 s into the way back
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-3f);
    Run(100);
    EXPECT_EQ(world.Service<TweenSystem>().ActiveCount(), 1u);  // endless
}

TEST_F(TweenTest, DestroyedTargetKillsSilentlyButDeactivationDoesNot) {
    int completed = 0;
    Tweens::LocalMoveY(t, 5, 0.5f).OnComplete([&] { ++completed; });
    // An inactive target's tween still advances and completes; only destruction ends it.
    box->SetActive(false);
    Run(6);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 5.0f);

    Tweens::LocalMoveY(t, 0, 0.5f).OnComplete([&] { ++completed; });
    world.Destroy(box);
    Run(6);
    // Still 1 from the first tween: the second one shares the counter and ended without its
    // callback.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.Service<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, PausePlayAndKill) {
    TweenHandle h = Tweens::LocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).Handle();
    Run(2);
    h.Pause();
    Run(5);
    // At 10 units a second each frame adds 1. The five paused frames add nothing, and time resumes
    // where it stopped, so two more frames give 4.
    EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-4f);
    h.Play();
    Run(2);
    EXPECT_NEAR(t.LocalPosition().x, 4.0f, 1e-4f);
    // Passing true jumps to the end value at once, without waiting for a step.
    h.Kill(true);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_FALSE(h.IsActive());
    Tweens::Scale(t, 3.0f, 1.0f);
    // Counts only the scale tween, which has not run yet; the move killed above is no longer
    // included.
    EXPECT_EQ(Tweens::Kill(*box), 1);
}

TEST_F(TweenTest, RotationModesAndBlendableMoves) {
    Tweens::Rotate(t, {0, 360, 0}, 0.5f);  // the shortest way: no turn at all
    Run(3);
    EXPECT_EQ(t.Rotation(), Quaternion::Identity());

    Tweens::RotateBy(t, {0, 720, 0}, 1.0f).SetEase(Ease::Linear);
    Run(3);  // 0.3 s of two whole turns
    EXPECT_EQ(t.Rotation(), Quaternion::Euler(0, 216, 0));
    Run(8);

    // Both moves run together on one position. Each adds its own share, so neither wipes out the
    // other's axis.
    Tweens::MoveBy(t, {4, 0, 0}, 0.5f);
    Tweens::MoveBy(t, {0, 0, 2}, 0.5f);
    Run(6);
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 0, 2));
}

// Each shortcut writes its own value in its own space and leaves the rest alone; the child sits
// under a raised parent, so a world-space tween that wrote local values would miss.
TEST(StraightTweenTest, ShortcutsReachTheirValueInTheirSpaceAndAxis) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> start;
        std::function<void(const Transform&)> check;
    };
    const Case cases[] = {
        {"Move",
         [](Transform& x) {
             Tweens::Move(x, {5, 5, 5}, 0.5f);
         },
         [](const Transform& x) { EXPECT_EQ(x.Position(), Vector3(5, 5, 5)); }},
        {"MoveY", [](Transform& x) { Tweens::MoveY(x, 4, 0.5f); },
         [](const Transform& x) { EXPECT_EQ(x.Position(), Vector3(1, 4, 3)); }},
        {"LocalMove",
         [](Transform& x) {
             Tweens::LocalMove(x, {5, 5, 5}, 0.5f);
         },
         [](const Transform& x) { EXPECT_EQ(x.LocalPosition(), Vector3(5, 5, 5)); }},
        {"LocalMoveY", [](Transform& x) { Tweens::LocalMoveY(x, 4, 0.5f); },
         [](const Transform& x) { EXPECT_EQ(x.LocalPosition(), Vector3(1, 4, 3)); }},
        {"Scale", [](Transform& x) { Tweens::Scale(x, 5.0f, 0.5f); },
         [](const Transform& x) { EXPECT_EQ(x.LocalScale(), Vector3(5, 5, 5)); }},
        {"ScaleX", [](Transform& x) { Tweens::ScaleX(x, 5, 0.5f); },
         [](const Transform& x) { EXPECT_EQ(x.LocalScale(), Vector3(5, 3, 4)); }},
        // Halfway along 450 degrees the whole way round is at 225, not at the short way's 45.
        {"Rotate beyond 360",
         [](Transform& x) {
             Tweens::Rotate(x, {0, 450, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
         },
         [](const Transform& x) { EXPECT_EQ(x.Rotation(), Quaternion::Euler(0, 225, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Transform& parent = w.CreateObject("parent")->transform();
        // The raised parent separates the two spaces: MoveY to 4 needs a local y of -6, while
        // writing 4 as a local value would put the child at world y 14.
        parent.SetPosition({0, 10, 0});
        Transform& child = w.CreateObject("child", &parent)->transform();
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalScale({2, 3, 4});
        c.start(child);
        // Half a second completes the 0.5 s tweens and leaves the 1 s rotation exactly halfway.
        for (int i = 0; i < 5; ++i)
            w.Step(kFrame);
        c.check(child);
    }
}

TEST_F(TweenTest, StartValueIsCapturedAtFirstUpdate) {
    // The offset of 10 is added to the 5 found at the first update; a start value taken when the
    // tween was made would end at 10.
    Tweens::LocalMove(t, {10, 0, 0}, 1.0f).SetRelative();
    t.SetLocalPosition({5, 0, 0});  // moved after the tween was made, before it ran
    Run(11);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 15.0f);
}

}  // namespace

namespace {

TEST_F(TweenTest, CallbacksMayKillOrAddTweensWhileTheFrameRuns) {
    Transform& other = world.CreateObject("other")->transform();
    TweenHandle earlier = Tweens::LocalMoveY(other, 5, 1.0f).SetEase(Ease::Linear).Handle();
    // Declared ahead of the callback, which captures them by reference, so it sees the handle
    // assigned to later after the callback was written.
    TweenHandle later;
    TweenHandle added;
    Tweens::LocalMoveY(t, 1, 0.1f).OnComplete([&] {
        earlier.Kill();  // already advanced this frame
        later.Kill();    // not yet advanced this frame: it must not move again
        added = Tweens::Scale(t, 3.0f, 0.1f).Handle();
    });
    later = Tweens::Scale(other, 2.0f, 1.0f).SetEase(Ease::Linear).Handle();
    Run(1);
    EXPECT_FALSE(earlier.IsActive());
    EXPECT_FALSE(later.IsActive());
    // One frame of a 1 s move to 5 is 0.5: it had its turn before the callback, and a plain kill
    // leaves the value where it was.
    EXPECT_NEAR(other.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(other.LocalScale(), Vector3::One());  // killed before its turn in that frame
    EXPECT_TRUE(added.IsActive());
    EXPECT_EQ(t.LocalScale(), Vector3::One());  // a tween made during the frame starts next
    Run(2);
    EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(added.IsActive());
    EXPECT_EQ(world.Service<TweenSystem>().ActiveCount(), 0u);
}

class DestroysInUpdate : public Component {
public:
    void Update() override {
        // The pointer is cleared before the destroy call, so later updates do not ask again for an
        // object that is gone.
        if (victim) world().Destroy(std::exchange(victim, nullptr));
    }
    GameObject* victim = nullptr;
};

TEST_F(TweenTest, TargetDestroyedMidFrameEndsItsTweensSilentlyAndLeavesOthers) {
    int completed = 0;
    TweenHandle doomed = Tweens::LocalMoveY(t, 5, 0.5f).OnComplete([&] { ++completed; }).Handle();
    Transform& other = world.CreateObject("other")->transform();
    Tweens::LocalMoveY(other, 5, 0.5f).OnComplete([&] { ++completed; });
    world.CreateObject("destroyer")->AddComponent<DestroysInUpdate>()->victim = box;
    Run(2);  // the destroy takes effect at the end of the first frame
    EXPECT_FALSE(doomed.IsActive());
    Run(5);
    // The one completion belongs to other, whose 0.5 s ended within the seven frames.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(other.LocalPosition().y, 5.0f);
}

TEST_F(TweenTest, PausedTweenOfADestroyedTargetNeverRunsAgain) {
    Transform& other = world.CreateObject("other")->transform();
    TweenHandle paused;
    // Resumes it in the frame after its target was destroyed, just before its turn.
    Tweens::LocalMoveY(other, 1, 0.25f).OnComplete([&] { paused.Play(); });
    paused = Tweens::LocalMoveY(t, 5, 1.0f).Handle();
    Run(1);
    paused.Pause();
    world.Destroy(box);
    Run(2);
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(world.Service<TweenSystem>().ActiveCount(), 0u);
}

TEST(TweenHandleTest, HandleOutlivingItsWorldReadsInactive) {
    TweenHandle handle;
    {
        World w;
        handle = Tweens::LocalMoveY(w.CreateObject("x")->transform(), 1, 1.0f).Handle();
        w.Step(kFrame);
        EXPECT_TRUE(handle.IsPlaying());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);  // harmless
}

}  // namespace
