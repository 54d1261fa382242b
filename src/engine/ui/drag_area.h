// An element that follows a finger dragged across it (a map to pan, a figure to turn). A
// press on it starts nothing until the pointer moves; then it hears a begin at the press
// point, at most one drag per frame with the frame's whole movement, and an end at release.
// A press that never moves is no drag at all.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Screen pixels, y down; `delta` is the movement since the previous event of the drag.
struct DragEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
};

class DragArea : public Component {
public:
    UiEvent<const DragEventData&> onBeginDrag;
    UiEvent<const DragEventData&> onDrag;
    UiEvent<const DragEventData&> onEndDrag;
};

}  // namespace engine
