// The spin, the reveal flight and its hand-back.
#include "props/base_prop.h"

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "player/follow_camera.h"

namespace {

constexpr float kSpinTime = 2;

FollowCamera* FollowOf(const engine::Camera* camera) {
    return camera ? camera->gameObject().GetComponent<FollowCamera>() : nullptr;
}

}  // namespace

const char* PropText::Now(const engine::World& world) const {
    return GameConfigOf(world).isChinese ? chinese : english;
}

void ResumeFollowCamera() {
    if (FollowCamera* follow = FollowOf(engine::Camera::Main())) follow->SetEnabled(true);
}

void BaseProp::DeclareMessages(engine::MessageTable& t) {
    t.Add("Inter", &BaseProp::Inter);
}

void BaseProp::Start() {
    revealed_ = true;
    // Each loop adds half a turn in 2 seconds to where the last one ended, and linear easing keeps
    // the speed even across the joins, so a full turn takes 4 seconds.
    engine::Tweens::RotateBy(transform(), {0, 180, 0}, kSpinTime)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void BaseProp::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Pickup();
}

// Ends the showing: the camera follows again and the flight's hold is released. It is reached by
// name, so the string in DeclareMessages and the one in TipThenInter must stay the same.
void BaseProp::Inter() {
    ResumeFollowCamera();
    if (engine::Component* owner = flightOwner_.get()) ReleaseHold(*owner, flightHold_);
}

void BaseProp::FlyCamera(float seconds, std::function<void()> landed) {
    const engine::Transform* sphere = transform().Find("Sphere");
    if (!sphere) engine::Log::Error("pickup '" + gameObject().Name() + "' has no child \"Sphere\"");
    // A missing "Sphere" passes no target, and FlyCameraTo then calls `landed` at once instead of
    // flying.
    FlyCameraTo(sphere ? std::optional(sphere->Position()) : std::nullopt, seconds,
                std::move(landed));
}

// A flight to where the camera already is: the view stands still for `seconds`, then `landed` runs
// as after a real flight.
void BaseProp::HoldCamera(float seconds, std::function<void()> landed) {
    const engine::Camera* camera = engine::Camera::Main();
    FlyCameraTo(camera ? std::optional(camera->transform().Position()) : std::nullopt, seconds,
                std::move(landed));
}

void BaseProp::FlyCameraTo(std::optional<engine::Vector3> to, float seconds,
                           std::function<void()> landed) {
    engine::Camera* camera = engine::Camera::Main();
    // One camera, one flight: pickups that show themselves at once share the camera's hold, and
    // the first to hand the camera back ends it.
    flightOwner_ = camera ? static_cast<engine::Component*>(camera) : this;
    // Taken before the early return below, so that `landed` finds a hold to end whether or not
    // anything flies.
    TakeHold(*flightOwner_, flightHold_, "camera flight");
    // A scene without a camera shows nothing to fly; the showing still ends its pause.
    if (!camera) engine::Log::Warning("pickup '" + gameObject().Name() + "' finds no main camera");
    if (!camera || !to) {
        landed();
        return;
    }
    // The follow would otherwise go on placing the camera while the tween moves it.
    if (FollowCamera* follow = FollowOf(camera)) follow->SetEnabled(false);
    engine::Ref<BaseProp> self = this;
    engine::Tweens::Move(camera->transform(), *to, seconds)
        .OnComplete([self, owner = flightOwner_, id = flightHold_, landed = std::move(landed)] {
            // If the pickup is gone when the camera lands, `landed` is skipped, since it may reach
            // into the pickup. The camera and the hold are then given back from the copies the
            // lambda carries.
            if (self) {
                landed();
                return;
            }
            ResumeFollowCamera();
            HoldId held = id;
            if (owner) ReleaseHold(*owner, held);
        });
}

// Shows the tip and leaves Inter to end the showing after kTipHold.
void BaseProp::TipThenInter(const PropText& tip) {
    if (GameEvents* events = GameService<GameEvents>(world()))
        events->downTips.Broadcast(tip.Now(world()));
    Invoke("Inter", kTipHold);
}
