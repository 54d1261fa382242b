// The world's input service and the Input facade game code reads. The platform (or a test)
// feeds the service's InputState between frames; the frame's input step commits it, after the
// fixed steps and before Update, and the UI routes the committed pointer events right after.
#pragma once

#include "engine/input/input_state.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/world.h"

namespace engine {

// Sees each frame's input just before it is committed, and may add to it: recording a run and
// playing one back.
class InputTap {
public:
    virtual ~InputTap() = default;
    // `scriptStick` is the deflection headless scripts add to the devices' stick.
    virtual void BeforeCommit(float dt, InputState& state, Vector2& scriptStick) = 0;
};

class InputSystem : public WorldService {
public:
    explicit InputSystem(World&) {}

    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    ScriptedInput& scripted() { return scripted_; }
    // The tap must outlive the world or be removed with nullptr.
    void SetTap(InputTap* tap) { tap_ = tap; }
    // What drives the on-screen joystick besides a finger: keys, gamepad and scripts.
    Vector2 VirtualStick() const;

    void OnInput(float dt) override;

private:
    InputState state_;
    ScriptedInput scripted_;
    Vector2 scriptStick_{};
    InputTap* tap_ = nullptr;
};

// Reads the current world's input.
class Input {
public:
    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    // A touch by index; an index out of range reads as an ended touch at (0, 0).
    static Touch GetTouch(int index);
    static Vector2 screenSize() { return State().ScreenSize(); }
    static Vector2 virtualStick() { return System().VirtualStick(); }
    static InputSystem& System() { return World::Current().Service<InputSystem>(); }

private:
    static const InputState& State() { return System().state(); }
};

}  // namespace engine
