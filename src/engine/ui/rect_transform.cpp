// Reading placements, with the anchored position kept in the Transform.
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"

namespace engine {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    placement_.anchorMin = min;
    placement_.anchorMax = max;
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector3 p = transform().LocalPosition();
    // The z is carried over, as only x and y belong to the placement.
    transform().SetLocalPosition({position.x, position.y, p.z});
}

RectPlacement RectTransform::PlacementOf(const GameObject& object) {
    RectPlacement p;
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        // This copies a stale position too; the transform's replaces it below.
        p = rt->placement_;
    } else {
        // Anchors on the parent's corners and no extra size give exactly the parent's rect, which
        // a non-zero local position still shifts.
        p.anchorMin = {0, 0};
        p.anchorMax = {1, 1};
        p.sizeDelta = {0, 0};
    }
    Vector3 local = object.transform().LocalPosition();
    p.position = {local.x, local.y};
    return p;
}

}  // namespace engine
