/*
 * Plays a mouse click over two frames. Press finds a shown button, makes sure a ray at its centre
 * reaches it and feeds the pointer move and the button down; Lift feeds the release. The shared
 * down_ flag allows one press at a time, so Autoplay::Frame calls Lift before it goes through the
 * panels.
 */
#include "app/autoplay/finger.h"

#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace app::autoplay {
namespace {

// Searches depth first and skips a hidden child with all that hangs below it. The root itself is
// not tested, and the first match wins even if it carries no Button.
engine::GameObject* ShownNamed(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.ActiveInHierarchy()) continue;
        if (object.Name() == name) return &object;
        if (engine::GameObject* found = ShownNamed(*child, name)) return found;
    }
    return nullptr;
}

// The ray may land on a label or icon inside the button, so the hit's parents are climbed until
// the button or the top is reached.
bool IsWithin(const engine::GameObject& hit, const engine::GameObject& button) {
    for (const engine::Transform* t = &hit.transform(); t; t = t->Parent()) {
        if (&t->gameObject() == &button) return true;
    }
    return false;
}

}  // namespace

bool Finger::Lift(engine::World& world) {
    if (!down_) return false;
    world.Service<engine::InputSystem>().state().FeedMouseButton(0, false);
    down_ = false;
    return true;
}

bool Finger::Press(engine::World& world, engine::GameObject& root, std::string_view name) {
    if (down_) return false;
    engine::GameObject* target = ShownNamed(root.transform(), name);
    const auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable()) return false;
    const std::optional<engine::UiNode> node = engine::LayoutOf(*target);
    if (!node) return false;
    const engine::Vector2 at = node->bounds.Center();
    const engine::GameObject* hit = world.Service<engine::UiSystem>().Raycast(at);
    if (!hit || !IsWithin(*hit, *target)) return false;
    engine::InputState& input = world.Service<engine::InputSystem>().state();
    // The move comes first so that the press lands on this button and not where the pointer last
    // was.
    input.FeedMouseMove(at);
    input.FeedMouseButton(0, true);
    down_ = true;
    return true;
}

}  // namespace app::autoplay
