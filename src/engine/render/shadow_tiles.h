// Which tiles of a shadow map the moving casters cover: only those are copied back from the
// still map before the casters are drawn again, since a software renderer pays for a copy as for
// drawing every texel. Backend-neutral, so it is tested headless. Internal to the render module.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Texels [x0, x1) x [y0, y1) of a shadow map; empty when x0 >= x1 or y0 >= y1.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    TexelRect Clamped(int size) const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, size), std::min(y1, size)};
    }
};

class ShadowTiles {
public:
    static constexpr int kTileTexels = 32;

    explicit ShadowTiles(int mapSize);
    void Clear();
    void MarkAll();
    void Mark(TexelRect texels);
    // Marks the tiles `other` marks too.
    void Add(const ShadowTiles& other);
    // The marked tiles as rectangles of texels, runs of a row of tiles each, rows with the same
    // runs joined. The storage is kept, so that steady frames allocate nothing.
    const std::vector<TexelRect>& Rects();

private:
    bool Marked(int x, int y) const { return marked_[static_cast<std::size_t>(y * side_ + x)]; }
    // The runs of tiles of row y.
    void RowRuns(int y, std::vector<TexelRect>& runs) const;

    int mapSize_, side_;
    std::vector<bool> marked_;
    std::vector<TexelRect> rects_, open_, row_;
};

}  // namespace engine
