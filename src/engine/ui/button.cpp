// Button clicks and tint.
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

// Interactability is tested when the click arrives, whatever it was before.
bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke("Button " + gameObject().Name() + " onClick");
    return true;
}

Color Button::Tint() const {
    // White leaves a multiplied colour unchanged, while this greys it and halves its opacity:
    // alpha 0.8 is drawn at 0.4.
    constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};
    return IsInteractable() ? Color::White() : kDisabled;
}

}  // namespace engine
