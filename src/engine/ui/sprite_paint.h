// Painting a sprite by code: layers of anti-aliased shapes given as signed distances (negative
// inside), and the distance functions of a few shapes. Coordinates run across the sprite in
// units of its height: u from 0 to width / height, v from 0 at the top to 1 at the bottom.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class SpritePaint {
public:
    // `origin` is the top-left RGBA texel, `stride` the bytes per row of the buffer.
    SpritePaint(std::uint8_t* origin, int stride, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Blends `color` over the sprite where `distance` is below zero, with a one-texel soft edge.
    void Paint(const std::function<float(float u, float v)>& distance, Color color);

private:
    std::uint8_t* origin_;
    int stride_, width_, height_;
};

namespace sdf {

float Disc(float u, float v, float cx, float cy, float r);
float RoundedBox(float u, float v, float cx, float cy, float hw, float hh, float r);
// A stroke from a to b with round ends.
float Stroke(float u, float v, float ax, float ay, float bx, float by, float halfWidth);
// A convex polygon given clockwise (y down).
float Convex(float u, float v, std::initializer_list<Vector2> points);

}  // namespace sdf
}  // namespace engine
