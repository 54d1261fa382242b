// The 2D geometry of canvases before it reaches the GPU: coloured, sprite and text quads in
// drawing order. Positions are screen pixels (y down) for screen canvases and canvas units for
// world-space ones. Backend-neutral, so layouts are tested headless.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class FontAtlas;

enum class UiFill : int { Solid = 0, Sprite = 1, Glyph = 2 };

struct UiVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mode;  // a UiFill
};

// Maps an element's own coordinates (0..width, 0..height from its top-left corner, y down)
// into the canvas: origin + xAxis * x + yAxis * y.
struct UiFrame {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 Map(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct TextStyle {
    float fontSize = 24;
    Color color = Color::Black();
    float alignX = 0;  // 0 left, 0.5 centre, 1 right
    float alignY = 0;  // 0 top, 0.5 middle, 1 bottom
    bool wrap = true;
    float lineSpacing = 1;
};

class UiGeometry {
public:
    std::vector<UiVertex> vertices;  // six per quad

    void Clear() { vertices.clear(); }
    // A quad from its corners in the canvas, clockwise from the top-left one.
    void AddQuad(const Vector2 (&corners)[4], const UvRect& uv, Color color, UiFill fill);
    // A rectangle of the element (x, y, width, height in its own coordinates).
    void AddRect(const UiFrame& frame, float x, float y, float w, float h, const UvRect& uv,
                 Color color, UiFill fill);
    // A triangle fan from (cx, cy) over consecutive rim points, with matching uvs.
    void AddFan(const UiFrame& frame, Vector2 center, Vector2 centerUv,
                const std::vector<Vector2>& rim, const std::vector<Vector2>& rimUv, Color color,
                UiFill fill);
    // Lays out UTF-8 text in the box (its own width and height) and adds its glyphs.
    void AddText(const UiFrame& frame, float width, float height, const std::string& text,
                 const TextStyle& style, FontAtlas& font);
};

struct TextLine {
    std::u32string text;
    float width;  // at the style's size
};
// Breaks text at newlines and, when wrapping, at spaces or between Chinese characters so that
// every line fits `width` (a single word longer than the width keeps a line of its own).
std::vector<TextLine> BreakLines(const std::u32string& text, float width, float scale, bool wrap,
                                 FontAtlas& font);

}  // namespace engine
