// Canvas walking: each active element's images and texts, in the order the UI layout visits
// them, become quads and fans on the canvas surface; world-space surfaces are then stood up
// as billboards.
#include "engine/render/canvas_geometry.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

UiFrame FrameOf(const UiNode& n) {
    return {n.frame.origin, n.frame.xAxis, n.frame.yAxis};
}

Color Faded(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// Nine quads: corners keep the sprite's border, edges and middle stretch.
void AddSliced(UiGeometry& out, const UiFrame& f, Vector2 size, const SpriteRegion& s, Color c) {
    float b = std::min({s.border, size.x / 2, size.y / 2});
    float bu = (s.uv.u1 - s.uv.u0) * s.border / static_cast<float>(s.width);
    float bv = (s.uv.v1 - s.uv.v0) * s.border / static_cast<float>(s.height);
    const float xs[] = {0, b, size.x - b, size.x}, ys[] = {0, b, size.y - b, size.y};
    const float us[] = {s.uv.u0, s.uv.u0 + bu, s.uv.u1 - bu, s.uv.u1};
    const float vs[] = {s.uv.v0, s.uv.v0 + bv, s.uv.v1 - bv, s.uv.v1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out.AddRect(f, xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row],
                        {us[col], vs[row], us[col + 1], vs[row + 1]}, c, UiFill::Sprite);
        }
    }
}

const SpriteRegion* FindSprite(const std::string& name, const SpriteAtlas& atlas) {
    if (name.empty()) return nullptr;
    const SpriteRegion* s = atlas.Find(name);
    if (!s) {
        static std::string lastMissing;  // one line per missing name, not one per frame
        if (lastMissing != name) Log::Warning("no sprite named \"" + name + "\": drawn plain");
        lastMissing = name;
    }
    return s;
}

void AddImage(UiGeometry& out, const UiNode& n, const Image& image, const SpriteAtlas& atlas) {
    Color c = Faded(image.color(), n.group.alpha);
    if (c.a <= 0) return;
    UiFrame f = FrameOf(n);
    Vector2 size = n.rect.size;
    const SpriteRegion* sprite = FindSprite(image.sprite(), atlas);
    UvRect uv = sprite ? sprite->uv : atlas.White();
    UiFill fill = sprite ? UiFill::Sprite : UiFill::Solid;
    if (image.type() == ImageType::Simple && sprite && sprite->border > 0) {
        AddSliced(out, f, size, *sprite, c);
        return;
    }
    std::vector<Vector2> polygon = image.VisiblePolygon();  // unit square, y up
    if (polygon.size() < 3) return;
    auto own = [&](Vector2 p) { return Vector2{p.x * size.x, (1 - p.y) * size.y}; };
    auto tex = [&](Vector2 p) {
        return Vector2{uv.u0 + p.x * (uv.u1 - uv.u0), uv.v0 + (1 - p.y) * (uv.v1 - uv.v0)};
    };
    std::vector<Vector2> rim, rimUv;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        rim.push_back(own(polygon[i]));
        rimUv.push_back(tex(polygon[i]));
    }
    out.AddFan(f, own(polygon[0]), tex(polygon[0]), rim, rimUv, c, fill);
}

void AddText(UiGeometry& out, const UiNode& n, const Text& text, FontAtlas& font) {
    TextStyle style;
    style.fontSize = static_cast<float>(text.fontSize());
    style.color = Faded(text.color(), n.group.alpha);
    if (style.color.a <= 0) return;
    auto anchor = static_cast<int>(text.alignment());
    style.alignX = static_cast<float>(anchor % 3) * 0.5f;
    style.alignY = static_cast<float>(anchor / 3) * 0.5f;
    out.AddText(FrameOf(n), n.rect.size.x, n.rect.size.y, text.text(), style, font);
}

void AddCanvas(const Canvas& canvas, Vector2 screen, UiResources& r, UiGeometry& out) {
    WalkCanvas(canvas, screen, [&](const UiNode& n) {
        if (n.group.alpha <= 0) return;
        for (const auto& c : n.object->Components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                AddImage(out, n, *image, r.sprites);
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                AddText(out, n, *text, r.font);
            }
        }
    });
}

}  // namespace

void BuildScreenCanvases(World& world, int width, int height, UiResources& r, UiGeometry& out) {
    Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    for (const Canvas* canvas : world.Service<UiSystem>().Canvases(RenderMode::ScreenSpace)) {
        AddCanvas(*canvas, screen, r, out);
    }
}

void BuildWorldCanvases(World& world, Quaternion cameraRotation, UiResources& r, UiGeometry& out) {
    Vector3 right = cameraRotation * Vector3::Right(), up = cameraRotation * Vector3::Up();
    const RenderScene& rs = world.Service<RenderScene>();
    Vector2 screen{static_cast<float>(rs.ScreenWidth()), static_cast<float>(rs.ScreenHeight())};
    for (const Canvas* canvas : world.Service<UiSystem>().Canvases(RenderMode::WorldSpace)) {
        std::size_t first = out.vertices.size();
        AddCanvas(*canvas, screen, r, out);
        Vector2 surface = canvas->SurfaceSize(screen), size = canvas->worldSize();
        Vector3 center = canvas->transform().Position();
        // Surface pixels (y down from the top-left) onto a camera-facing rectangle.
        for (std::size_t i = first; i < out.vertices.size(); ++i) {
            UiVertex& v = out.vertices[i];
            float sx = (v.x / std::max(surface.x, 1e-3f) - 0.5f) * size.x;
            float sy = (0.5f - v.y / std::max(surface.y, 1e-3f)) * size.y;
            Vector3 p = center + right * sx + up * sy;
            v.x = p.x, v.y = p.y, v.z = p.z;
        }
    }
}

}  // namespace engine
