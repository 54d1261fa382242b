// Anchor placement, layout frames through scale and rotation, and the canvas scale factor.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_math.h"

using namespace engine;

namespace {

// Pins down the UI geometry with worked numbers. PlaceRect turns anchors, pivot, position and size
// delta into a rect, ChildFrame and ElementFrame build frames that map points, and two functions
// pick a canvas scale. Rects have y up with min at the lower left, while ElementFrame leads to a
// surface with y down.
struct PlaceCase {
    const char* name;
    RectPlacement placement;
    Rect expected;
};

TEST(PlaceRect, AnchorsPivotPositionAndSizeDeltaPlaceTheRect) {
    const Rect screen{{0, 0}, {720, 1280}};
    // The size is the anchored span plus the size delta: the margins row gives 720 - 40 = 680
    // wide, with 20 left on each side by the centred pivot. In the last row 720 - 800 is negative,
    // so the width becomes 0 at the pivot's x of 360.
    const PlaceCase cases[] = {
        {"centred", {}, {{310, 590}, {100, 100}}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, screen},
        {"margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40}}, {{20, 20}, {680, 1240}}},
        {"top-left corner",
         {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 50}},
         {{10, 1220}, {200, 50}}},
        {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}}, {{0, 30}, {720, 100}}},
        {"pivot at its top-right",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {}, {100, 100}},
         {{260, 540}, {100, 100}}},
        {"slid down by half a screen",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -640}, {0, 0}},
         {{0, -640}, {720, 1280}}},
        {"inverted size collapses",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-800, -10}},
         {{360, 5}, {0, 1270}}},
    };
    for (const PlaceCase& c : cases) {
        Rect r = PlaceRect(screen, c.placement);
        EXPECT_EQ(r.min, c.expected.min) << c.name;
        EXPECT_EQ(r.size, c.expected.size) << c.name;
    }
}

TEST(ChildFrame, ScalesAndTurnsAboutThePivotWithinTheParentsFrame) {
    const Rect rect{{0, 0}, {100, 100}};
    Frame2 half{{0, 0}, {0.5f, 0}, {0, 0.5f}};  // a canvas at scale factor 0.5
    // The pivot lies at (25, 25) in the outer frame. The combined scale is 0.5 * 2 = 1, so the
    // corner 50 units away lands at 25 - 50 = -25.
    Frame2 doubled = ChildFrame(half, rect, {0.5f, 0.5f}, {2, 2}, 0);
    EXPECT_EQ(doubled.Map({50, 50}), Vector2(25, 25));  // the pivot stays
    EXPECT_EQ(doubled.Map({0, 0}), Vector2(-25, -25));
    // Positive angles turn counterclockwise with y up: the offset (50, 0) from the pivot becomes
    // (0, 50).
    Frame2 turned = ChildFrame({}, rect, {0.5f, 0.5f}, {1, 1}, 90);
    EXPECT_EQ(turned.Map({100, 50}), Vector2(50, 100));  // right edge turns to the top
    Frame2 cornerPivot = ChildFrame({}, rect, {0, 0}, {0.5f, 1}, 0);
    EXPECT_EQ(cornerPivot.Map({100, 100}), Vector2(50, 100));

    Vector2 back;
    ASSERT_TRUE(turned.Unmap({50, 100}, back));
    EXPECT_EQ(back, Vector2(100, 50));
    // A zero x scale squashes the frame onto a line, which has no inverse, so Unmap reports
    // failure.
    EXPECT_FALSE(ChildFrame({}, rect, {0.5f, 0.5f}, {0, 1}, 0).Unmap({50, 50}, back));
}

TEST(ElementFrame, MapsOwnCoordinatesFromTheTopLeftDownward) {
    const Rect rect{{10, 20}, {30, 40}};
    // The last argument is the surface height. The rect's top is at 20 + 40 = 60 with y up, which
    // is 100 - 60 = 40 from the top.
    Frame2 f = ElementFrame({}, rect, 100);
    EXPECT_EQ(f.Map({0, 0}), Vector2(10, 40));    // top-left on a y-down surface
    EXPECT_EQ(f.Map({30, 40}), Vector2(40, 80));  // bottom-right
    Frame2 turned = ElementFrame(ChildFrame({}, rect, {0.5f, 0.5f}, {1, 1}, 90), rect, 100);
    EXPECT_EQ(turned.xAxis, Vector2(0, -1));  // the element's x now points up the screen
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST(CanvasScaleFactor, BlendsWidthAndHeightRatios) {
    const Vector2 reference{720, 1280};
    // The blend is geometric: ratios 2 and 1 at match 0.5 give the square root of 2, not 1.5. A
    // match of 9 acts as 1, and a screen without width falls back to scale 1.
    const ScaleCase cases[] = {
        {{720, 1280}, 0.5f, 1},
        {{360, 640}, 0.3f, 0.5f},
        {{1440, 1280}, 0, 2},
        {{1440, 1280}, 1, 1},
        {{1440, 1280}, 0.5f, std::sqrt(2.0f)},
        {{1440, 1280}, 9, 1},
        {{0, 1280}, 0.5f, 1},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Portrait and landscape windows both show the whole reference layout.
TEST(ShrinkScaleFactor, FitsTheReferenceInsideTheScreen) {
    const Vector2 reference{720, 1280};
    // The smaller ratio wins: 1280 x 720 gives 1.78 across but 720 / 1280 = 0.5625 down, so 0.5625
    // is used.
    const std::pair<Vector2, float> cases[] = {
        {{720, 1280}, 1},         {{1280, 720}, 0.5625f}, {{1080, 2340}, 1.5f},
        {{1920, 1080}, 0.84375f}, {{0, 1280}, 1},
    };
    for (const auto& [screen, expected] : cases)
        EXPECT_NEAR(ShrinkScaleFactor(screen, reference), expected, 1e-5f)
            << screen.x << "x" << screen.y;
}

}  // namespace
