// The placement of a UI element in its parent's rect (anchors, pivot, size). The anchored
// position is the object's Transform local x and y, so moving UI by its local position (tweens
// that slide a panel to local y -640) moves its rect; the local scale and the z rotation turn
// and scale the rect about its pivot. Objects under a canvas without one fill their parent.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return placement_.anchorMin; }
    Vector2 anchorMax() const { return placement_.anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return placement_.pivot; }
    void SetPivot(Vector2 pivot) { placement_.pivot = pivot; }
    Vector2 sizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vector2 size) { placement_.sizeDelta = size; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The placement of any object under a canvas, with its current anchored position.
    static RectPlacement PlacementOf(const GameObject& object);

private:
    RectPlacement placement_;  // its position is unused: the transform holds it
};

}  // namespace engine
