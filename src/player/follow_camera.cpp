// The follow step, run after everything else of the frame has moved the player.
#include "player/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "player/shake_setting.h"

namespace {

constexpr float kShakeSeconds = 0.25f;
// Wobbles a second: fast enough to read as a jolt, not as a sway.
constexpr float kShakeRate = 60;
// A gamepad's rumble per unit of shake: a fall (0.3) rumbles at nearly full strength.
constexpr float kRumblePerUnit = 3;

}  // namespace

void FollowCamera::Awake() {
    TakeOffset();
}

void FollowCamera::Start() {
    if (!followTarget) return;
    if (!offsetTaken) TakeOffset();
    transform().SetEulerAngles(followTarget->transform().EulerAngles() - slerpRotate);
}

void FollowCamera::TakeOffset() {
    if (!followTarget) return;
    offSet = transform().Position() - followTarget->transform().Position();
    offsetTaken = true;
}

void FollowCamera::LateUpdate() {
    if (!followTarget) return;
    Steady();
    transform().SetEulerAngles({slerpRotate.x + rotateX, slerpRotate.y + rotateY, slerpRotate.z});
    const engine::Vector3 spot = Spot();
    const engine::Vector3 from = transform().Position();
    const float d = engine::Vector3::Distance(from, spot);
    // A fixed step, clamped so that a step longer than the way left lands on the spot.
    transform().SetPosition(d <= 1 ? spot
                                   : engine::Vector3::LerpUnclamped(
                                         from, spot, std::clamp(followStep / d, 0.0f, 1.0f)));
    if (shakeLeft_ <= 0) return;
    const float dt = world().clock().StepDelta();
    shakeLeft_ -= dt;
    shakeClock_ += dt;
    const float fade = std::max(shakeLeft_, 0.0f) / kShakeSeconds * shakeStrength_;
    // A fixed wobble, not the game's random numbers: a shake must not change what happens next.
    shakeOffset_ = engine::Vector3{std::sin(shakeClock_ * kShakeRate),
                                   std::cos(shakeClock_ * kShakeRate * 1.3f), 0} *
                   fade;
    transform().SetPosition(transform().Position() + shakeOffset_);
}

// A showcase flies the camera from where it stands, not from a shaken spot.
void FollowCamera::OnDisable() {
    Steady();
}

void FollowCamera::Shake(float strength) {
    if (!ShakeSetting::IsOn(world())) return;
    // A blow during a stronger shake keeps its strength.
    shakeStrength_ = shakeLeft_ > 0 ? std::max(strength, shakeStrength_) : strength;
    shakeLeft_ = kShakeSeconds;
    shakeClock_ = 0;
    world().Service<engine::InputSystem>().state().RequestRumble(strength * kRumblePerUnit,
                                                                 kShakeSeconds);
}

void FollowCamera::ShakeMain(float strength) {
    engine::Camera* camera = engine::Camera::Main();
    if (auto* follow = camera ? camera->gameObject().GetComponent<FollowCamera>() : nullptr)
        follow->Shake(strength);
}

void FollowCamera::Steady() {
    transform().SetPosition(transform().Position() - shakeOffset_);
    shakeOffset_ = {};
}

engine::Vector3 FollowCamera::Spot() const {
    const engine::Vector3 behind = transform().Rotation() * engine::Vector3{0, 0, -distance};
    return followTarget->transform().Position() + offSet + engine::Vector3{0, height, 0} + behind;
}
