// The press effects of buttons: short tween chains of scale, nudge or turn on the pressed
// element. They never hold up the click: the caller runs its action in the same call.
#pragma once

#include "panels/ui_enums.h"

namespace engine {
class Transform;
}

// Plays `effect` on `trans`; the effects without a chain (SMALL, CENTERMOVE, RIGHTMOVE, values
// outside the enumeration) leave it untouched.
void PlayPressEffect(engine::Transform& trans, TweenEffectTypeButton effect);
