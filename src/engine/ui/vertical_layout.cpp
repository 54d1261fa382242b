/*
 * Pins each visible child's top centre to the parent's and moves a running offset down past it.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayout::LateUpdate() {
    Arrange();
}

void VerticalLayout::Arrange() {
    float y = -paddingTop;
    for (Transform* child : transform().Children()) {
        GameObject& row = child->gameObject();
        auto* rect = row.GetComponent<RectTransform>();
        if (!rect || !row.ActiveSelf() || row.DestroyQueued()) continue;
        // Each row hangs from the top edge by its own top.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, y});
        // With padding 10, spacing 5 and rows 40 high, the rows sit at -10, -55 and -100.
        y -= rect->sizeDelta().y + spacing;
    }
}

}  // namespace engine
