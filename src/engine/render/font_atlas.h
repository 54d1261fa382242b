// Glyphs of the system fonts as signed-distance images in one atlas, rasterised on first use so
// that Chinese texts cost only the characters they show. The font files themselves are read at
// the first text, not when the renderer starts: the window's first picture shows none. The first
// font that has a character draws it; a character no font has is drawn as '?'. Backend-neutral: the
// GPU copy is the renderer's business.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    // Quad around the pen position on the baseline, in pixels at BasePixels(), y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
    bool visible = false;  // spaces have an advance and nothing to draw
};

class FontAtlas {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr float kBasePixels = 40;
    // How far the distance image reaches beyond a glyph's outline, in atlas pixels.
    static constexpr int kPadding = 5;

    // Uses the fonts that exist, in order of preference, logging a clear line for each one
    // missing when they are first needed; with none, texts are not drawn.
    explicit FontAtlas(std::vector<std::string> fontPaths);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool HasFont() const { return !Loaded().fonts.empty(); }
    const Glyph& Get(char32_t codepoint);
    float Ascent() const { return Loaded().ascent; }
    float LineHeight() const { return Loaded().lineHeight; }

    // One byte per texel, kAtlasSize square.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The band of rows changed since the last call; false when nothing changed.
    bool TakeDirtyRows(int& firstRow, int& endRow);

    // The fonts chosen for the UI (see engine/ui/ui_fonts.h).
    static std::vector<std::string> SystemFontPaths();

private:
    struct Font;
    struct Fonts {
        std::vector<std::unique_ptr<Font>> fonts;
        float ascent = kBasePixels * 0.8f;
        float lineHeight = kBasePixels * 1.2f;
    };
    const Fonts& Loaded() const;
    Glyph Rasterise(char32_t codepoint);
    bool Place(int w, int h, int& x, int& y);

    std::vector<std::string> fontPaths_;
    mutable std::unique_ptr<Fonts> fonts_;  // read on first use
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
    bool full_ = false;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD instead of stopping the text.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
