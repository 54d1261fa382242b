// A clickable element: a press and release over it runs its click listeners. A button that is
// not interactable (itself, or through a canvas group above it) still catches the pointer, so
// the click goes nowhere, and is drawn with the disabled tint.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Component {
public:
    UiEvent<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, active, enabled and not switched off by a canvas group.
    bool IsInteractable() const;
    // Runs the listeners if the button is interactable; false when the click was swallowed.
    bool Click();
    // Multiplies the colour of the button's own graphic when drawn.
    Color Tint() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
