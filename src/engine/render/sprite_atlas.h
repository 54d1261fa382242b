// The sprites of the sprite registry painted into one RGBA atlas when the renderer starts, on
// shelves, with a plain white cell for flat-coloured quads. Sprites are looked up by name; a
// sprite with a border is drawn nine-sliced (its corners keep their size).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/ui_geometry.h"

namespace engine {

struct SpriteRegion {
    UvRect uv;
    int width = 0, height = 0;  // pixels: the native size
    float border = 0;           // pixels kept unstretched at each edge
};

class SpriteAtlas {
public:
    static constexpr int kAtlasSize = 1024;

    // Paints every sprite defined now; one that no longer fits is left out with a warning.
    SpriteAtlas();

    const SpriteRegion* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    // The plain white texel that flat-coloured quads sample.
    UvRect White() const { return white_; }
    // RGBA, kAtlasSize square, not premultiplied.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    bool Place(int w, int h, int& x, int& y);

    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::string, SpriteRegion> regions_;
    UvRect white_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
