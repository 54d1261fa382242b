// The slide, the staging of player and camera, and the hand-back on close.
#include "ui/staged_panel.h"

#include <cmath>

#include "core/game_services.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "player/follow_camera.h"

namespace {

constexpr float kFlightSeconds = 0.75f;
constexpr float kTurnSeconds = 0.55f;

// Turns `player` about the vertical only, towards `target`; pitch and roll stay as they were.
void FaceHorizontally(engine::Transform& player, engine::Vector3 target) {
    const engine::Vector3 to = target - player.Position();
    if (to.x == 0 && to.z == 0) return;
    const engine::Vector3 euler = player.EulerAngles();
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    player.SetEulerAngles({euler.x, yaw, euler.z});
}

}  // namespace

void StagedPanel::Start() {
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { Close(); });
}

void StagedPanel::OnEnable() {
    ModalPanel::OnEnable();
    closing = false;
    engine::Tweens::LocalMoveY(transform(), kShownY, 0.5f);
    InitPlayerAndCameraPos();
}

bool StagedPanel::IsOpen() const {
    return gameObject().ActiveInHierarchy() && !closing;
}

void StagedPanel::InitPlayerAndCameraPos() {
    GameManager* manager = GameService<GameManager>(world());
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    if (player && playerMarker)
        player->transform().SetPosition(playerMarker->transform().Position());
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (auto* follow = camera->gameObject().GetComponent<FollowCamera>()) follow->SetEnabled(false);
    engine::Transform& cam = camera->transform();
    if (cameraMarker) {
        engine::Ref<engine::GameObject> view = cameraMarker;
        engine::Tweens::Move(cam, view->transform().Position(), kFlightSeconds)
            .OnComplete([&cam, view] {
                if (view)
                    engine::Tweens::RotateQuaternion(cam, view->transform().Rotation(),
                                                     kTurnSeconds);
            });
    }
    // The robber faces where the camera is now, not where it flies to.
    if (player) FaceHorizontally(player->transform(), cam.Position());
}

void StagedPanel::Close() {
    if (closing) return;
    closing = true;
    OnClosing();
    // The slide is the panel's own tween: it completes only while the panel lives.
    engine::Tweens::LocalMoveY(transform(), kHiddenY, 0.25f).OnComplete([this] {
        closing = false;
        gameObject().SetActive(false);
        engine::Camera* camera = engine::Camera::Main();
        if (auto* follow = camera ? camera->gameObject().GetComponent<FollowCamera>() : nullptr)
            follow->SetEnabled(true);
    });
}
