// The input step of a frame and the facade's lookups.
#include "engine/input/input_system.h"

namespace engine {

// The sum is clamped, not each part: device (1, 0) plus script (0, 1) gives about (0.71, 0.71).
Vector2 InputSystem::VirtualStick() const {
    return Vector2::ClampMagnitude(state_.DeviceStick() + scriptStick_, 1.0f);
}

void InputSystem::OnInput(float dt) {
    // Scripts step before the tap so it sees what they fed, and both precede the commit so their
    // input counts this frame.
    scriptStick_ = scripted_.Step(dt, state_);
    if (tap_) tap_->BeforeCommit(dt, state_, scriptStick_);
    state_.Commit();
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {-1, {}, {}, TouchPhase::Ended};
    }
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
