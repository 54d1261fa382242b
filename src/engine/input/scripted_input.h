// Input that headless scripts play back, frame by frame, through the same paths as real
// devices: held stick deflections, mouse drags and held keys. Each kind queues behind its own
// kind; the kinds play side by side.
#pragma once

#include <deque>

#include "engine/input/input_state.h"
#include "engine/math/vector.h"

namespace engine {

class ScriptedInput {
public:
    // Holds `value` (length clamped to 1) on the virtual stick for `seconds` of frames.
    void HoldStick(Vector2 value, float seconds);
    // Presses the mouse at `from` on the next frame, moves it evenly to `to` and releases it
    // there once `seconds` have passed (a zero-length drag is a tap).
    void Drag(Vector2 from, Vector2 to, float seconds);
    // Presses `key` on the next frame, as the keyboard feeds it, and lets it go once `seconds`
    // have passed.
    void HoldKey(KeyCode key, float seconds);
    bool Busy() const { return !holds_.empty() || !drags_.empty() || !keys_.empty(); }

    // Plays one frame: feeds the drag's mouse events and the keys into `state` and returns the
    // stick value.
    Vector2 Step(float dt, InputState& state);

private:
    struct Hold {
        Vector2 value;
        float remaining;
    };
    struct DragMove {
        Vector2 from, to;
        float seconds;
        float elapsed = 0;
        bool pressed = false;
    };
    struct KeyHold {
        KeyCode key;
        float remaining;
        bool pressed = false;
    };
    void StepDrag(float dt, InputState& state);
    void StepKey(float dt, InputState& state);

    std::deque<Hold> holds_;
    std::deque<DragMove> drags_;
    std::deque<KeyHold> keys_;
};

}  // namespace engine
