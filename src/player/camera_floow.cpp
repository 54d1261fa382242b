// The follow step, run after everything else of the frame has moved the player.
#include "player/camera_floow.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/game_manager.h"

void CameraFloow::Awake() {
    TakeOffset();
}

void CameraFloow::Start() {
    if (!fllowTarget) return;
    if (!offsetTaken) TakeOffset();
    transform().SetEulerAngles(fllowTarget->transform().EulerAngles() - slerpRotate);
}

void CameraFloow::TakeOffset() {
    if (!fllowTarget) return;
    offSet = transform().Position() - fllowTarget->transform().Position();
    offsetTaken = true;
}

void CameraFloow::LateUpdate() {
    if (!fllowTarget) return;
    transform().SetEulerAngles({slerpRotate.x + rotateX, slerpRotate.y + rotateY, slerpRotate.z});
    // The showcase that switched the camera off is over, however near its end the camera is.
    if (enterShowTime) {
        enterShowTime = false;
        GameManager::SetPause(false);
    }
    const engine::Vector3 spot = Spot();
    const engine::Vector3 from = transform().Position();
    const float d = engine::Vector3::Distance(from, spot);
    if (d <= 1) {
        transform().SetPosition(spot);
        return;
    }
    // A fixed step, clamped so that a step longer than the way left lands on the spot.
    transform().SetPosition(
        engine::Vector3::LerpUnclamped(from, spot, std::clamp(fllowTime / d, 0.0f, 1.0f)));
}

void CameraFloow::OnDisable() {
    enterShowTime = true;
}

engine::Vector3 CameraFloow::Spot() const {
    const engine::Vector3 behind = transform().Rotation() * engine::Vector3{0, 0, -distance};
    return fllowTarget->transform().Position() + offSet + engine::Vector3{0, height, 0} + behind;
}
