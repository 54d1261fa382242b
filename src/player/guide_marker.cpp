// The marker's flight, bobbing and the ways it is reached.
#include "player/guide_marker.h"

#include "core/game_services.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"

namespace {

// Twenty checks 0.5 s apart span about ten seconds; once they run out, the distance is no longer
// tested and a touch still hides the marker.
constexpr int kChecks = 20;
constexpr float kCheckPeriod = 0.5f;
constexpr float kReachDistance = 2;

bool PlayerNear(const engine::Transform& marker) {
    const GameManager* manager = GameService<GameManager>(marker.gameObject().world());
    if (!manager || !manager->player) return false;
    return engine::Vector3::Distance(marker.Position(), manager->player->transform().Position()) <
           kReachDistance;
}

}  // namespace

// The target has to be set before the object is activated, or the marker switches itself off again
// at once.
void GuideMarker::OnEnable() {
    if (!doMovePos) {
        gameObject().SetActive(false);
        return;
    }
    bobbing_ = false;
    if (player) transform().SetPosition(player->transform().Position());
    // The callback holds a Ref rather than a bare this, so it can tell whether the marker still
    // exists when the flight ends.
    engine::Ref<GuideMarker> self = this;
    tween_01 = engine::Tweens::Move(transform(), doMovePos->transform().Position(), 0.5f)
                   .OnComplete([self] {
                       if (self) self->Bob();
                   })
                   .Handle();
    StartCoroutine(CloseThis());
}

void GuideMarker::LateUpdate() {
    if (!bobbing_ || !doMovePos) return;
    const engine::Vector3 at = transform().Position();
    const engine::Vector3 target = doMovePos->transform().Position();
    // Only x and z follow the target; y is kept because the bobbing tween drives it.
    transform().SetPosition({target.x, at.y, target.z});
}

void GuideMarker::Bob() {
    bobbing_ = true;
    // Loops without end, so it runs until Hide kills it.
    tween_02 = engine::Tweens::LocalMoveY(transform(), 5, 0.75f)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .Handle();
}

engine::Routine GuideMarker::CloseThis() {
    justShown = true;
    co_await engine::Wait(1);
    justShown = false;
    for (int i = 0; i < kChecks; ++i) {
        if (PlayerNear(transform()) || !doMovePos) {
            Hide();
            co_return;
        }
        co_await engine::Wait(kCheckPeriod);
    }
}

void GuideMarker::OnTriggerEnter(engine::Collider& other) {
    // A touch ignored in the first second is not lost: CloseThis tests the distance as soon as
    // that second is over.
    if (!justShown && other.gameObject().CompareTag("Player")) Hide();
}

void GuideMarker::Hide() {
    bobbing_ = false;
    gameObject().SetActive(false);
    // Clearing the target means each showing needs a new one.
    doMovePos = nullptr;
    // The next showing makes new tweens; these would only sit paused for ever.
    tween_01.Kill();
    tween_02.Kill();
}
