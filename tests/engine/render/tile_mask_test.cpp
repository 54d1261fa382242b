// The tiles of a picture that something covers, and the few rectangles they are copied in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/tile_mask.h"

using namespace engine;

namespace {

constexpr int kTile = 32;

std::vector<std::vector<int>> Fields(const std::vector<TexelRect>& rects) {
    std::vector<std::vector<int>> out;
    out.reserve(rects.size());
    for (const TexelRect& r : rects)
        out.push_back({r.x0, r.y0, r.x1, r.y1});
    return out;
}

TEST(TileMaskTest, CopiesTheMarkedTilesInRunsJoinedDownTheRows) {
    TileMask tiles(10 * kTile + 5, 10 * kTile + 5, kTile);     // the last tiles are cut short
    tiles.Mark({1, 5 * kTile + 1, 2, 5 * kTile + 2});          // one tile
    tiles.Mark({3 * kTile, kTile - 1, 5 * kTile, 3 * kTile});  // two wide, three high
    tiles.Mark({-50, 9 * kTile + 2, 20 * kTile, 20 * kTile});  // beyond the map: clamped
    const int end = 10 * kTile + 5;
    EXPECT_EQ(Fields(tiles.Rects()),
              (std::vector<std::vector<int>>{{3 * kTile, 0, 5 * kTile, 3 * kTile},
                                             {0, 5 * kTile, kTile, 6 * kTile},
                                             {0, 9 * kTile, end, end}}));
}

TEST(TileMaskTest, AddedMarksJoinAndClearedOnesGo) {
    TileMask before(4 * kTile, 4 * kTile, kTile), now(4 * kTile, 4 * kTile, kTile);
    before.Mark({0, 0, kTile, kTile});
    now.Mark({kTile, 0, 2 * kTile, kTile});
    now.Mark({5, 5, 5, 9});  // empty
    before.Add(now);
    EXPECT_EQ(Fields(before.Rects()), (std::vector<std::vector<int>>{{0, 0, 2 * kTile, kTile}}));
    before.MarkAll();
    EXPECT_EQ(Fields(before.Rects()),
              (std::vector<std::vector<int>>{{0, 0, 4 * kTile, 4 * kTile}}));
    before.Clear();
    EXPECT_TRUE(before.Rects().empty());
}

}  // namespace
