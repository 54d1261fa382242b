// The visible part of a filled image (progress bars, lock timers, cooldown rings) in the unit
// square of the image, 0..1 each way with y up. The renderer maps it onto the image's rect and
// texture coordinates and draws it as a triangle fan from its first point.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts, per method; other values are clamped into range.
inline constexpr int kFillLeft = 0, kFillRight = 1;  // Horizontal
inline constexpr int kFillBottom = 0, kFillTop = 1;  // Vertical
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

// 0..1; not-a-number reads as nothing filled.
float ClampFill(float amount);

// Empty when nothing is filled. A straight fill is its four corners; a radial fill starts at
// the centre, then follows the edge from the origin through `amount` of a turn.
std::vector<Vector2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine
