// Canvas walking: each active element's images and texts, in the order the UI layout visits
// them, become quads and fans on the canvas surface; world-space surfaces are then stood up
// as billboards.
#include "engine/render/canvas_geometry.h"

#include <algorithm>
#include <initializer_list>

#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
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

// The group's alpha multiplies the colour's own instead of replacing it, so a half-transparent
// colour in a group at 0.5 is drawn at 0.25.
Color Faded(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// Nine quads: corners keep the sprite's border, edges and middle stretch.
void AddSliced(UiGeometry& out, const UiFrame& f, Vector2 size, const SpriteRegion& s, Color c) {
    // On an element smaller than two borders the corners shrink until they meet instead of
    // overlapping: a border of 16 on a 20 by 100 element gives b = 10, xs = 0, 10, 10, 20 and a
    // middle column of no width. The texture offsets below still span the full border, so the
    // corner art is squeezed, not cropped.
    float b = std::min({s.border, size.x / 2, size.y / 2});
    // The border is turned from sprite pixels into atlas coordinates: a sprite 64 wide spanning u
    // 0.25 to 0.5 with a border of 16 gives 0.25 * 16 / 64 = 0.0625.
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

// Null stands both for an empty name and for one the atlas lacks; AddImage then fills with plain
// colour, so an unknown name does not hide the image.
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
    // A button's own graphic shows whether it can be pressed.
    if (const auto* button = n.object->GetComponent<Button>()) c = c * button->Tint();
    if (c.a <= 0) return;
    UiFrame f = FrameOf(n);
    Vector2 size = n.rect.size;
    const SpriteRegion* sprite = FindSprite(image.sprite(), atlas);
    // Without a sprite the shape still needs texture coordinates, so it takes the atlas's white
    // region and the colour alone shows.
    UvRect uv = sprite ? sprite->uv : atlas.White();
    UiFill fill = sprite ? UiFill::Sprite : UiFill::Solid;
    // Only the Simple type is sliced. A bordered sprite of another type takes the polygon path
    // below, which stretches the border with the rest.
    if (image.type() == ImageType::Simple && sprite && sprite->border > 0) {
        AddSliced(out, f, size, *sprite, c);
        return;
    }
    std::vector<Vector2> polygon = image.VisiblePolygon();  // unit square, y up
    if (polygon.size() < 3) return;
    // The polygon has y up while the surface has y down, hence the flip: on a 200 by 50 element
    // the point (0.25, 1) lands at (50, 0), on the top edge. The texture mapping below flips the
    // same way, so the top edge gets v0.
    auto own = [&](Vector2 p) { return Vector2{p.x * size.x, (1 - p.y) * size.y}; };
    auto tex = [&](Vector2 p) {
        return Vector2{uv.u0 + p.x * (uv.u1 - uv.u0), uv.v0 + (1 - p.y) * (uv.v1 - uv.v0)};
    };
    // The first polygon point becomes the hub of the fan and the others its rim; the two lists run
    // in parallel, one texture point for each rim point.
    std::vector<Vector2> rim, rimUv;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        rim.push_back(own(polygon[i]));
        rimUv.push_back(tex(polygon[i]));
    }
    out.AddFan(f, own(polygon[0]), tex(polygon[0]), rim, rimUv, c, fill);
}

