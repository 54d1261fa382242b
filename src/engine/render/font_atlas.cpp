// The glyph atlas: font loading through stb_truetype, distance-field rasterising and shelf
// packing.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/render/font_atlas.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/log/log.h"
#include "engine/ui/ui_fonts.h"

namespace engine {

// Turns characters into distance-field glyphs packed in one square atlas, and UTF-8 text into the
// code points that look them up. Get serves a glyph from its cache or has it rasterised, which
// loads the fonts on first need, takes the first one that has the character and copies its field
// into a spot on the current shelf. Each copy widens a range of changed rows, which TakeDirtyRows
// hands over and resets. The stb font info points into the file's bytes, so both are kept together
// for as long as the font is used.
struct FontAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0;
};

namespace {

// In one read: the Chinese font is megabytes, and a byte-wise copy of it held up the window's
// first picture by tens of milliseconds.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // An empty file gives 0 and a failed tellg gives -1; both end as empty data, which the loader
    // treats as a missing font.
    if (size <= 0) return {};
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        return {};
    return data;
}

}  // namespace

std::vector<std::string> FontAtlas::SystemFontPaths() {
    return UiFonts::Paths();
}

FontAtlas::FontAtlas(std::vector<std::string> fontPaths)
    : fontPaths_(std::move(fontPaths)),
      pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {}

const FontAtlas::Fonts& FontAtlas::Loaded() const {
    if (fonts_) return *fonts_;
    // Set before any file is read, so a failed load is not tried again on later calls.
    fonts_ = std::make_unique<Fonts>();
    for (const std::string& path : fontPaths_) {
        auto font = std::make_unique<Font>();
        font->data = ReadFile(path);
        int offset = font->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font->info, font->data.data(), offset)) {
            Log::Warning("font missing or unreadable: " + path +
                         " (install fonts-dejavu-core and fonts-wqy-microhei); its texts are "
                         "drawn with the other fonts or not at all");
            continue;
        }
        font->scale = stbtt_ScaleForPixelHeight(&font->info, kBasePixels);
        // The first font that loads sets the line metrics for all text, even where a glyph comes
        // from a later one. Descent is negative below the baseline: ascent 1900, descent -500 and
        // gap 0 give 2400 font units before scaling.
        if (fonts_->fonts.empty()) {
            int ascent, descent, gap;
            stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &gap);
            fonts_->ascent = static_cast<float>(ascent) * font->scale;
            fonts_->lineHeight = static_cast<float>(ascent - descent + gap) * font->scale;
        }
        fonts_->fonts.push_back(std::move(font));
    }
    if (fonts_->fonts.empty()) Log::Error("no font could be loaded: texts will not be drawn");
    return *fonts_;
}

FontAtlas::~FontAtlas() = default;

const Glyph& FontAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // Rasterise finishes before the insertion, so its own nested Get for the question mark may add
    // to the map first. Failures are cached too.
    return glyphs_.emplace(codepoint, Rasterise(codepoint)).first->second;
}

Glyph FontAtlas::Rasterise(char32_t codepoint) {
    Glyph g;
    auto cp = static_cast<int>(codepoint);
    const auto& fonts = Loaded().fonts;
    Font* font = nullptr;
    for (auto& f : fonts) {
        if (stbtt_FindGlyphIndex(&f->info, cp)) {
            font = f.get();
            break;
        }
    }
    if (!font) {
        // Without this test a question mark missing from every font would recurse for ever. Other
        // missing characters get a copy of its glyph, sharing its place in the atlas.
        if (codepoint == U'?' || fonts.empty()) return g;
        return Get(U'?');
    }
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font->info, cp, &advance, &bearing);
    // Set before the field is made, so a character without a picture, such as a space, or one that
    // found no room still moves the pen.
    g.advance = static_cast<float>(advance) * font->scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline lies at value 128 and the field falls by 128 / kPadding per pixel, reaching 0
    // just at the padding's edge.
    unsigned char* sdf = stbtt_GetCodepointSDF(&font->info, font->scale, cp, kPadding, 128,
                                               128.0f / kPadding, &w, &h, &xoff, &yoff);
    int x, y;
    if (sdf && Place(w, h, x, y)) {
        for (int row = 0; row < h; ++row) {
            std::copy_n(sdf + row * w, w, pixels_.begin() + (y + row) * kAtlasSize + x);
        }
        // An empty range must start at y, since its begin of 0 would otherwise drag in every row
        // above. Rows 0 to 20 joined by a glyph at 30 of height 10 become 0 to 40, the gap
        // included.
        dirtyBegin_ = dirtyEnd_ > dirtyBegin_ ? std::min(dirtyBegin_, y) : y;
        dirtyEnd_ = std::max(dirtyEnd_, y + h);
        float inv = 1.0f / kAtlasSize;
        g = {static_cast<float>(xoff),
             static_cast<float>(yoff),
             static_cast<float>(xoff + w),
             static_cast<float>(yoff + h),
             static_cast<float>(x) * inv,
             static_cast<float>(y) * inv,
             static_cast<float>(x + w) * inv,
             static_cast<float>(y + h) * inv,
             g.advance,
             true};
    }
    stbtt_FreeSDF(sdf, nullptr);
    return g;
}

bool FontAtlas::Place(int w, int h, int& x, int& y) {
    // Shelves fill left to right, each as tall as its tallest glyph; the extra pixel keeps
    // neighbours from touching.
    if (shelfX_ + w > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize || w > kAtlasSize) {
        if (!full_) Log::Warning("font atlas is full: further new characters are not drawn");
        full_ = true;
        return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

bool FontAtlas::TakeDirtyRows(int& firstRow, int& endRow) {
    if (dirtyEnd_ <= dirtyBegin_) return false;
    firstRow = dirtyBegin_;
    endRow = dirtyEnd_;
    dirtyBegin_ = dirtyEnd_ = 0;
    return true;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A lead byte whose sequence would run past the end: one announcing 1 more byte at index 0
        // of a 1-byte text gives 0 + 1 >= 1.
        bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. E4 BD A0 has extra 2, so the mask is 0x0F and cp
        // goes 4, 0x13D, 0x4F60.
        char32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so E4 41 42 gives the replacement
        // character, then A and B.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace engine
