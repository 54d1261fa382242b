// Keeps the world's floating labels (sign prices, lock countdowns, the club's store, the
// boards' faces) off the HUD: a label whose picture on the screen meets one of the HUD's
// counters or buttons is hidden until it is clear of them again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class HudLabelGuard : public engine::Component {
public:
    // The HUD's parts no label may be drawn over.
    std::vector<engine::Ref<engine::GameObject>> keepOut;

    void LateUpdate() override;
};
