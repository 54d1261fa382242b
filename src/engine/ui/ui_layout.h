// Where UI elements are: each element's rect, its frame on the canvas surface and the combined
// state of the canvas groups above it, walked in drawing order (a parent before its children,
// siblings in order, so later elements lie on top). The renderer draws from these and pointer
// events are hit-tested against them. Surface pixels are screen pixels for screen-space
// canvases and layout units of the billboard for world-space ones, y down from the top-left.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_math.h"

namespace engine {

class Canvas;
class GameObject;

struct UiNode {
    GameObject* object = nullptr;
    Rect rect;      // in the element's layout units (y up)
    Frame2 layout;  // layout units to surface pixels with y up
    Frame2 frame;   // own coordinates (0..width, 0..height, y down) to surface pixels, y down
    Rect bounds;    // the axis-aligned surface rect around it, y down
    GroupState group;

    // True when a surface point (y down) lies on the element, turned and scaled as it is.
    bool Contains(Vector2 surfacePoint) const;
};

// Visits the canvas's active elements in drawing order, the canvas object first.
void WalkCanvas(const Canvas& canvas, Vector2 screen,
                const std::function<void(const UiNode&)>& visit);
// The node of any object under a canvas (inactive ones too); empty when no canvas is above it.
std::optional<UiNode> LayoutOf(GameObject& object, Vector2 screen);
// The same for the current world's screen size.
std::optional<UiNode> LayoutOf(GameObject& object);

// The opacity of the canvas groups on the object and above it.
float EffectiveAlpha(const GameObject& object);

}  // namespace engine
