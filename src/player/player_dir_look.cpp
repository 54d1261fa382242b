// The guide arrow above the player: it points at its target while the player is far, and near
// the target hands over to the guide marker standing on it.
#include "engine/scene/game_object.h"
#include "player/guide_marker.h"
#include "player/player_event.h"

namespace {

constexpr float kHandOverDistance = 5;
constexpr float kArrivedDistance = 2;
constexpr float kArrowPeriod = 0.01f;

}  // namespace

void PlayerEvent::PlayerDirLook() {
    StartCoroutine(PlayerDirLookIE());
}

engine::Routine PlayerEvent::PlayerDirLookIE() {
    while (true) {
        engine::GameObject* canvas = ArrowCanvas();
        if (!canvas || !canvas->ActiveSelf()) co_return;
        // An arrow pointing at nothing would only spin on the spot.
        if (!playerDirLookTarget) {
            canvas->SetActive(false);
            co_return;
        }
        const engine::Vector3 target = playerDirLookTarget->transform().Position();
        if (playerDirLook) {
            engine::Transform& arrow = playerDirLook->transform();
            const engine::Vector3 before = arrow.EulerAngles();
            arrow.LookAt(target);
            arrow.SetEulerAngles({before.x, arrow.EulerAngles().y, before.z});
        }
        const float distance = engine::Vector3::Distance(transform().Position(), target);
        if (distance < kHandOverDistance) {
            GuideMarker* marker = guideMarker ? guideMarker->GetComponent<GuideMarker>() : nullptr;
            if (marker) {
                marker->doMovePos = playerDirLookTarget;
                guideMarker->SetActive(true);
            }
            canvas->SetActive(false);
            if (distance < kArrivedDistance) playerDirLookTarget = nullptr;
        }
        co_await engine::Wait(kArrowPeriod);
    }
}
