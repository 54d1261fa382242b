// The follow step, run after everything else of the frame has moved the player.
#include "player/follow_camera.h"

#include <algorithm>

#include "engine/scene/game_object.h"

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
    transform().SetEulerAngles({slerpRotate.x + rotateX, slerpRotate.y + rotateY, slerpRotate.z});
    const engine::Vector3 spot = Spot();
    const engine::Vector3 from = transform().Position();
    const float d = engine::Vector3::Distance(from, spot);
    if (d <= 1) {
        transform().SetPosition(spot);
        return;
    }
    // A fixed step, clamped so that a step longer than the way left lands on the spot.
    transform().SetPosition(
        engine::Vector3::LerpUnclamped(from, spot, std::clamp(followStep / d, 0.0f, 1.0f)));
}

engine::Vector3 FollowCamera::Spot() const {
    const engine::Vector3 behind = transform().Rotation() * engine::Vector3{0, 0, -distance};
    return followTarget->transform().Position() + offSet + engine::Vector3{0, height, 0} + behind;
}
