// One running tween: settings are chained right after it is made and take hold at its first
// update, when it also captures its start value.
//
//   Tweens::LocalMoveY(panel, -640, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
//
// The default curve is ease-out-quadratic. Loops count whole runs (-1: endless); a yoyo run
// reverses direction, an incremental run adds the change again. OnComplete fires once after the
// last loop. A tween whose target object is destroyed is killed without callbacks; deactivating
// the target does not stop it.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/packed_memory.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;

// Names a tween; reads inactive once it completed or was killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* t) : tween_(t) {}
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Kills now; with `complete`, first jumps to the end value and fires OnComplete.
    void Kill(bool complete = false) const;

private:
    Ref<Tween> tween_;
};

// An Object only for its weak references: handles read empty once the system dropped it.
class Tween : public Object, public PackedAllocation {
public:
    Tween(GameObject& target, float duration);
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes start + the given value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    TweenHandle Handle() { return TweenHandle(this); }

    // Advances by dt; returns false once the tween is finished or killed. Inline for nearly
    // every frame of a tween: started, inside a run, with nothing to call back.
    bool Advance(double dt) {  // a frame's time, which is a float: the double holds it exactly
        if (running_ && target_) {
            const double t = elapsed_ + dt;
            if (t >= 0 && t < end_) {
                const double runs = t * perRun_;
                const int run = static_cast<int>(runs);  // never negative: truncating floors
                if (run == runsDone_) {
                    elapsed_ += dt;
                    ApplyRun(runs, run);
                    return !killed_;
                }
            }
        }
        return AdvanceFully(static_cast<float>(dt));
    }
    void Kill(bool complete);
    bool Killed() const { return killed_; }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) {
        paused_ = paused;
        UpdateRunning();
    }
    GameObject* Target() const { return target_.get(); }

protected:
    // Reads the start value from the target (first update).
    virtual void Capture(bool relative) = 0;
    // Applies eased progress `p` of run number `run` (counted from 0).
    virtual void Apply(float p, int run, LoopType loopType) = 0;

private:
    bool AdvanceFully(float dt);
    void Start();
    void ApplyAt(double elapsed);
    void ApplyRun(double runs, int run) {
        const float local = static_cast<float>(runs - run);
        const bool backward = loopType_ == LoopType::Yoyo && (run & 1) != 0;  // run >= 0
        Apply(Evaluate(ease_, backward ? 1 - local : local), run, loopType_);
    }
    void Finish();
    void UpdateRunning() { running_ = started_ && !paused_ && !killed_; }

    Ref<GameObject> target_;
    float duration_;
    double perRun_;  // 1 / duration, so a frame multiplies instead of dividing
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool running_ = false;  // started, neither paused nor killed
    double elapsed_ = 0;
    double end_ = 0;  // when the last run ends (set at the start; endless: infinity)
    int runsDone_ = 0;
    std::function<void()> onComplete_, onStepComplete_;
};

}  // namespace engine
