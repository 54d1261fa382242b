// The flare's timing: a short swell every period, out of step from one pickup to the next.
#include "props/pickup_sparkle.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kPeriod = 1.7f;
constexpr float kFlareSeconds = 0.45f;
// Warm, so that it shows on the pale roads and sand as well as on grass.
constexpr engine::Color kGold{1, 0.85f, 0.3f, 1};

}  // namespace

void PickupSparkle::LateUpdate() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    const engine::Vector3 at = transform().Position();
    // Where a pickup lies sets its phase, so that the tools of a town do not blink together.
    const float phase = std::fmod(std::fabs(at.x * 0.37f + at.z * 0.61f), kPeriod);
    const float t = std::fmod(static_cast<float>(world().clock().time) + phase, kPeriod);
    const float flare = t < kFlareSeconds ? std::sin(t / kFlareSeconds * engine::Mathf::PI) : 0;
    const float side = size * std::max(flare, 0.05f);
    canvas->SetWorldSize({side, side});
    if (auto* glint = gameObject().GetComponentInChildren<engine::Image>())
        glint->SetColor(kGold.WithAlpha(flare));
}
