// One running tween: settings are chained right after it is made and take hold at its first
// update, when it also captures its start value.
//
//   Tweens::LocalMoveY(panel, -640, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
//
// The default curve is ease-out-quadratic. Loops count whole runs (-1: endless); a yoyo run
// reverses direction, an incremental run adds the change again. OnComplete fires once after the
// last loop. A tween whose target object is destroyed is killed without callbacks; deactivating
// the target does not stop it. A tween lives in the tween system, which keeps the timing a frame
// reads (its clock) in one array and touches the tween object only to apply its value.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/packed_memory.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class TweenSystem;

// What a frame reads of a tween, in the system's array, one after another.
struct TweenClock {
    std::unique_ptr<Tween> tween;
    const LifeBlock* target;  // the target's; the tween's reference keeps it
    double elapsed = 0;
    // When the last run ends while the tween runs (started, neither paused nor killed; endless:
    // infinity); minus infinity otherwise, so that the frame's quick test sends it the long way.
    double end;
    double perRun;  // 1 / duration, so a frame multiplies instead of dividing
    int runsDone = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
};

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

    // Advances by dt the long way (starting, paused, killed, a new run, the end); returns false
    // once the tween is finished or killed.
    bool AdvanceFully(float dt);
    // The frame's way inside a run: eased progress `runs - run` of run number `run`.
    void ApplyRun(const TweenClock& clock, double runs, int run) {
        const float local = static_cast<float>(runs - run);
        const bool backward = clock.loopType == LoopType::Yoyo && (run & 1) != 0;  // run >= 0
        Apply(Evaluate(clock.ease, backward ? 1 - local : local), run, clock.loopType);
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
    friend class TweenSystem;
    TweenClock& Clock() const;  // looked up again after every callback, which may add tweens
    void Start();
    void ApplyAt(double elapsed);
    void Finish();
    void UpdateRunning();

    Ref<GameObject> target_;
    const LifeBlock* targetLife_;  // kept by target_, read by the clock even once it is dead
    TweenSystem* system_ = nullptr;
    std::size_t slot_ = 0;  // of the clock in the system's array
    float duration_;
    int loops_ = 1;
    bool relative_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool killed_ = false;
    double end_ = 0;  // when the last run ends (set at the start; endless: infinity)
    std::function<void()> onComplete_, onStepComplete_;
};

}  // namespace engine