// The outline is the text drawn in the outline colour at eight offsets around its place, under
// the text itself.
void AddText(UiGeometry& out, const UiNode& n, const Text& text, FontAtlas& font) {
    TextStyle style;
    style.fontSize = static_cast<float>(text.fontSize());
    style.color = Faded(text.color(), n.group.alpha);
    // Text whose own colour is fully transparent loses its outline too, whatever the outline's
    // alpha.
    if (style.color.a <= 0) return;
    auto anchor = static_cast<int>(text.alignment());
    // The alignment's number is read as a cell of a 3 by 3 grid, counted row by row: 5 gives
    // column 2 and row 1, so alignX = 1 and alignY = 0.5. Reordering the enum would move texts.
    const int column = anchor % 3, row = anchor / 3;
    style.alignX = static_cast<float>(column) * 0.5f;
    style.alignY = static_cast<float>(row) * 0.5f;
    const UiFrame frame = FrameOf(n);
    if (const float w = text.outlineWidth(); w > 0) {
        TextStyle rim = style;
        rim.color = Faded(text.outlineColor(), n.group.alpha);
        // About 1/sqrt(2), so the diagonal copies lie as far out as the straight ones: a width of
        // 2 shifts them by 1.414 on each axis.
        constexpr float kDiagonal = 0.7071f;
        const Vector2 offsets[] = {{w, 0},
                                   {-w, 0},
                                   {0, w},
                                   {0, -w},
                                   {w * kDiagonal, w * kDiagonal},
                                   {-w * kDiagonal, w * kDiagonal},
                                   {w * kDiagonal, -w * kDiagonal},
                                   {-w * kDiagonal, -w * kDiagonal}};
        for (Vector2 o : offsets) {
            UiFrame shifted = frame;
            // The shift follows the element's own axes, so the outline turns and scales with the
            // element.
            shifted.origin = frame.origin + frame.xAxis * o.x + frame.yAxis * o.y;
            out.AddText(shifted, n.rect.size.x, n.rect.size.y, text.text(), rim, font);
        }
    }
    out.AddText(frame, n.rect.size.x, n.rect.size.y, text.text(), style, font);
}

// Calls back for each visited element, then for each of its enabled images and texts, in
// drawing order; elements faded out entirely show none.
template <typename OnNode, typename OnImage, typename OnText>
void VisitGraphics(const Canvas& canvas, Vector2 screen, OnNode onNode, OnImage onImage,
                   OnText onText) {
    WalkCanvas(canvas, screen, [&](const UiNode& n) {
        // This comes before the alpha test so that KeyOf also records elements that are faded out.
        onNode(n);
        if (n.group.alpha <= 0) return;
        for (const auto& c : n.object->Components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                onImage(n, *image);
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                onText(n, *text);
            }
        }
    });
}

// Vertices are appended and `out` is not cleared, which lets several canvases share one geometry;
// a caller that wants a fresh start must pass an empty one.
void AddCanvas(const Canvas& canvas, Vector2 screen, UiResources& r, UiGeometry& out) {
    VisitGraphics(
        canvas, screen, [](const UiNode&) {},
        [&](const UiNode& n, const Image& image) { AddImage(out, n, image, r.sprites); },
        [&](const UiNode& n, const Text& text) { AddText(out, n, text, r.font); });
}

void Append(std::vector<float>& numbers, std::initializer_list<float> values) {
    numbers.insert(numbers.end(), values);
}

// Images are cheap to build, so their quads stand in the key for their many settings; texts
// are keyed by what their layout reads.
CanvasKey KeyOf(const Canvas& canvas, Vector2 screen, const SpriteAtlas& atlas) {
    CanvasKey key;
    Vector2 surface = canvas.SurfaceSize(screen), size = canvas.worldSize();
    Vector3 center = canvas.transform().Position();
    // The centre and world size are here because StandUp reads them: without them a canvas that
    // only moved would keep its key and stay drawn at its old place. The camera's rotation is left
    // out, since Update compares it separately and a turn needs no new layout.
    Append(key.numbers, {surface.x, surface.y, size.x, size.y, center.x, center.y, center.z});
    UiGeometry images;
    VisitGraphics(
        canvas, screen,
        [&](const UiNode& n) {
            const Frame2& f = n.frame;
            Append(key.numbers, {f.origin.x, f.origin.y, f.xAxis.x, f.xAxis.y, f.yAxis.x, f.yAxis.y,
                                 n.rect.size.x, n.rect.size.y, n.group.alpha});
        },
        [&](const UiNode& n, const Image& image) {
            // Running the real image builder means that a tint, a fill or a sprite region that
            // alters the quads alters the key, with no list of settings to maintain here. Text has
            // no such cover: a new setting that AddText reads must be added to the key by hand.
            AddImage(images, n, image, atlas);
            // Where the image's quads end, so that its order among the texts counts too.
            key.numbers.push_back(static_cast<float>(images.vertices.size()));
        },
        [&](const UiNode&, const Text& text) {
            Color c = text.color();
            Color rim = text.outlineColor();
            Append(key.numbers, {static_cast<float>(text.fontSize()), c.r, c.g, c.b, c.a,
                                 static_cast<float>(text.alignment()), text.outlineWidth(), rim.r,
                                 rim.g, rim.b, rim.a});
            key.texts += text.text();
            // The separator keeps neighbouring texts apart: "ab" then "c" would otherwise match
            // "a" then "bc".
            key.texts += '\0';
        });
    // The vertex's z is not part of the key, as StandUp overwrites it.
    for (const UiVertex& v : images.vertices)
        Append(key.numbers, {v.x, v.y, v.u, v.v, v.r, v.g, v.b, v.a, v.mode});
    return key;
}

