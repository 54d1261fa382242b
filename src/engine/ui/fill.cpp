// Geometry of straight and radial fills.
#include "engine/ui/fill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The point of the unit square's edge seen from its centre at `degrees` (0 right, 90 up).
Vector2 EdgePoint(float degrees) {
    float c = std::cos(degrees * Mathf::Deg2Rad);
    float s = std::sin(degrees * Mathf::Deg2Rad);
    float reach = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * reach, 0.5f + s * reach};
}

std::vector<Vector2> Radial(int origin, bool clockwise, float amount) {
    static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float turn = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 360.0f;
    std::vector<Vector2> fan{{0.5f, 0.5f}, EdgePoint(start)};
    // The edge bends at the corners, 45 degrees from every origin and then every 90.
    for (float corner = 45; corner < sweep; corner += 90) {
        fan.push_back(EdgePoint(start + turn * corner));
    }
    fan.push_back(EdgePoint(start + turn * sweep));
    return fan;
}

}  // namespace

float ClampFill(float amount) {
    return std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

std::vector<Vector2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount) {
    float a = ClampFill(amount);
    if (a <= 0) return {};
    bool far = std::clamp(origin, 0, 1) == 1;
    switch (method) {
        case FillMethod::Horizontal:
            return far ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
        case FillMethod::Vertical:
            return far ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
        case FillMethod::Radial360:
            return Radial(origin, clockwise, a);
    }
    return {};
}

}  // namespace engine
