// A glint that flares now and then beside a tool lying in the world, so that the eye finds it
// among the props. Only a view, timed by the world's clock.
#pragma once

#include "engine/scene/component.h"

class PickupSparkle : public engine::Component {
public:
    // Widest size of the flare, world units.
    float size = 1.3f;

    // Sizes the world-space canvas on this object (and fades its image) for this frame.
    void LateUpdate() override;
};
