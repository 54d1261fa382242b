// Anchor placement and layout frames.
#include "engine/ui/rect_math.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect PlaceRect(const Rect& parent, const RectPlacement& p) {
    Vector2 anchorLow = parent.min + Mul(parent.size, p.anchorMin);
    Vector2 anchorSpan = Mul(parent.size, p.anchorMax - p.anchorMin);
    // With anchors 0 and 1 the size delta is relative to the parent: width 720 and delta -40 give
    // 680, and with a centred pivot at position 0 the rect starts at 20.
    Vector2 size = anchorSpan + p.sizeDelta;
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    Vector2 pivotPoint = anchorLow + Mul(anchorSpan, p.pivot) + p.position;
    return {pivotPoint - Mul(size, p.pivot), size};
}

bool Frame2::Unmap(Vector2 p, Vector2& out) const {
    float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The determinant is the area spanned by the axes. Near zero the plane has collapsed to a line
    // or point, and `out` is left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    Vector2 d = p - origin;
    out = {(d.x * yAxis.y - yAxis.x * d.y) / det, (xAxis.x * d.y - d.x * xAxis.y) / det};
    return true;
}

Frame2 ChildFrame(const Frame2& parent, const Rect& rect, Vector2 pivot, Vector2 scale,
                  float degrees) {
    // A child point q lands on the parent's point pivotPoint + R * S * (q - pivotPoint).
    float c = std::cos(degrees * Mathf::Deg2Rad);
    float s = std::sin(degrees * Mathf::Deg2Rad);
    Vector2 ax{c * scale.x, s * scale.x};
    Vector2 ay{-s * scale.y, c * scale.y};
    Vector2 pivotPoint = rect.min + Mul(rect.size, pivot);
    // Where the child's (0, 0) lands, chosen so that the pivot stays put: pivot (50, 50) at scale
    // 2 gives (-50, -50), and 50 * 2 - 50 is 50 again.
    Vector2 shift = pivotPoint - ax * pivotPoint.x - ay * pivotPoint.y;
    // The axes are directions, so they go through MapVector, which leaves out the parent's origin.
    return {parent.Map(shift), parent.MapVector(ax), parent.MapVector(ay)};
}

Frame2 ElementFrame(const Frame2& layout, const Rect& rect, float height) {
    auto flip = [](Vector2 v) { return Vector2{v.x, -v.y}; };
    Vector2 topLeft = layout.Map({rect.min.x, rect.Max().y});
    // The surface counts y from the top: at height 1280, a corner at y 1200 lands at 80. The
    // element's y axis is layout down, flipped, so an unscaled layout gives (0, 1).
    return {{topLeft.x, height - topLeft.y},
            flip(layout.MapVector({1, 0})),
            flip(layout.MapVector({0, -1}))};
}

float CanvasScaleFactor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blending logarithms makes opposite ratios cancel: twice the width and half the height give 1
    // and -1, so a match of 0.5 yields scale 1, where a plain average would give 1.25.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match)));
}

float ShrinkScaleFactor(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace engine
