// The bot's way across the islands: by its tile's cross of roads, through the centres of the
// owned tiles between, never straight across a quarter where the buildings stand.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/route.h"

namespace {

using engine::Vector3;
using Points = std::vector<Vector3>;

TEST(AutoplayRoute, GoesByTheRoadsOfTheOwnedTiles) {
    const Points tiles = {{0, 0, 0}, {-20, 0, 0}, {-20, 0, 20}};
    const Vector3 sign{-20, 0, 29};  // at the end of the far tile's road, on the sea's side
    struct Case {
        const char* what;
        Vector3 from;
        Points route;
    };
    const Case cases[] = {
        {"from a quarter: onto the road, the centre, then tile by tile",
         {5, 0, 6},
         {{0, 0, 6}, {0, 0, 0}, {-20, 0, 0}, {-20, 0, 20}, sign}},
        {"already on the road that leads on: no turn back to the centre",
         {-4, 0, 0.3f},
         {{-20, 0, 0}, {-20, 0, 20}, sign}},
        {"on the goal's own tile and road: straight there", {-20, 0, 24}, {sign}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::autoplay::Route(c.from, sign, tiles), c.route);
    }
}

TEST(AutoplayRoute, WithoutTilesWalksStraight) {
    const Points straight = app::autoplay::Route({1, 0, 1}, {5, 0, 5}, {});
    EXPECT_EQ(straight, (Points{{5, 0, 5}}));
}

}  // namespace
