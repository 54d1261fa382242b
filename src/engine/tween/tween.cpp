/*
 * Moves a single tween through its life: first update, runs, end or kill. AdvanceFully adds the
 * time, starts the tween once elapsed is no longer negative, and lets ApplyAt write the value or
 * finish. The clock in the system's array holds what changes per frame, and UpdateRunning must
 * follow each change of the started, paused or killed state to keep the clock's end right.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace engine {

bool TweenHandle::IsActive() const {
    Tween* t = tween_.get();
    return t && !t->Killed();
}

bool TweenHandle::IsPlaying() const {
    Tween* t = tween_.get();
    return t && !t->Killed() && !t->Paused();
}

void TweenHandle::Pause() const {
    if (Tween* t = tween_.get()) t->SetPaused(true);
}

void TweenHandle::Play() const {
    if (Tween* t = tween_.get()) t->SetPaused(false);
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = tween_.get()) t->Kill(complete);
}

Tween::Tween(GameObject& target, float duration) : target_(&target), duration_(duration) {}

TweenClock& Tween::Clock() const {
    return system_->clocks_[slot_];
}

Tween& Tween::SetEase(Ease ease) {
    Clock().ease = ease;
    return *this;
}

// Ignored after the start, when end_ is already computed from the count. Zero loops count as one.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!started_) {
        loops_ = loops == 0 ? 1 : loops;
        Clock().loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

bool Tween::AdvanceFully(float dt) {
    if (killed_) return false;
    if (!target_) {
        killed_ = true;  // the target is gone: end without callbacks
        UpdateRunning();
        return false;
    }
    if (paused_) return true;
    const double t = Clock().elapsed += dt;
    // Negative elapsed time acts as a delay: from -0.2, a step of 0.05 gives -0.15 and nothing is
    // captured yet.
    if (t < 0) return true;
    if (!started_) Start();
    ApplyAt(t);
    return !killed_;
}

void Tween::Start() {
    started_ = true;
    // Three loops of 0.5 s end at 1.5. Without a duration the end is already past, so the first
    // update finishes the tween, even an endless one.
    if (duration_ <= 0) {
        end_ = -std::numeric_limits<double>::infinity();
    } else {
        end_ = loops_ > 0 ? static_cast<double>(duration_) * loops_ : INFINITY;
    }
    UpdateRunning();
    Capture(relative_);
}

void Tween::UpdateRunning() {
    // A tween whose target is gone never runs again, whoever resumes it.
    const bool running = started_ && !paused_ && !killed_ && target_;
    // Minus infinity counts as reached at whatever time, while end_ keeps the real value for
    // resuming.
    Clock().end = running ? end_ : -std::numeric_limits<double>::infinity();
}

void Tween::ApplyAt(double t) {
    if (t >= end_) {
        Finish();
        return;
    }
    const double runs = t * Clock().perRun;  // never negative: truncating is flooring
    const int run = static_cast<int>(runs);
    // A long frame may cross several runs; each gets its own step callback.
    while (Clock().runsDone < run) {
        ++Clock().runsDone;
        if (onStepComplete_) Guarded("tween step", onStepComplete_);
        if (killed_ || !target_) return;
    }
    Clock().ApplyRun(runs, run);
}

void Tween::Finish() {
    const int last = loops_ > 0 ? loops_ - 1 : 0;
    // Runs count from 0, so a yoyo of 2 loops ends on run 1, back at the start value, and one of 3
    // ends at the end value.
    const bool backward = Clock().loopType == LoopType::Yoyo && last % 2 == 1;
    Clock().Apply(backward ? 0.0f : 1.0f, last);
    // Set before the callbacks, so a Kill from inside them returns at once and OnComplete cannot
    // fire twice.
    killed_ = true;
    UpdateRunning();
    while (Clock().runsDone <= last) {
        ++Clock().runsDone;
        if (onStepComplete_) Guarded("tween step", onStepComplete_);
    }
    if (onComplete_ && target_) Guarded("tween complete", onComplete_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && target_) {
        // The start value must be captured before the end value can be applied.
        if (!started_) Start();
        Finish();
    }
    killed_ = true;
    UpdateRunning();
}

}  // namespace engine
