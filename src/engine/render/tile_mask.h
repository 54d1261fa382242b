// Which square tiles of a picture something covers, so that only those are copied or drawn: the
// moving casters' part of a shadow map, copied back from the still map before they are drawn
// again, or the HUD's kept picture laid over a frame. A software renderer pays for every pixel
// of a copy as for drawing it. Backend-neutral, so it is tested headless. Internal to the render
// module.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Texels [x0, x1) x [y0, y1) of a picture; empty when x0 >= x1 or y0 >= y1.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    TexelRect Clamped(int width, int height) const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
    }
};

class TileMask {
public:
    // A picture of width x height texels in tiles of `tile` texels a side.
    TileMask(int width, int height, int tile);
    void Clear();
    void MarkAll();
    void Mark(TexelRect texels);
    // Marks the tiles `other` marks too.
    void Add(const TileMask& other);
    // The marked tiles as rectangles of texels, runs of a row of tiles each, rows with the same
    // runs joined. The storage is kept, so that steady frames allocate nothing.
    const std::vector<TexelRect>& Rects();

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(x);
    }
    bool Marked(int x, int y) const { return marked_[IndexOf(x, y)]; }
    // The runs of tiles of row y.
    void RowRuns(int y, std::vector<TexelRect>& runs) const;

    int width_, height_, tile_, columns_, rows_;
    std::vector<bool> marked_;
    std::vector<TexelRect> rects_, open_, row_;
};

}  // namespace engine
