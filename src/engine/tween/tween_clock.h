// What a frame reads and writes of one tween, kept together in the tween system's array: its
// timing and, for the tweens that move, turn by angles or scale a transform, the values it
// applies, so that a frame inside a run touches only this record and the transform.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// The transform vector a tween goes straight along; Own: the tween object applies its value.
enum class TweenChannel : std::uint8_t {
    Own,
    Position,
    LocalPosition,
    LocalScale,
    Euler,
    LocalEuler
};
// Which part of the channel's vector it tweens: all three, or one axis (the others keep theirs).
enum class TweenAxis : std::uint8_t { All, X, Y };

class GameObject;
class Tween;

struct TweenClock {
    std::unique_ptr<Tween> tween;
    // Only compared, to find an object's tweens: the memory may be gone with the object.
    const GameObject* target;
    double elapsed = 0;
    // When the last run ends while the tween runs (started, neither paused nor killed; endless:
    // infinity); minus infinity otherwise, so that the frame's quick test sends it the long way.
    double end;
    double perRun;                   // 1 / duration, so a frame multiplies instead of dividing
    Transform* transform = nullptr;  // of a channel tween; valid while the target lives
    Vector3 from{}, delta{};         // axis tweens use x
    int runsDone = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenChannel channel = TweenChannel::Own;
    TweenAxis axis = TweenAxis::All;

    // Eased progress `runs - run` of run number `run` (counted from 0, so never negative).
    void ApplyRun(double runs, int run) {
        const float local = static_cast<float>(runs - run);
        const bool backward = loopType == LoopType::Yoyo && (run & 1) != 0;
        Apply(Evaluate(ease, backward ? 1 - local : local), run);
    }
    // Applies eased progress `p` of run number `run`.
    void Apply(float p, int run);
    // A channel tween's value at eased progress `p` of run number `run`.
    void WriteChannel(float p, int run) const {
        const float k = loopType == LoopType::Incremental ? static_cast<float>(run) + p : p;
        const Vector3 value = from + delta * k;
        // Inline for what most of them tween: whole positions that need no parent undone.
        const bool local = channel == TweenChannel::LocalPosition ||
                           (channel == TweenChannel::Position && !transform->Parent());
        if (axis == TweenAxis::All && local) {
            transform->SetLocalPosition(value);
        } else {
            WriteOther(value);
        }
    }
    // Takes the start value of a channel tween going to `to` (relative: by `to`).
    void CaptureChannel(Vector3 to, bool relative);

private:
    Vector3 ReadVector() const;
    void WriteVector(Vector3 v) const;
    void WriteOther(Vector3 value) const;
};

}  // namespace engine
