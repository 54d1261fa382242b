// Text: UTF-8 decoding that survives bad bytes, line breaking for Latin and Chinese, and
// aligned glyph placement with the system fonts (skipped when the fonts are not installed).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/render/font_atlas.h"
#include "engine/render/ui_geometry.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

bool FontsInstalled() {
    for (const std::string& p : FontAtlas::SystemFontPaths()) {
        // One missing font is enough to skip, because the tests need Latin and Chinese glyphs
        // together.
        if (!std::filesystem::exists(p)) return false;
    }
    return true;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, so the tests can use font without a
        // null check.
        if (!FontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core or fonts-wqy-microhei missing";
        font = std::make_unique<FontAtlas>(FontAtlas::SystemFontPaths());
    }
    std::vector<std::u32string> Lines(const std::string& text, float width) {
        std::vector<std::u32string> out;
        for (const TextLine& l : BreakLines(DecodeUtf8(text), width, 1, true, *font)) {
            out.push_back(l.text);
        }
        return out;
    }
    std::unique_ptr<FontAtlas> font;
};

}  // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // Two and three byte sequences: C3 A9 joins the bits 00011 and 101001 into E9, and E9 87 91
    // gives 91D1 in the same way.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE9\x87\x91"), U"a\u00E9\u91D1");
    // FF cannot occur in UTF-8. The literal is split because a hex escape takes in as many hex
    // digits as follow, and b is one.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              U"\uFFFD"
              "b");
    // E9 announces two more bytes and one comes, so each of the two bytes present becomes a
    // replacement of its own.
    EXPECT_EQ(DecodeUtf8("\xE9\x87"), U"\uFFFD\uFFFD");  // cut short
    // C3 wants a continuation byte and A is not one. Just the C3 is replaced; the A must not be
    // swallowed with it.
    EXPECT_EQ(DecodeUtf8("\xC3"
                         "A"),
              U"\uFFFD"
              "A");
}

TEST(FontAtlasMissing, MissingFontsAreReportedAndDrawNothing) {
    Log::SetEcho(false);
    // Empties the log first, so that the warning found below can only come from this font.
    Log::Clear();
    FontAtlas font({"/nonexistent/font.ttf"});
    EXPECT_FALSE(font.HasFont());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "/nonexistent/font.ttf"));
    test_log::ExpectError("no font could be loaded");
    UiGeometry g;
    g.AddText({}, 100, 100, "hello", {}, font);
    EXPECT_TRUE(g.vertices.empty());
    Log::SetEcho(true);
}

TEST_F(TextTest, BreaksAtSpacesAndBetweenChineseCharacters) {
    // Measured with the same arguments that Lines passes, so that widths built from it fit.
    float word = BreakLines(U"hello", 1000, 1, true, *font)[0].width;
    // One and a half words of room: the first word fits, both do not. The space at the break
    // belongs to neither line.
    EXPECT_EQ(Lines("hello world", word * 1.5f), (std::vector<std::u32string>{U"hello", U"world"}));
    // There is room for both words here, so the newline alone makes the break.
    EXPECT_EQ(Lines("hello\nworld", 1000), (std::vector<std::u32string>{U"hello", U"world"}));
    // A word longer than the line stays whole.
    EXPECT_EQ(Lines("helloworld", word), (std::vector<std::u32string>{U"helloworld"}));
    float han = font->Get(U'\u91D1').advance;
    // Room for two and a half characters puts two on each line, so six make three lines, with no
    // spaces to break at.
    auto chinese = Lines("\u91D1\u5E01\u94BB\u77F3\u5DE5\u5177", han * 2.5f);
    EXPECT_EQ(chinese.size(), 3u);
    EXPECT_EQ(chinese[0], U"\u91D1\u5E01");
}

TEST_F(TextTest, GlyphsAreAlignedInTheirBoxAndUseBothFonts) {
    TextStyle style;
    style.fontSize = 20;
    style.alignX = 1;
    style.alignY = 0.5f;
    UiGeometry g;
    g.AddText({{100, 50}}, 300, 80, "Coins \u91D1\u5E01", style, *font);
    // Five letters and two Chinese characters make seven glyphs, each a quad of two triangles with
    // six vertices.
    ASSERT_EQ(g.vertices.size(), 7u * 6);  // the space draws nothing
    // The starting values are safely passed by the first vertex, because the box lies at positive
    // coordinates, far below 1e9.
    float right = 0, top = 1e9f, bottom = 0;
    for (const UiVertex& v : g.vertices) {
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
        EXPECT_EQ(v.mode, static_cast<float>(UiFill::Glyph));
    }
    // The box starts at x = 100 and is 300 wide, so its right edge is at 400; its middle height is
    // 50 + 80 / 2 = 90.
    EXPECT_NEAR(right, 400, 8);              // right-aligned (within the glyph padding)
    EXPECT_NEAR((top + bottom) / 2, 90, 8);  // vertically centred in 50..130
    const Glyph& han = font->Get(U'\u91D1');
    EXPECT_TRUE(han.visible);
    EXPECT_NE(han.u0, font->Get(U'?').u0);  // a real glyph, not the '?' stand-in
}
