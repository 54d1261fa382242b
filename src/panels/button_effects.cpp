// Each effect is a chain: the next tween starts when the previous one completes, so a button
// destroyed mid-effect simply ends its chain with its tweens.
#include "panels/button_effects.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Transform;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

using Step = std::function<Tween&()>;
using Chain = std::shared_ptr<const std::vector<Step>>;

// Calling a step creates its tween, so a later tween does not exist until the one before it
// completes. The callback's copy of the shared pointer keeps the list alive after PlayPressEffect
// returns. With two steps, index 0 hooks up index 1, and index 1 ends the chain. The list must not
// be empty.
void RunFrom(const Chain& chain, std::size_t index) {
    Tween& tween = (*chain)[index]();
    if (index + 1 < chain->size()) tween.OnComplete([chain, index] { RunFrom(chain, index + 1); });
}

void Run(std::vector<Step> steps) {
    RunFrom(std::make_shared<const std::vector<Step>>(std::move(steps)), 0);
}

Step ScaleTo(Transform* t, float to, float seconds) {
    // The captures are copies because the step is called after this function has returned.
    return [=]() -> Tween& { return Tweens::Scale(*t, Vector3{to, to, to}, seconds); };
}
Step NudgeX(Transform* t, float dx, float seconds) {
    return [=]() -> Tween& { return Tweens::MoveBy(*t, Vector3{dx, 0, 0}, seconds); };
}
Step TurnTo(Transform* t, float z, float seconds) {
    return [=]() -> Tween& { return Tweens::Rotate(*t, Vector3{0, 0, z}, seconds); };
}
Step MoveBack(Transform* t, Vector3 to, float seconds) {
    return [=]() -> Tween& { return Tweens::LocalMove(*t, to, seconds); };
}

}  // namespace

void PlayPressEffect(Transform& trans, TweenEffectTypeButton effect) {
    Transform* t = &trans;
    const Vector3 start = trans.LocalPosition();
    switch (effect) {
        case TweenEffectTypeButton::BIG:
            Run({ScaleTo(t, 1.1f, 0.1f), ScaleTo(t, 1, 0.15f)});
            break;
        case TweenEffectTypeButton::SHAKE:
            // The offsets sum to zero (-10 + 20 - 10), so the chain needs no closing MoveBack.
            Run({NudgeX(t, -10, 0.1f), NudgeX(t, 20, 0.2f), NudgeX(t, -10, 0.1f)});
            break;
        case TweenEffectTypeButton::LEFTMOVE:
            Run({NudgeX(t, -10, 0.2f), MoveBack(t, start, 0.1f)});
            break;
        case TweenEffectTypeButton::ROTATEBIG:
            Run({TurnTo(t, 60, 0.3f), TurnTo(t, 0, 0.15f)});
            break;
        case TweenEffectTypeButton::ROTATESMALL:
            // The middle swing covers 15 in 0.2 s and the outer ones 7.5 in 0.1 s, which keeps one
            // pace throughout.
            Run({TurnTo(t, 7.5f, 0.1f), TurnTo(t, -7.5f, 0.2f), TurnTo(t, 0, 0.1f)});
            break;
        case TweenEffectTypeButton::ROTATEAROUNDONCE:
            // Two separate chains play side by side, 0.4 s each; a single list would turn first
            // and scale afterwards.
            Run({TurnTo(t, 180, 0.2f), TurnTo(t, 360, 0.2f)});
            Run({ScaleTo(t, 1.1f, 0.3f), ScaleTo(t, 1, 0.1f)});
            break;
        default:
            break;
    }
}
