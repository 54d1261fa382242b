// A glint that flares now and then beside a tool lying in the world, so that the eye finds it
// among the props. Only a view, timed by the world's clock; between flares its canvas is
// switched off, so a town full of tools costs next to nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class PickupSparkle : public engine::Component {
public:
    // The glint's world-space canvas below the pickup, and its image.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> glint;
    // Widest size of the flare, world units.
    float size = 1.3f;

    void LateUpdate() override;
};
