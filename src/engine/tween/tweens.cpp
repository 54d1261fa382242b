/*
 * Makes the tweens that game code asks for and advances them once a frame. A shortcut builds a
 * tween object, and the service of the target's world stores it in one array of clock records. The
 * frame loop applies a value directly when the record shows an ordinary step inside the current
 * run, and otherwise hands the tween to AdvanceFully. Killed tweens keep their place during the
 * loop and are compacted away after it, when the slots are renumbered to match the array.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <limits>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Only the rotations go through a getter and setter here; the straight channels are the clock's.
template <auto Getter, auto Setter>
struct ValueAccess {
    static auto Get(Transform& t) { return (t.*Getter)(); }
    static void Set(Transform& t, Quaternion q) { (t.*Setter)(q); }
};
using RotationAccess = ValueAccess<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotationAccess = ValueAccess<&Transform::LocalRotation, &Transform::SetLocalRotation>;

// A transform vector, or one axis of it, straight from its start to `to`; from its start on,
// the clock holds what it applies.
class ChannelTween : public Tween {
public:
    ChannelTween(Transform& t, TweenChannel channel, TweenAxis axis, Vector3 to, float duration)
        : Tween(t.gameObject(), duration), transform_(t), to_(to), channel_(channel), axis_(axis) {}

protected:
    // Has to come before the first Apply: until then the clock has no transform and its channel is
    // Own. Channel and axis are set before CaptureChannel because it reads the start value through
    // them.
    void Capture(bool relative) override {
        TweenClock& clock = Clock();
        clock.transform = &transform_;
        clock.channel = channel_;
        clock.axis = axis_;
        clock.CaptureChannel(to_, relative);
    }
    // The loop type is not needed here, since WriteChannel reads the clock's own.
    void Apply(float p, int run, LoopType) override { Clock().WriteChannel(p, run); }

private:
    Transform& transform_;
    Vector3 to_;
    TweenChannel channel_;
    TweenAxis axis_;
};

// A rotation along the shorter arc.
template <class Access>
class SlerpTween : public Tween {
public:
    SlerpTween(Transform& t, Quaternion to, float duration)
        : Tween(t.gameObject(), duration), transform_(t), to_(to.Normalized()) {}

protected:
    void Capture(bool relative) override {
        from_ = Access::Get(transform_);
        // Turns the stored offset into an end rotation; multiplying on the right applies it in the
        // object's own axes at the start.
        if (relative) to_ = from_ * to_;
    }
    void Apply(float p, int, LoopType) override {
        Access::Set(transform_, Quaternion::Slerp(from_, to_, p));
    }

private:
    Transform& transform_;
    Quaternion from_, to_;
};

// Scales the angles and builds a rotation from them at every step instead of blending two
// rotations, so large turns survive: 360 degrees at progress 0.5 gives 180, while a blend would
// find its end equal to its start.
class RotateByTween : public Tween {
public:
    RotateByTween(Transform& t, Vector3 by, float duration)
        : Tween(t.gameObject(), duration), transform_(t), by_(by) {}

protected:
    void Capture(bool) override { from_ = transform_.LocalRotation(); }
    void Apply(float p, int run, LoopType type) override {
        // Incremental runs continue from the previous one: by 90 degrees, run 2 at progress 0.5
        // gives k = 2.5 and an angle of 225.
        float k = type == LoopType::Incremental ? static_cast<float>(run) + p : p;
        transform_.SetLocalRotation(from_ * Quaternion::Euler(by_ * k));
    }

private:
    Transform& transform_;
    Vector3 by_;
    Quaternion from_;
};

// Moves by the change since its last update, so that several of them add up.
class MoveByTween : public Tween {
public:
    MoveByTween(Transform& t, Vector3 delta, float duration)
        : Tween(t.gameObject(), duration), transform_(t), delta_(delta) {}

protected:
    // There is no start to take, as each step builds on the position of the moment; a relative
    // tween is therefore no different.
    void Capture(bool) override {}
    void Apply(float p, int run, LoopType type) override {
        float k = type == LoopType::Incremental ? static_cast<float>(run) + p : p;
        Vector3 offset = delta_ * k;
        // Takes back the offset of the last step while adding the new one. With a delta of 10,
        // progress 0.3 and then 0.5 add 3 and then 2, and whatever else moved the object in
        // between is kept.
        transform_.SetLocalPosition(transform_.LocalPosition() + offset - applied_);
        applied_ = offset;
    }

private:
    Transform& transform_;
    Vector3 delta_, applied_{};
};

// Feeds a number to a callback, which must not be empty: calling an empty std::function throws.
class ValueTween : public Tween {
public:
    ValueTween(GameObject& target, std::function<float()> get, float from, float to, float duration,
               std::function<void(float)> set)
        : Tween(target, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          from_(from),
          to_(to) {}

protected:
    void Capture(bool relative) override {
        // Without a getter the start given to the constructor stands. The start must be settled
        // before the next line, which counts a relative end from it: start 2 and end 3 give 5.
        if (get_) from_ = get_();
        if (relative) to_ += from_;
    }
    void Apply(float p, int run, LoopType type) override {
        float k = type == LoopType::Incremental ? static_cast<float>(run) + p : p;
        set_(from_ + (to_ - from_) * k);
    }

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_, to_;
};

TweenSystem& System(GameObject& target) {
    return target.world().Service<TweenSystem>();
}

// Here target just selects the world whose service takes the tween; the tween gets its own target
// through args, which is why Value and Float pass it twice.
template <class TweenType, class... Args>
Tween& Make(GameObject& target, Args&&... args) {
    return System(target).Add(std::make_unique<TweenType>(std::forward<Args>(args)...));
}

// A channel tween; an axis tween passes its end value in x.
Tween& Straight(Transform& t, TweenChannel channel, Vector3 to, float duration,
                TweenAxis axis = TweenAxis::All) {
    return Make<ChannelTween>(t.gameObject(), t, channel, axis, to, duration);
}

}  // namespace

Tween& TweenSystem::Add(std::unique_ptr<Tween> tween) {
    // Taken before the pointer is moved into the array. The object itself stays where it is, so
    // the reference holds even when the array grows, and ends when the killed tween is dropped.
    Tween& added = *tween;
    added.system_ = this;
    added.slot_ = clocks_.size();
    const float duration = added.duration_;
    // An end of minus infinity fails the frame's quick test, so a new tween first goes through
    // AdvanceFully. A duration of zero gets a rate of 0 rather than a division by zero.
    clocks_.push_back(TweenClock{.tween = std::move(tween),
                                 .target = added.Target(),
                                 .end = -std::numeric_limits<double>::infinity(),
                                 .perRun = duration > 0 ? 1.0 / duration : 0});
    return added;
}

void TweenSystem::OnTweens(float dt) {
    // Must precede the loop, whose quick way writes through the clock's transform without asking
    // whether the target lives.
    if (!destroyed_.empty()) StopDestroyedTargets();
    const std::size_t count = clocks_.size();  // tweens made by callbacks start next frame
    // A callback may kill or add tweens; each one stays in place until the loop is over. One
    // killed after its turn says so in the next frame's loop.
    bool ended = false;
    const double step = dt;  // a frame's time, never negative: the world clamps it
    TweenClock* clock = clocks_.data();
    for (std::size_t i = 0; i < count; ++i, ++clock) {
        // Nearly every frame of a tween: running (its target alive), inside the same run.
        const double t = clock->elapsed + step;
        if (t < clock->end) {
            const double runs = t * clock->perRun;
            const int run = static_cast<int>(runs);  // never negative: truncating floors
            // With a duration of 2, time 2.95 is 1.475 runs, so run 1 goes on; time 4.03 is run 2,
            // and the change of run goes the long way.
            if (run == clock->runsDone) {
                // Stored once the quick way is certain, so that AdvanceFully otherwise gets dt
                // with this step not yet added.
                clock->elapsed = t;
                clock->ApplyRun(runs, run);
                continue;
            }
        }
        if (!clock->tween->AdvanceFully(dt)) ended = true;
        clock = clocks_.data() + i;  // the callbacks may have moved the array
    }
    if (ended) DropKilled();
}

// Closes the gaps while keeping the order: of A, killed B and C, C moves to index 1 and its slot
// becomes 1. Slots have to follow the moves, or a tween would point at another one's clock.
void TweenSystem::DropKilled() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < clocks_.size(); ++i) {
        if (clocks_[i].tween->Killed()) continue;
        if (kept != i) clocks_[kept] = std::move(clocks_[i]);
        clocks_[kept].tween->slot_ = kept;
        ++kept;
    }
    // What is left past kept has been moved from or belongs to killed tweens, which are destroyed
    // here.
    clocks_.resize(kept);
}

// Counts instead of taking the array's size, because killed tweens stay in it until the next
// DropKilled.
std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        clocks_.begin(), clocks_.end(), [](const TweenClock& c) { return !c.tween->Killed(); }));
}

void TweenSystem::OnObjectDestroyed(GameObject& object) {
    // With no tweens in the array there is none to stop, so the address need not be noted.
    if (!clocks_.empty()) destroyed_.push_back(&object);
}

void TweenSystem::StopDestroyedTargets() {
    // The binary search below needs sorted addresses.
    std::sort(destroyed_.begin(), destroyed_.end());
    for (TweenClock& clock : clocks_) {
        // The address may be a new object's by now: the tween's reference tells.
        if (std::binary_search(destroyed_.begin(), destroyed_.end(), clock.target) &&
            !clock.tween->Target()) {
            // No time is below minus infinity, so this frame's loop sends the tween to
            // AdvanceFully.
            clock.end = -std::numeric_limits<double>::infinity();
        }
    }
    destroyed_.clear();
}

int TweenSystem::Kill(const GameObject& target, bool complete) {
    int killed = 0;
    // Goes by index and reads the size anew each round, so the walk stays valid if killing a tween
    // adds others and the array moves.
    for (std::size_t i = 0; i < clocks_.size(); ++i) {
        if (clocks_[i].target != &target) continue;  // a quick test; the tween has the last word
        Tween* tween = clocks_[i].tween.get();
        // A tween killed earlier may still wait in the array and must not be counted again; a new
        // object may also have the address of a destroyed target.
        if (tween->Killed() || tween->Target() != &target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

namespace Tweens {

Tween& Move(Transform& t, Vector3 to, float d) {
    return Straight(t, TweenChannel::Position, to, d);
}
Tween& MoveY(Transform& t, float y, float d) {
    return Straight(t, TweenChannel::Position, {y, 0, 0}, d, TweenAxis::Y);
}
Tween& LocalMove(Transform& t, Vector3 to, float d) {
    return Straight(t, TweenChannel::LocalPosition, to, d);
}
Tween& LocalMoveY(Transform& t, float y, float d) {
    return Straight(t, TweenChannel::LocalPosition, {y, 0, 0}, d, TweenAxis::Y);
}
Tween& MoveBy(Transform& t, Vector3 delta, float d) {
    return Make<MoveByTween>(t.gameObject(), t, delta, d);
}
Tween& Scale(Transform& t, Vector3 to, float d) {
    return Straight(t, TweenChannel::LocalScale, to, d);
}
Tween& Scale(Transform& t, float to, float d) {
    return Scale(t, Vector3{to, to, to}, d);
}
Tween& ScaleX(Transform& t, float to, float d) {
    return Straight(t, TweenChannel::LocalScale, {to, 0, 0}, d, TweenAxis::X);
}
Tween& Rotate(Transform& t, Vector3 eulerTo, float d, RotateMode mode) {
    // Tweens the angles as plain numbers, so 0 to 720 makes two full turns. The other mode
    // compares orientations: from 10 to 350 about one axis it turns 20 degrees backward.
    if (mode == RotateMode::FastBeyond360) {
        return Straight(t, TweenChannel::Euler, eulerTo, d);
    }
    return Make<SlerpTween<RotationAccess>>(t.gameObject(), t, Quaternion::Euler(eulerTo), d);
}
Tween& LocalRotate(Transform& t, Vector3 eulerTo, float d, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) {
        return Straight(t, TweenChannel::LocalEuler, eulerTo, d);
    }
    return Make<SlerpTween<LocalRotationAccess>>(t.gameObject(), t, Quaternion::Euler(eulerTo), d);
}
Tween& RotateQuaternion(Transform& t, Quaternion to, float d) {
    return Make<SlerpTween<RotationAccess>>(t.gameObject(), t, to, d);
}
Tween& RotateBy(Transform& t, Vector3 eulerBy, float d) {
    return Make<RotateByTween>(t.gameObject(), t, eulerBy, d);
}
Tween& Value(GameObject& target, float from, float to, float d, std::function<void(float)> set) {
    // The null getter makes Capture keep from as the start.
    return Make<ValueTween>(target, target, nullptr, from, to, d, std::move(set));
}
Tween& Float(GameObject& target, std::function<float()> get, std::function<void(float)> set,
             float to, float d) {
    // The 0 is a placeholder that Capture replaces with what get returns.
    return Make<ValueTween>(target, target, std::move(get), 0.0f, to, d, std::move(set));
}
int Kill(const GameObject& target, bool complete) {
    TweenSystem* system = target.world().FindService<TweenSystem>();
    // A world without the service has no tweens to kill, hence 0.
    return system ? system->Kill(target, complete) : 0;
}

}  // namespace Tweens
}  // namespace engine
