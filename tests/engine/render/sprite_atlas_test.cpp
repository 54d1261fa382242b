// The atlas paints what the sprite registry defines: each sprite in its own place at its native
// size and border, the plain white texel really white, and a sprite too large left out.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/sprite_registry.h"

using namespace engine;

namespace {

// Checks a SpriteAtlas built from a small set of registry entries. The fixture fills the static
// SpriteRegistry before a test body constructs its atlas, and clears it afterwards so that no
// definition leaks into another test. The tests then look up regions by name and compare them with
// their definitions, or read single texels out of the atlas pixels.
class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        auto solid = [](SpritePaint& p) {
            // The same negative value at every point fills the whole sprite, so its centre can be
            // expected at alpha 255.
            p.Paint([](float, float) { return -1.0f; }, Color::White());
        };
        SpriteRegistry::Define("dot", {solid, 64, 64, 0});
        SpriteRegistry::Define("pill", {solid, 128, 64, 30});
        SpriteRegistry::Define("panel", {solid, 200, 300, 24});
        SpriteRegistry::Define("huge", {solid, 4000, 10, 0});
        SpriteRegistry::Register("sized", {20, 10});
    }
    void TearDown() override {
        SpriteRegistry::Clear();
        Log::SetEcho(true);
    }
    // Scales u and v to a texel, cutting off the fraction, then takes the last of that texel's
    // four bytes. Both must stay below 1, or the index leaves the row or the buffer.
    std::uint8_t AlphaAt(const SpriteAtlas& atlas, float u, float v) {
        auto x = static_cast<int>(u * SpriteAtlas::kAtlasSize);
        auto y = static_cast<int>(v * SpriteAtlas::kAtlasSize);
        return atlas.Pixels()[static_cast<std::size_t>(y * SpriteAtlas::kAtlasSize + x) * 4 + 3];
    }
};

TEST_F(SpriteAtlasTest, EverySpriteIsPaintedInItsOwnPlace) {
    SpriteAtlas atlas;
    std::set<std::pair<float, float>> corners;
    for (const char* name : {"dot", "pill", "panel"}) {
        const SpriteRegion* r = atlas.Find(name);
        ASSERT_NE(r, nullptr) << name;
        const SpriteDef* def = SpriteRegistry::Find(name);
        EXPECT_EQ(r->width, def->width) << name;
        EXPECT_EQ(r->height, def->height) << name;
        EXPECT_EQ(r->border, def->border) << name;
        EXPECT_EQ(AlphaAt(atlas, (r->uv.u0 + r->uv.u1) / 2, (r->uv.v0 + r->uv.v1) / 2), 255)
            << name;
        // The insert reports false when an earlier sprite already has this same corner.
        EXPECT_TRUE(corners.insert({r->uv.u0, r->uv.v0}).second) << name << " shares a place";
    }
    // A sprite without a painter keeps its size and stays transparent.
    const SpriteRegion* sized = atlas.Find("sized");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(AlphaAt(atlas, sized->uv.u0, sized->uv.v0), 0);
    EXPECT_EQ(atlas.Find("no such sprite"), nullptr);
    UvRect w = atlas.White();
    auto x = static_cast<int>(w.u0 * SpriteAtlas::kAtlasSize);
    auto y = static_cast<int>(w.v0 * SpriteAtlas::kAtlasSize);
    // All four channels count here: alpha alone would not tell white from another opaque colour.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(
            atlas.Pixels()[static_cast<std::size_t>((y * SpriteAtlas::kAtlasSize + x) * 4 + c)],
            255);
}

TEST_F(SpriteAtlasTest, SpriteLargerThanTheAtlasIsLeftOutWithAWarning) {
    SpriteAtlas atlas;
    EXPECT_EQ(atlas.Find("huge"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"huge\" does not fit"));
}

}  // namespace
