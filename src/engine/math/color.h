// Linear RGBA colour with components in 0..1.
#pragma once

namespace engine {

// The default is opaque white, the neutral value for operator*.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0..255 components, as colours are usually authored.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        // Converted before dividing, as integer division would turn 128 into 0 instead of about
        // 0.502. Inputs are not clamped.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha multiplies too: 0.5 times 0.5 leaves 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact on each component, with no tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
