// The countdown's easing and its place beside the robber, set after the camera has moved.
#include "player/sign_countdown.h"

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "world/sign_parts.h"

namespace {

// How fast the number closes on the price (per second, of what is left to count).
constexpr float kCountRate = 15;
// How long a count that reached zero (a tile bought) stays up.
constexpr float kLingerSeconds = 0.4f;
// Beside the robber: to the camera's right of him and at his chest, clear of his body.
constexpr float kAside = 1.3f;
constexpr float kHeight = 1.1f;

void ShowSignLabel(engine::GameObject& sign, bool show) {
    if (engine::Transform* label = sign.transform().Find("Canvas"))
        label->gameObject().SetActive(show);
}

}  // namespace

void SignCountdown::Enter(engine::GameObject& sign) {
    const std::optional<int> price = sign_parts::ReadPrice(sign);
    if (!price || !canvas) return;
    ShowSignLabel(sign, false);
    target_ = *price;
    shown_ = static_cast<float>(*price);
    leaving_ = false;
    canvas->SetActive(true);
    Place();
    Redraw();
}

void SignCountdown::Stay(const engine::GameObject& sign) {
    target_ = sign_parts::ReadPrice(sign).value_or(0);
    // Bought: the sign goes away without a leave, so the count runs out by itself.
    if (target_ == 0 && !leaving_) {
        leaving_ = true;
        linger_ = kLingerSeconds;
    }
}

void SignCountdown::Leave(engine::GameObject& sign) {
    ShowSignLabel(sign, true);
    if (!canvas || !canvas->ActiveSelf()) return;
    if (target_ > 0) {
        canvas->SetActive(false);
        return;
    }
    leaving_ = true;
    linger_ = kLingerSeconds;
}

void SignCountdown::LateUpdate() {
    if (!canvas || !canvas->ActiveSelf()) return;
    const float dt = world().clock().StepDelta();
    const auto target = static_cast<float>(target_);
    shown_ = target + (shown_ - target) * std::exp(-kCountRate * dt);
    if (shown_ - target < 0.5f) shown_ = target;
    if (leaving_ && shown_ == target) {
        linger_ -= dt;
        if (linger_ <= 0) {
            canvas->SetActive(false);
            return;
        }
    }
    Place();
    Redraw();
}

void SignCountdown::Place() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 right = camera->transform().Right();
    canvas->transform().SetPosition(transform().Position() +
                                    engine::Vector3{right.x, 0, right.z}.Normalized() * kAside +
                                    engine::Vector3{0, kHeight, 0});
}

// Rounded up: the number never promises less than the sign still asks.
void SignCountdown::Redraw() {
    if (number) number->SetText(std::to_string(static_cast<int>(std::ceil(shown_))));
}
