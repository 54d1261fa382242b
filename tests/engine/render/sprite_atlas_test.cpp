// The code-drawn sprites: each has its own cell with something painted in it, and the
// plain white texel really is white.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/render/sprite_atlas.h"

using namespace engine;

TEST(SpriteAtlas, EverySpriteIsPaintedInItsOwnCell) {
    SpriteAtlas atlas;
    const auto& px = atlas.Pixels();
    auto alphaAt = [&](float u, float v) {
        auto x = static_cast<int>(u * SpriteAtlas::kAtlasSize);
        auto y = static_cast<int>(v * SpriteAtlas::kAtlasSize);
        return px[static_cast<std::size_t>((y * SpriteAtlas::kAtlasSize + x) * 4 + 3)];
    };
    std::vector<std::string> names = atlas.Names();
    ASSERT_GE(names.size(), 10u);
    std::set<std::pair<float, float>> cells;
    for (const char* name : {"coin", "diamond", "button", "key", "pistol", "circle"}) {
        const SpriteRegion* r = atlas.Find(name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->width, SpriteAtlas::kCell);
        EXPECT_GT(alphaAt((r->uv.u0 + r->uv.u1) / 2, (r->uv.v0 + r->uv.v1) * 0.55f), 200) << name;
        EXPECT_TRUE(cells.insert({r->uv.u0, r->uv.v0}).second) << name << " shares a cell";
    }
    EXPECT_EQ(atlas.Find("no such sprite"), nullptr);
    UvRect w = atlas.White();
    auto x = static_cast<int>(w.u0 * SpriteAtlas::kAtlasSize);
    auto y = static_cast<int>(w.v0 * SpriteAtlas::kAtlasSize);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(px[static_cast<std::size_t>((y * SpriteAtlas::kAtlasSize + x) * 4 + c)], 255);
    }
}
