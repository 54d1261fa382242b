// Coverage from distances, blended over what the sprite already holds (straight alpha).
#include "engine/ui/sprite_paint.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void Blend(std::uint8_t* px, Color c, float cover) {
    float dstA = px[3] / 255.0f;
    // `cover` already includes the colour's alpha. Half-covering white over opaque black gives
    // alpha 1 and channels of 128.
    float outA = cover + dstA * (1 - cover);
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        float dst = px[i] / 255.0f;
        // Dividing by the resulting alpha keeps colours straight: half-covering white over an
        // empty pixel stays white at alpha 128 instead of turning grey.
        float out = (src[i] * cover + dst * dstA * (1 - cover)) / std::max(outA, 1e-6f);
        px[i] = static_cast<std::uint8_t>(std::lround(out * 255));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
}

}  // namespace

SpritePaint::SpritePaint(std::uint8_t* origin, int stride, int width, int height)
    : origin_(origin), stride_(stride), width_(width), height_(height) {}

void SpritePaint::Paint(const std::function<float(float, float)>& distance, Color color) {
    // Both axes are divided by the height, so shapes keep their proportions: on a 128 x 64 sprite
    // u runs to 2 and v to 1.
    const auto scale = static_cast<float>(height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / scale;
            float v = (static_cast<float>(y) + 0.5f) / scale;
            // The distance is negative inside and becomes pixels here. The edge fades over one
            // pixel: full cover half a pixel inside, half on the edge, none half a pixel outside.
            float cover = std::clamp(0.5f - distance(u, v) * scale, 0.0f, 1.0f) * color.a;
            if (cover > 0) Blend(origin_ + y * stride_ + x * 4, color, cover);
        }
    }
}

namespace sdf {

float Disc(float u, float v, float cx, float cy, float r) {
    return std::hypot(u - cx, v - cy) - r;
}

float RoundedBox(float u, float v, float cx, float cy, float hw, float hh, float r) {
    // The box is shrunk by the corner radius, which the last subtraction adds back as rounding.
    float qx = std::fabs(u - cx) - hw + r, qy = std::fabs(v - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

float Stroke(float u, float v, float ax, float ay, float bx, float by, float halfWidth) {
    float dx = bx - ax, dy = by - ay;
    // The nearest point along the segment, held between its ends, which makes the caps round. The
    // two ends must differ, as their squared length divides.
    float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(u - ax - t * dx, v - ay - t * dy) - halfWidth;
}

float Convex(float u, float v, std::initializer_list<Vector2> points) {
    const Vector2* p = points.begin();
    auto n = points.size();
    // Each edge's distance counts positive on the inner side; the nearest edge decides.
    float inside = 1e9f;
    // The order of the points decides which side is inner: (0, 0), (1, 0), (1, 1), (0, 1) encloses
    // the unit square, and the reverse order would swap the sides.
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        Vector2 e = (b - a).Normalized();
        inside = std::min(inside, (u - a.x) * -e.y + (v - a.y) * e.x);
    }
    return -inside;
}

}  // namespace sdf
}  // namespace engine
