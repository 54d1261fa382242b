// What UI elements draw: a colour, and whether the element catches pointer events. The
// topmost raycast target under a pointer receives the event, even when it has no handler, so a
// panel's background keeps clicks from reaching what lies beneath.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
