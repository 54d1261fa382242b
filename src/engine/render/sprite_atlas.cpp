// Shelf packing: sprites go left to right in rows as tall as their tallest, with a gap so that
// filtering never reaches a neighbour.
#include "engine/render/sprite_atlas.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/ui/sprite_registry.h"

namespace engine {
namespace {

constexpr int kGap = 2;
constexpr int kWhiteSize = 4;
// 4 / 2 = 2 is the corner shared by the four middle texels, so a filtered sample there blends
// white only with white.
constexpr int kWhiteCentre = kWhiteSize / 2;

}  // namespace

SpriteAtlas::SpriteAtlas() : pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0) {
    int x = 0, y = 0;
    // The shelves are still empty, so this lands at (0, 0) and leaves the next free x at 4 + 2 =
    // 6.
    Place(kWhiteSize, kWhiteSize, x, y);
    for (int row = 0; row < kWhiteSize; ++row)
        std::fill_n(&pixels_[static_cast<std::size_t>((y + row) * kAtlasSize + x) * 4],
                    kWhiteSize * 4, std::uint8_t{255});
    const float inv = 1.0f / kAtlasSize;
    const float cu = static_cast<float>(x + kWhiteCentre) * inv;
    const float cv = static_cast<float>(y + kWhiteCentre) * inv;
    // Both corners are one point, so interpolation across a flat quad never leaves it.
    white_ = {cu, cv, cu, cv};

    for (const std::string& name : SpriteRegistry::Names()) {
        const SpriteDef& def = *SpriteRegistry::Find(name);
        // A skipped sprite gets no region, so Find returns null for it; smaller ones after it may
        // still fit.
        if (def.width <= 0 || def.height <= 0 || !Place(def.width, def.height, x, y)) {
            Log::Warning("sprite \"" + name + "\" does not fit the atlas: drawn plain");
            continue;
        }
        if (def.paint) {
            // The sprite is painted in place, so its stride is a whole atlas row, not its own
            // width.
            SpritePaint paint(&pixels_[static_cast<std::size_t>(y * kAtlasSize + x) * 4],
                              kAtlasSize * 4, def.width, def.height);
            def.paint(paint);
        }
        // Half a texel inside the sprite, so that filtering never reaches the neighbours.
        const float half = 0.5f * inv;
        // A sprite 32 wide at x = 6 gets u from 6.5/1024 to 37.5/1024.
        SpriteRegion r;
        r.uv = {static_cast<float>(x) * inv + half, static_cast<float>(y) * inv + half,
                static_cast<float>(x + def.width) * inv - half,
                static_cast<float>(y + def.height) * inv - half};
        r.width = def.width;
        r.height = def.height;
        r.border = def.border;
        regions_[name] = r;
    }
}

bool SpriteAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    // The right edge needs no gap: at x = 6 a sprite 1018 wide still fits, while one 1019 wide
    // opens a shelf below the tallest sprite so far.
    if (shelfX_ + w > kAtlasSize) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const SpriteRegion* SpriteAtlas::Find(std::string_view name) const {
    auto it = regions_.find(std::string(name));
    return it == regions_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, region] : regions_)
        out.push_back(name);
    // The map's order is unspecified; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
