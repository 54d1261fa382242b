// The code-drawn sprites: each has its own cell with something painted in it, and the
// plain white texel really is white, and shapes leave their corners clear.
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
    struct Painted {
        const char* name;
        float u, v;  // a point of the cell the sprite covers
    };
    for (const Painted p : {Painted{"coin", 0.5f, 0.55f}, Painted{"diamond", 0.5f, 0.55f},
                            Painted{"button", 0.5f, 0.55f}, Painted{"key", 0.5f, 0.55f},
                            Painted{"pistol", 0.22f, 0.6f}, Painted{"circle", 0.5f, 0.55f}}) {
        const char* name = p.name;
        const SpriteRegion* r = atlas.Find(name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->width, SpriteAtlas::kCell);
        EXPECT_GT(
            alphaAt(r->uv.u0 + p.u * (r->uv.u1 - r->uv.u0), r->uv.v0 + p.v * (r->uv.v1 - r->uv.v0)),
            200)
            << name;
        EXPECT_TRUE(cells.insert({r->uv.u0, r->uv.v0}).second) << name << " shares a cell";
    }
    // Shapes leave their cell's corners clear, polygons (diamond, arrow, pistol grip) included.
    for (const char* name : {"coin", "diamond", "arrow", "pistol", "star", "circle"}) {
        const SpriteRegion* r = atlas.Find(name);
        ASSERT_NE(r, nullptr) << name;
        const float inset = 0.03f * (r->uv.u1 - r->uv.u0);
        EXPECT_EQ(alphaAt(r->uv.u0 + inset, r->uv.v0 + inset), 0) << name;
        EXPECT_EQ(alphaAt(r->uv.u1 - inset, r->uv.v1 - inset), 0) << name;
    }
    EXPECT_EQ(atlas.Find("no such sprite"), nullptr);
    UvRect w = atlas.White();
    auto x = static_cast<int>(w.u0 * SpriteAtlas::kAtlasSize);
    auto y = static_cast<int>(w.v0 * SpriteAtlas::kAtlasSize);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(px[static_cast<std::size_t>((y * SpriteAtlas::kAtlasSize + x) * 4 + c)], 255);
    }
}
