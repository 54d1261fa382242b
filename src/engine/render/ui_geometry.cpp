// Quads, fans and laid-out text for canvases.
#include "engine/render/ui_geometry.h"

#include "engine/render/font_atlas.h"

namespace engine {
namespace {

// The fill travels in each vertex as a float, so quads of different fills can share one vertex
// list.
UiVertex Vertex(Vector2 p, float u, float v, Color c, UiFill fill) {
    return {p.x, p.y, 0, u, v, c.r, c.g, c.b, c.a, static_cast<float>(fill)};
}

// Chinese, Japanese and Korean characters may be broken between, spaces or not.
bool IsWide(char32_t c) {
    return c >= 0x2E80 && c <= 0xFFEF;
}

float Advance(char32_t c, float scale, FontAtlas& font) {
    return font.Get(c).advance * scale;
}

float Width(const std::u32string& text, float scale, FontAtlas& font) {
    float w = 0;
    for (char32_t c : text)
        w += Advance(c, scale, font);
    return w;
}

// The width is measured again after trimming, because the caller's running width still includes
// the trailing spaces.
TextLine Line(std::u32string text, float scale, FontAtlas& font) {
    while (!text.empty() && text.back() == U' ')
        text.pop_back();  // not counted for alignment
    float w = Width(text, scale, font);
    return {std::move(text), w};
}

}  // namespace

// Corners come in the order top left, top right, bottom right, bottom left; the two triangles
// share the diagonal from top left to bottom right.
void UiGeometry::AddQuad(const Vector2 (&p)[4], const UvRect& uv, Color c, UiFill fill) {
    UiVertex tl = Vertex(p[0], uv.u0, uv.v0, c, fill), tr = Vertex(p[1], uv.u1, uv.v0, c, fill);
    UiVertex br = Vertex(p[2], uv.u1, uv.v1, c, fill), bl = Vertex(p[3], uv.u0, uv.v1, c, fill);
    vertices.insert(vertices.end(), {tl, tr, br, tl, br, bl});
}

void UiGeometry::AddRect(const UiFrame& f, float x, float y, float w, float h, const UvRect& uv,
                         Color color, UiFill fill) {
    if (w <= 0 || h <= 0) return;
    Vector2 corners[4] = {f.Map({x, y}), f.Map({x + w, y}), f.Map({x + w, y + h}),
                          f.Map({x, y + h})};
    AddQuad(corners, uv, color, fill);
}

void UiGeometry::AddFan(const UiFrame& f, Vector2 center, Vector2 centerUv,
                        const std::vector<Vector2>& rim, const std::vector<Vector2>& rimUv,
                        Color color, UiFill fill) {
    // The rim is not closed here: n points give n - 1 triangles, so a full outline must repeat its
    // first point at the end. rimUv needs an entry for each rim point.
    UiVertex c = Vertex(f.Map(center), centerUv.x, centerUv.y, color, fill);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        vertices.push_back(c);
        vertices.push_back(Vertex(f.Map(rim[i]), rimUv[i].x, rimUv[i].y, color, fill));
        vertices.push_back(Vertex(f.Map(rim[i + 1]), rimUv[i + 1].x, rimUv[i + 1].y, color, fill));
    }
}

// Breaks greedily, at the last possible place before the overflow. There is at least one line in
// the result, even for empty text, and a newline at the end adds an empty one.
std::vector<TextLine> BreakLines(const std::u32string& text, float width, float scale, bool wrap,
                                 FontAtlas& font) {
    std::vector<TextLine> lines;
    std::u32string line;
    float lineWidth = 0;
    std::size_t breakAt = 0;  // the line may end before this index; 0: nowhere yet
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.push_back(Line(std::move(line), scale, font));
            line.clear(), lineWidth = 0, breakAt = 0;
            continue;
        }
        float a = Advance(c, scale, font);
        // A space never starts a new line; it may hang over the edge and is trimmed later. An
        // empty line takes any character, however wide, so the loop always moves on.
        if (wrap && c != U' ' && !line.empty() && lineWidth + a > width) {
            // With advances of 10 and a width of 50, "ab cdef" overflows at 'e': breakAt is 2,
            // "ab" is emitted and "cd" carries over. A word with no break place runs past the
            // width, unless a wide character follows it.
            std::size_t cut = breakAt > 0 ? breakAt : (IsWide(c) ? line.size() : 0);
            if (cut > 0) {
                std::u32string rest = line.substr(cut);
                std::size_t keep = rest.find_first_not_of(U' ');
                rest.erase(0, keep == std::u32string::npos ? rest.size() : keep);
                line.resize(cut);
                lines.push_back(Line(std::move(line), scale, font));
                line = std::move(rest);
                lineWidth = Width(line, scale, font);
                // The cut was at the last break place, so the carried rest contains none.
                breakAt = 0;
            }
        }
        // A space is recorded before it is pushed, so it goes to the rest and is dropped there; a
        // wide character is recorded after, so it stays on its line.
        if (c == U' ') breakAt = line.size();
        line.push_back(c);
        lineWidth += a;
        if (IsWide(c)) breakAt = line.size();
    }
    lines.push_back(Line(std::move(line), scale, font));
    return lines;
}

void UiGeometry::AddText(const UiFrame& f, float width, float height, const std::string& text,
                         const TextStyle& style, FontAtlas& font) {
    if (!font.HasFont() || text.empty() || style.fontSize <= 0) return;
    float scale = style.fontSize / FontAtlas::kBasePixels;
    std::vector<TextLine> lines = BreakLines(DecodeUtf8(text), width, scale, style.wrap, font);
    float lineHeight = font.LineHeight() * scale * style.lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // alignY shares out the spare height: a block of 40 in 100 starts at 0, 30 or 60 for 0, 0.5 or
    // 1. Adding the ascent moves from the line's top to its baseline.
    float y = (height - blockHeight) * style.alignY + font.Ascent() * scale;
    for (const TextLine& line : lines) {
        float x = (width - line.width) * style.alignX;
        for (char32_t c : line.text) {
            const Glyph& g = font.Get(c);
            if (g.visible) {
                AddRect(f, x + g.x0 * scale, y + g.y0 * scale, (g.x1 - g.x0) * scale,
                        (g.y1 - g.y0) * scale, {g.u0, g.v0, g.u1, g.v1}, style.color,
                        UiFill::Glyph);
            }
            // The pen advances for invisible glyphs too, matching the widths the lines were broken
            // and aligned by.
            x += g.advance * scale;
        }
        y += lineHeight;
    }
}

}  // namespace engine
