/*
 * Keeps one flag per tile and turns the flags back into few texel rectangles. Marking rounds a
 * texel area outwards to whole tiles. Rects scans the rows from the top through RowRuns, growing
 * the open rectangles while the runs repeat. It reuses member buffers, so the returned list holds
 * only until the next call.
 */
#include "engine/render/tile_mask.h"

namespace engine {

// Rounds up so that a partial tile at the edge counts: 40 texels in tiles of 16 give 55 / 16 = 3
// columns.
TileMask::TileMask(int width, int height, int tile)
    : width_(width),
      height_(height),
      tile_(tile),
      columns_((width + tile - 1) / tile),
      rows_((height + tile - 1) / tile),
      marked_(static_cast<std::size_t>(columns_ * rows_)) {}

void TileMask::Clear() {
    std::fill(marked_.begin(), marked_.end(), false);
}

void TileMask::MarkAll() {
    std::fill(marked_.begin(), marked_.end(), true);
}

void TileMask::Mark(TexelRect texels) {
    TexelRect r = texels.Clamped(width_, height_);
    if (r.Empty()) return;
    // The end is exclusive, hence the - 1: texels [0, 16) touch only tile 0.
    for (int y = r.y0 / tile_; y <= (r.y1 - 1) / tile_; ++y) {
        for (int x = r.x0 / tile_; x <= (r.x1 - 1) / tile_; ++x)
            marked_[IndexOf(x, y)] = true;
    }
}

void TileMask::Add(const TileMask& other) {
    for (std::size_t i = 0; i < marked_.size() && i < other.marked_.size(); ++i) {
        if (other.marked_[i]) marked_[i] = true;
    }
}

void TileMask::RowRuns(int y, std::vector<TexelRect>& runs) const {
    runs.clear();
    for (int x = 0; y < rows_ && x < columns_; ++x) {
        if (!Marked(x, y)) continue;
        int end = x;
        while (end < columns_ && Marked(end, y))
            ++end;
        runs.push_back({x, y, end, y + 1});
        // Tile `end` is unmarked or past the row, so the loop's ++x may skip it.
        x = end;
    }
}

const std::vector<TexelRect>& TileMask::Rects() {
    rects_.clear();
    open_.clear();  // the runs of the rows above, in tiles, while the rows repeat them
    auto sameColumns = [](const TexelRect& a, const TexelRect& b) {
        return a.x0 == b.x0 && a.x1 == b.x1;
    };
    for (int y = 0; y <= rows_; ++y) {  // the row past the last one closes what is open
        RowRuns(y, row_);
        if (std::equal(row_.begin(), row_.end(), open_.begin(), open_.end(), sameColumns)) {
            for (TexelRect& open : open_)
                ++open.y1;
            continue;
        }
        // The runs changed, so the open rectangles end here; clamping cuts a last tile of 32..48
        // to a width of 40.
        for (const TexelRect& t : open_) {
            rects_.push_back(
                TexelRect{t.x0 * tile_, t.y0 * tile_, t.x1 * tile_, t.y1 * tile_}.Clamped(width_,
                                                                                          height_));
        }
        std::swap(open_, row_);
    }
    return rects_;
}

}  // namespace engine