// The comparison is exact, so the slightest turn stands the surfaces up again. A quaternion and
// its negation count as different though they are the same rotation, which costs only a needless
// rebuild.
bool SameTurn(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void BuildScreenCanvases(World& world, int width, int height, UiResources& r, UiGeometry& out) {
    Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    for (const Canvas* canvas : world.Service<UiSystem>().Canvases(RenderMode::ScreenSpace)) {
        AddCanvas(*canvas, screen, r, out);
    }
}

// Returns whether the stood-up geometry was made anew; on false the geometry of the last call
// still holds.
bool WorldCanvasCache::Update(World& world, Quaternion cameraRotation, UiResources& r) {
    const RenderScene& rs = world.Service<RenderScene>();
    Vector2 screen{static_cast<float>(rs.ScreenWidth()), static_cast<float>(rs.ScreenHeight())};
    bool changed = Refresh(world.Service<UiSystem>().Canvases(RenderMode::WorldSpace), screen, r);
    // `built_` forces the first pass through even when there are no canvases or the camera's
    // rotation equals the initial `rotation_`.
    if (built_ && !changed && SameTurn(cameraRotation, rotation_)) return false;
    built_ = true;
    // Must be set before StandUp, which takes the camera's axes from it.
    rotation_ = cameraRotation;
    StandUp(screen);
    return true;
}

// Lays out again the canvases whose key changed; true when any did or the set changed.
bool WorldCanvasCache::Refresh(const std::vector<Canvas*>& canvases, Vector2 screen,
                               UiResources& r) {
    // The order counts as well as the members. A removed canvas causes no new layout, yet its
    // vertices must leave the combined geometry, and this comparison is what reports it.
    bool changed = canvases != order_;
    // Entries still in use are moved here and the rest vanish when the map replaces `entries_`, so
    // the old pointers serve only as lookup keys and are not followed.
    std::unordered_map<const Canvas*, Entry> kept;
    rebuilt_ = 0;
    for (const Canvas* canvas : canvases) {
        CanvasKey key = KeyOf(*canvas, screen, r.sprites);
        auto old = entries_.find(canvas);
        if (old != entries_.end() && old->second.key == key) {
            kept.emplace(canvas, std::move(old->second));
            continue;
        }
        // A fresh entry, not the old one: AddCanvas appends, so reusing the old vertices would
        // draw the canvas twice.
        Entry& e = kept[canvas];
        e.key = std::move(key);
        AddCanvas(*canvas, screen, r, e.vertices);
        ++rebuilt_;
        changed = true;
    }
    entries_ = std::move(kept);
    order_ = canvases;
    return changed;
}

// Surface pixels (y down from the top-left) onto camera-facing rectangles.
void WorldCanvasCache::StandUp(Vector2 screen) {
    // The canvas's own rotation plays no part; the surfaces all lie parallel to the camera's view
    // plane.
    Vector3 right = rotation_ * Vector3::Right(), up = rotation_ * Vector3::Up();
    geometry_.Clear();
    for (const Canvas* canvas : order_) {
        Vector2 surface = canvas->SurfaceSize(screen), size = canvas->worldSize();
        Vector3 center = canvas->transform().Position();
        // `v` is a copy on purpose: the cached vertices stay in surface pixels, ready to be stood
        // up again at the next camera turn.
        for (UiVertex v : entries_.at(canvas).vertices.vertices) {
            // Pixels become an offset from the centre: on a surface 200 wide and 4 world units
            // across, x = 50 gives (0.25 - 0.5) * 4 = -1. The lower bound keeps an empty surface
            // from dividing by zero.
            float sx = (v.x / std::max(surface.x, 1e-3f) - 0.5f) * size.x;
            float sy = (0.5f - v.y / std::max(surface.y, 1e-3f)) * size.y;
            Vector3 p = center + right * sx + up * sy;
            v.x = p.x, v.y = p.y, v.z = p.z;
            geometry_.vertices.push_back(v);
        }
    }
}

}  // namespace engine
