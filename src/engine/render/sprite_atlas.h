// The game's small images, drawn by code at start-up into one RGBA atlas: coins, diamonds,
// button shapes, the joystick, tool icons. No image files are needed. Sprites are looked up by
// name; a sprite with a border is drawn nine-sliced (its corners keep their size).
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
    static constexpr int kAtlasSize = 512;
    static constexpr int kCell = 64;

    SpriteAtlas();

    const SpriteRegion* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    // The plain white texel that flat-coloured quads sample.
    UvRect White() const { return white_; }
    // RGBA, kAtlasSize square, not premultiplied.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // A cell being painted (see sprite_atlas.cpp).
    struct Canvas;

private:
    void Add(std::string name, float border, void (*draw)(Canvas&));

    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::string, SpriteRegion> regions_;
    UvRect white_;
    int next_ = 0;
};

}  // namespace engine
