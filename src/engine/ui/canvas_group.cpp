// Combining canvas groups along the hierarchy.
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace engine {

GroupState GroupState::Then(const GameObject& object) const {
    GroupState s = *this;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        // A disabled group is skipped as if absent.
        if (!g->enabled()) continue;
        s.alpha *= g->alpha();
        s.interactable = s.interactable && g->interactable();
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
    }
    return s;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Not-a-number becomes fully transparent, or it would spread through the product to everything
    // below.
    alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

GroupState CanvasGroup::StateOf(const GameObject& object) {
    const Transform* parent = object.transform().Parent();
    // The recursion climbs to the root first and combines on the way back: alpha 0.5 under a
    // parent's 0.5 gives 0.25.
    GroupState above = parent ? StateOf(parent->gameObject()) : GroupState{};
    return above.Then(object);
}

}  // namespace engine
