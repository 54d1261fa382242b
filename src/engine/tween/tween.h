// One running tween: settings are chained right after it is made and take hold at its first
// update, when it also captures its start value.
//
//   Tweens::LocalMoveY(panel, -640, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
//
// The default curve is ease-out-quadratic. Loops count whole runs (-1: endless); a yoyo run
// reverses direction, an incremental run adds the change again. OnComplete fires once after the
// last loop. A tween whose target object is destroyed is killed without callbacks; deactivating
// the target does not stop it. A tween lives in the tween system, which keeps what a frame reads
// and writes of it (its clock) in one array; a frame inside a run reaches the tween object only
// for the tweens that apply their value themselves (turns, numbers, blendable moves).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/packed_memory.h"
#include "engine/tween/tween_clock.h"

namespace engine {

class GameObject;
class TweenSystem;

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
    void Kill(bool complete);
    bool Killed() const { return killed_; }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) {
        paused_ = paused;
        UpdateRunning();
    }
    GameObject* Target() const { return target_.get(); }

protected:
    TweenClock& Clock() const;  // looked up again after every callback, which may add tweens
    // Reads the start value from the target (first update).
    virtual void Capture(bool relative) = 0;
    // Applies eased progress `p` of run number `run` (counted from 0).
    virtual void Apply(float p, int run, LoopType loopType) = 0;

private:
    friend class TweenSystem;
    friend struct TweenClock;
    void Start();
    void ApplyAt(double elapsed);
    void Finish();
    void UpdateRunning();

    Ref<GameObject> target_;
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

inline void TweenClock::Apply(float p, int run) {
    if (channel == TweenChannel::Own) {
        tween->Apply(p, run, loopType);
    } else {
        WriteChannel(p, run);
    }
}

}  // namespace engine
