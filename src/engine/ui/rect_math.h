// Placement of UI rectangles: a child's rect from its parent's rect, anchors, pivot, position
// and size (the usual anchor model), and the affine frames that carry layout units through
// scales and rotations to canvas pixels. Layout units have y up with the origin at the
// bottom-left; element frames handed to the renderer have y down, like pointer positions.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Rect {
    Vector2 min{};   // the bottom-left corner in layout units, the top-left one in pixel rects
    Vector2 size{};  // never negative

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
};

// Where a rect sits in its parent: anchors and pivot are fractions of the parent's and the own
// rect; `position` is the pivot's offset from the anchors' reference point.
struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 sizeDelta{100, 100};
};

// The rect of a child in its parent's layout units; a negative size collapses to zero.
Rect PlaceRect(const Rect& parent, const RectPlacement& p);

// An affine map of the plane: origin + xAxis * p.x + yAxis * p.y.
struct Frame2 {
    Vector2 origin{};
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    Vector2 Map(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Vector2 MapVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    // The point that maps to `p`; false when the frame squashes the plane (a zero scale).
    bool Unmap(Vector2 p, Vector2& out) const;
};

// The frame of a child's layout units, given its parent's frame: the child's rect is scaled
// by `scale` and turned by `degrees` (counter-clockwise) about its pivot.
Frame2 ChildFrame(const Frame2& parent, const Rect& rect, Vector2 pivot, Vector2 scale,
                  float degrees);

// The frame of an element's own coordinates (0..width, 0..height from its top-left corner,
// y down) on a surface `height` pixels tall, from its layout frame (pixels, y up).
Frame2 ElementFrame(const Frame2& layout, const Rect& rect, float height);

// The scale from the reference layout to a screen: the width and height ratios blended
// geometrically, `match` 0 following the width and 1 the height.
float CanvasScaleFactor(Vector2 screen, Vector2 reference, float match);
// The smaller of the width and height ratios: the reference layout fits inside the screen.
float ShrinkScaleFactor(Vector2 screen, Vector2 reference);

}  // namespace engine
