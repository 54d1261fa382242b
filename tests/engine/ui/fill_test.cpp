// Filled images: clamping and the shape of straight and radial fills.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/fill.h"

using namespace engine;

namespace {

// Tests ClampFill and the polygons that FillPolygon returns inside the unit square. Straight fills
// are judged by two opposite corners, radial fills by their area and by a few chosen points. Area
// supplies the radial measure with the shoelace sum, wrapping from the last point to the first,
// and drops the sign so that either winding gives the same result.
float Area(const std::vector<Vector2>& fan) {
    float twice = 0;
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const Vector2& a = fan[i];
        const Vector2& b = fan[(i + 1) % fan.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

TEST(ClampFill, KeepsAmountsBetweenZeroAndOne) {
    // NaN must come out as 0. A NaN passed through would fail the comparison, since it equals
    // nothing, itself included.
    const float cases[][2] = {{-1, 0}, {0, 0},   {0.3f, 0.3f}, {1, 1},
                              {2, 1},  {NAN, 0}, {INFINITY, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampFill(c[0]), c[1]) << c[0];
}

struct LinearCase {
    FillMethod method;
    int origin;
    float amount;
    Vector2 low, high;
};

TEST(FillPolygon, StraightFillsGrowFromTheirOrigin) {
    // The origin is the side that stays put: a quarter from the right spans x from 1 - 0.25 = 0.75
    // to 1.
    const LinearCase cases[] = {
        {FillMethod::Horizontal, kFillLeft, 0.25f, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, kFillRight, 0.25f, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, kFillBottom, 0.5f, {0, 0}, {1, 0.5f}},
        {FillMethod::Vertical, kFillTop, 0.5f, {0, 0.5f}, {1, 1}},
        {FillMethod::Horizontal, 7, 3.0f, {0, 0}, {1, 1}},  // both clamped
    };
    for (const LinearCase& c : cases) {
        auto box = FillPolygon(c.method, c.origin, true, c.amount);
        // The assertion stops the test here, so corners 0 and 2 are not read from a shorter
        // polygon.
        ASSERT_EQ(box.size(), 4u);
        EXPECT_EQ(box[0], c.low);
        EXPECT_EQ(box[2], c.high);
    }
    // Nothing to show means no points at all, not a box of zero width.
    EXPECT_TRUE(FillPolygon(FillMethod::Vertical, kFillTop, true, 0).empty());
    EXPECT_TRUE(FillPolygon(FillMethod::Radial360, kRadialTop, true, -2).empty());
}

TEST(FillPolygon, RadialFillCoversItsShareAtEveryEighthTurn) {
    // Each eighth of a turn sweeps exactly one of the eight triangles centre-edge-corner.
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            for (int eighths = 1; eighths <= 8; ++eighths) {
                float amount = static_cast<float>(eighths) / 8.0f;
                auto fan = FillPolygon(FillMethod::Radial360, origin, clockwise, amount);
                // Each triangle has legs of 0.5 and 0.5, so an area of 0.125, and n of them add up
                // to n / 8, the amount itself.
                EXPECT_NEAR(Area(fan), amount, 1e-5f)
                    << "origin " << origin << " clockwise " << clockwise << " " << amount;
            }
        }
    }
}

TEST(FillPolygon, RadialFillTurnsTheWayAsked) {
    auto topClockwise = FillPolygon(FillMethod::Radial360, kRadialTop, true, 0.25f);
    // The fan begins at the centre, goes on to the middle of the origin's edge and ends where the
    // sweep stops.
    EXPECT_EQ(topClockwise.front(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(topClockwise[1], Vector2(0.5f, 1));
    EXPECT_EQ(topClockwise.back(), Vector2(1, 0.5f));
    auto bottomCounter = FillPolygon(FillMethod::Radial360, kRadialBottom, false, 0.25f);
    EXPECT_EQ(bottomCounter.back(), Vector2(1, 0.5f));
    // A sixteenth of a turn is 22.5 degrees, or 0.3926991 radians. The ray meets the top edge 0.5
    // * tan = 0.207 right of its middle, at x of about 0.707.
    auto sliver = FillPolygon(FillMethod::Radial360, kRadialTop, true, 1 / 16.0f);
    EXPECT_EQ(sliver.back(), Vector2(0.5f + 0.5f * std::tan(0.3926991f), 1));
}

}  // namespace
