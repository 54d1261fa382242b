// Playing back scripted stick holds and drags.
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times are sums of floats; a hold of 1 s at 0.02 s a frame must end after 50 frames.
constexpr float kTimeEpsilon = 1e-4f;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void ScriptedInput::HoldStick(Vector2 value, float seconds) {
    if (!Finite(value) || !std::isfinite(seconds) || seconds <= 0) return;
    holds_.push_back({Vector2::ClampMagnitude(value, 1.0f), seconds});
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, float seconds) {
    if (!Finite(from) || !Finite(to) || !std::isfinite(seconds)) return;
    // A negative duration becomes 0, which makes the drag a tap: pressed in one step, released in
    // the next.
    drags_.push_back({from, to, std::max(seconds, 0.0f)});
}

void ScriptedInput::HoldKey(KeyCode key, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    keys_.push_back({key, seconds});
}

Vector2 ScriptedInput::Step(float dt, InputState& state) {
    StepDrag(dt, state);
    StepKey(dt, state);
    if (holds_.empty()) return {};
    Hold& hold = holds_.front();
    // The value is copied because pop_front destroys the hold; the last step of a hold still
    // returns its deflection. Time left over is not carried into the next hold.
    Vector2 value = hold.value;
    hold.remaining -= dt;
    if (hold.remaining <= kTimeEpsilon) holds_.pop_front();
    return value;
}

void ScriptedInput::StepDrag(float dt, InputState& state) {
    if (drags_.empty()) return;
    DragMove& drag = drags_.front();
    if (!drag.pressed) {
        state.FeedMouseMove(drag.from);
        state.FeedMouseButton(0, true);
        drag.pressed = true;
        // The press takes a step of its own and uses none of the drag's time.
        return;
    }
    drag.elapsed += dt;
    bool done = drag.elapsed + kTimeEpsilon >= drag.seconds;
    // Testing `done` first avoids 0 / 0 for a tap and ends exactly on `to`. A 0.04 s drag at 0.02
    // s a step is pressed, then halfway, then at the end and released.
    float t = done ? 1.0f : drag.elapsed / drag.seconds;
    state.FeedMouseMove(drag.from + (drag.to - drag.from) * t);
    if (!done) return;
    // The final move is fed before the release, which takes its position from it.
    state.FeedMouseButton(0, false);
    drags_.pop_front();
}

void ScriptedInput::StepKey(float dt, InputState& state) {
    if (keys_.empty()) return;
    KeyHold& hold = keys_.front();
    if (!hold.pressed) {
        state.FeedKey(hold.key, true);
        hold.pressed = true;
        return;
    }
    hold.remaining -= dt;
    if (hold.remaining > kTimeEpsilon) return;
    state.FeedKey(hold.key, false);
    keys_.pop_front();
}

}  // namespace engine
