/*
 * Keeps one flag per square tile of a shadow map and turns the flagged tiles into texel
 * rectangles. Mark widens a texel area to whole tiles, Add merges in another set, and Rects scans
 * the grid through RowRuns. Flags stay set until Clear, and the list Rects returns is rebuilt by
 * its next call.
 */
#include "engine/render/shadow_tiles.h"

namespace engine {

// Rounds up: a map of 100 texels gets 4 tiles a side, the last covering only texels 96 to 99.
ShadowTiles::ShadowTiles(int mapSize)
    : mapSize_(mapSize),
      side_((mapSize + kTileTexels - 1) / kTileTexels),
      marked_(static_cast<std::size_t>(side_ * side_)) {}

void ShadowTiles::Clear() {
    std::fill(marked_.begin(), marked_.end(), false);
}

void ShadowTiles::MarkAll() {
    std::fill(marked_.begin(), marked_.end(), true);
}

void ShadowTiles::Mark(TexelRect texels) {
    TexelRect r = texels.Clamped(mapSize_);
    if (r.Empty()) return;
    // The far edges are exclusive, hence the - 1: x1 = 32 stays in tile 0, x1 = 33 reaches tile 1.
    for (int y = r.y0 / kTileTexels; y <= (r.y1 - 1) / kTileTexels; ++y) {
        for (int x = r.x0 / kTileTexels; x <= (r.x1 - 1) / kTileTexels; ++x)
            marked_[static_cast<std::size_t>(y * side_ + x)] = true;
    }
}

void ShadowTiles::Add(const ShadowTiles& other) {
    for (std::size_t i = 0; i < marked_.size() && i < other.marked_.size(); ++i) {
        if (other.marked_[i]) marked_[i] = true;
    }
}

void ShadowTiles::RowRuns(int y, std::vector<TexelRect>& runs) const {
    runs.clear();
    for (int x = 0; y < side_ && x < side_; ++x) {
        if (!Marked(x, y)) continue;
        int end = x;
        while (end < side_ && Marked(end, y))
            ++end;
        runs.push_back({x, y, end, y + 1});
        // Tile `end` is unmarked or past the row, so the loop's own step may skip it.
        x = end;
    }
}

const std::vector<TexelRect>& ShadowTiles::Rects() {
    rects_.clear();
    open_.clear();  // the runs of the rows above, in tiles, while the rows repeat them
    auto sameColumns = [](const TexelRect& a, const TexelRect& b) {
        return a.x0 == b.x0 && a.x1 == b.x1;
    };
    for (int y = 0; y <= side_; ++y) {  // the row past the last one closes what is open
        RowRuns(y, row_);
        // One differing run closes all the open ones, even those this row repeats.
        if (std::equal(row_.begin(), row_.end(), open_.begin(), open_.end(), sameColumns)) {
            for (TexelRect& open : open_)
                ++open.y1;
            continue;
        }
        for (const TexelRect& t : open_) {
            // Clamped because the last tile may reach past the map's edge.
            rects_.push_back(TexelRect{t.x0 * kTileTexels, t.y0 * kTileTexels, t.x1 * kTileTexels,
                                       t.y1 * kTileTexels}
                                 .Clamped(mapSize_));
        }
        // This row's runs become the open ones; RowRuns clears the old ones left in row_.
        std::swap(open_, row_);
    }
    return rects_;
}

}  // namespace engine
