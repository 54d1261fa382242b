// The flare's timing: a short swell every period, out of step from one pickup to the next.
#include "props/pickup_sparkle.h"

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
    if (!canvas || !glint) return;
    const engine::Vector3 at = transform().Position();
    // Where a pickup lies sets its phase, so that the tools of a town do not blink together.
    const float phase = std::fmod(std::fabs(at.x * 0.37f + at.z * 0.61f), kPeriod);
    const float t = std::fmod(static_cast<float>(world().clock().time) + phase, kPeriod);
    const bool flaring = t < kFlareSeconds;
    engine::GameObject& shown = canvas->gameObject();
    if (shown.ActiveSelf() != flaring) shown.SetActive(flaring);
    if (!flaring) return;
    const float flare = std::sin(t / kFlareSeconds * engine::Mathf::PI);
    canvas->SetWorldSize({size * flare, size * flare});
    glint->SetColor(kGold.WithAlpha(flare));
}
