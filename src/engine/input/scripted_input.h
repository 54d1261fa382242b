// Input that headless scripts play back, frame by frame, through the same paths as real
// devices: held stick deflections and mouse drags. Holds queue behind holds and drags behind
// drags; the two kinds play side by side.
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
    bool Busy() const { return !holds_.empty() || !drags_.empty(); }

    // Plays one frame: feeds the drag's mouse events into `state` and returns the stick value.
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
    void StepDrag(float dt, InputState& state);

    std::deque<Hold> holds_;
    std::deque<DragMove> drags_;
};

}  // namespace engine
