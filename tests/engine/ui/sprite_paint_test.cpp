// The shapes sprites are painted with: negative inside, positive outside, and painting covers
// exactly the inside.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/sprite_paint.h"

using namespace engine;

TEST(SpritePaint, ShapesAreNegativeInsideOnly) {
    const auto triangle = [](float u, float v) {
        return sdf::Convex(u, v, {{0.5f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}});
    };
    EXPECT_LT(triangle(0.5f, 0.6f), 0);
    for (Vector2 outside : {Vector2{0.5f, 0.05f}, Vector2{0.1f, 0.2f}, Vector2{0.5f, 0.95f}})
        EXPECT_GT(triangle(outside.x, outside.y), 0) << outside.x << "," << outside.y;
    EXPECT_LT(sdf::Disc(0.5f, 0.5f, 0.5f, 0.5f, 0.2f), 0);
    EXPECT_GT(sdf::RoundedBox(0.95f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.1f), 0);
}

TEST(SpritePaint, PaintCoversTheInsideOfAWideSprite) {
    std::vector<std::uint8_t> pixels(20 * 10 * 4, 0);
    SpritePaint paint(pixels.data(), 20 * 4, 20, 10);
    EXPECT_FLOAT_EQ(paint.aspect(), 2);
    // A disc at the right half: u runs to 2 across a sprite twice as wide as it is tall.
    paint.Paint([](float u, float v) { return sdf::Disc(u, v, 1.5f, 0.5f, 0.3f); }, Color::White());
    auto alpha = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 20 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(15, 5), 255);
    EXPECT_EQ(alpha(5, 5), 0);
}
