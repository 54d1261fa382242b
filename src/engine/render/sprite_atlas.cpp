// Sprite drawing: each sprite is a few layers of anti-aliased shapes (discs, rounded boxes,
// polygons, strokes) painted into its 64 x 64 cell of the atlas.
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

// Paints into one cell; coordinates are 0..1 across the cell, y down.
struct SpriteAtlas::Canvas {
    std::uint8_t* origin;  // top-left texel of the cell
    int stride;            // bytes per atlas row

    // Fills where `distance` (in cell units, negative inside) is below zero, with a soft edge.
    void Paint(const std::function<float(float, float)>& distance, Color color) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                float u = (static_cast<float>(x) + 0.5f) / kCell;
                float v = (static_cast<float>(y) + 0.5f) / kCell;
                float cover = std::clamp(0.5f - distance(u, v) * kCell, 0.0f, 1.0f) * color.a;
                if (cover > 0) Blend(origin + y * stride + x * 4, color, cover);
            }
        }
    }

    static void Blend(std::uint8_t* px, Color c, float cover) {
        float dstA = px[3] / 255.0f;
        float outA = cover + dstA * (1 - cover);
        const float src[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            float dst = px[i] / 255.0f;
            float out = (src[i] * cover + dst * dstA * (1 - cover)) / std::max(outA, 1e-6f);
            px[i] = static_cast<std::uint8_t>(std::lround(out * 255));
        }
        px[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
    }
};

namespace {

using Canvas = SpriteAtlas::Canvas;

float Disc(float u, float v, float cx, float cy, float r) {
    return std::hypot(u - cx, v - cy) - r;
}

float RoundedBox(float u, float v, float cx, float cy, float hw, float hh, float r) {
    float qx = std::fabs(u - cx) - hw + r, qy = std::fabs(v - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

// Distance to the segment a-b minus a half width: a stroke with round ends.
float Stroke(float u, float v, float ax, float ay, float bx, float by, float halfWidth) {
    float dx = bx - ax, dy = by - ay;
    float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(u - ax - t * dx, v - ay - t * dy) - halfWidth;
}

// A convex polygon given clockwise (y down): negative inside, positive outside.
float Convex(float u, float v, std::initializer_list<Vector2> points) {
    const Vector2* p = points.begin();
    auto n = points.size();
    // Inside lies on the inner side of every edge: the nearest edge decides.
    float d = 1e9f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        Vector2 e = (b - a).Normalized();
        d = std::min(d, (u - a.x) * -e.y + (v - a.y) * e.x);
    }
    return -d;
}

const Color kGold = Color::Bytes(250, 196, 40), kGoldDark = Color::Bytes(205, 140, 20);
const Color kOutline = Color::Bytes(60, 45, 30);

void DrawWhite(Canvas& c) {
    c.Paint([](float, float) { return -1.0f; }, Color::White());
}

void DrawCircle(Canvas& c) {
    c.Paint([](float u, float v) { return Disc(u, v, 0.5f, 0.5f, 0.48f); }, Color::White());
}

void DrawRing(Canvas& c) {
    c.Paint([](float u, float v) { return std::fabs(Disc(u, v, 0.5f, 0.5f, 0.44f)) - 0.04f; },
            Color::White());
}

void DrawButton(Canvas& c) {
    c.Paint([](float u, float v) { return RoundedBox(u, v, 0.5f, 0.5f, 0.48f, 0.48f, 0.2f); },
            Color::White());
}

void DrawCoin(Canvas& c) {
    c.Paint([](float u, float v) { return Disc(u, v, 0.5f, 0.5f, 0.46f); }, kGoldDark);
    c.Paint([](float u, float v) { return Disc(u, v, 0.5f, 0.5f, 0.38f); }, kGold);
    c.Paint([](float u, float v) { return Stroke(u, v, 0.5f, 0.3f, 0.5f, 0.7f, 0.06f); },
            kGoldDark);
}

void DrawDiamond(Canvas& c) {
    c.Paint(
        [](float u, float v) {
            return Convex(
                u, v,
                {{0.25f, 0.15f}, {0.75f, 0.15f}, {0.95f, 0.38f}, {0.5f, 0.92f}, {0.05f, 0.38f}});
        },
        Color::Bytes(60, 150, 240));
    c.Paint(
        [](float u, float v) {
            return Convex(u, v, {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.82f, 0.38f}, {0.18f, 0.38f}});
        },
        Color::Bytes(150, 215, 255));
}

void DrawKey(Canvas& c) {
    c.Paint([](float u, float v) { return std::fabs(Disc(u, v, 0.3f, 0.35f, 0.16f)) - 0.06f; },
            kGold);
    c.Paint([](float u, float v) { return Stroke(u, v, 0.42f, 0.47f, 0.85f, 0.85f, 0.06f); },
            kGold);
    c.Paint([](float u, float v) { return Stroke(u, v, 0.7f, 0.71f, 0.6f, 0.8f, 0.05f); }, kGold);
}

void DrawPistol(Canvas& c) {
    Color metal = Color::Bytes(70, 75, 85);
    c.Paint([](float u, float v) { return RoundedBox(u, v, 0.5f, 0.35f, 0.4f, 0.1f, 0.04f); },
            metal);
    c.Paint(
        [](float u, float v) {
            return Convex(u, v, {{0.12f, 0.4f}, {0.4f, 0.4f}, {0.34f, 0.85f}, {0.1f, 0.85f}});
        },
        Color::Bytes(110, 70, 40));
    c.Paint([](float u, float v) { return std::fabs(Disc(u, v, 0.48f, 0.52f, 0.08f)) - 0.025f; },
            metal);
}

void DrawHammer(Canvas& c) {
    c.Paint([](float u, float v) { return Stroke(u, v, 0.5f, 0.3f, 0.5f, 0.9f, 0.06f); },
            Color::Bytes(140, 90, 50));
    c.Paint([](float u, float v) { return RoundedBox(u, v, 0.5f, 0.22f, 0.32f, 0.11f, 0.03f); },
            Color::Bytes(120, 125, 135));
}

void DrawLock(Canvas& c) {
    c.Paint(
        [](float u, float v) {
            return std::max(std::fabs(Disc(u, v, 0.5f, 0.42f, 0.2f)) - 0.06f, v - 0.45f);
        },
        Color::Bytes(150, 155, 165));
    c.Paint([](float u, float v) { return RoundedBox(u, v, 0.5f, 0.66f, 0.32f, 0.24f, 0.05f); },
            kGold);
    c.Paint([](float u, float v) { return Disc(u, v, 0.5f, 0.62f, 0.06f); }, kOutline);
}

void DrawStar(Canvas& c) {
    c.Paint(
        [](float u, float v) {
            float a = std::atan2(v - 0.5f, u - 0.5f) + 1.5708f;
            float k = std::cos(std::fmod(std::fabs(a) + 100 * 0.6283f, 1.2566f) - 0.6283f);
            return std::hypot(u - 0.5f, v - 0.5f) - 0.46f * (0.5f + 0.5f * k * k * k);
        },
        kGold);
}

void DrawArrow(Canvas& c) {
    c.Paint(
        [](float u, float v) {
            return std::min(Convex(u, v, {{0.5f, 0.08f}, {0.9f, 0.5f}, {0.1f, 0.5f}}),
                            RoundedBox(u, v, 0.5f, 0.7f, 0.14f, 0.22f, 0.02f));
        },
        Color::White());
}

void DrawCross(Canvas& c) {
    c.Paint(
        [](float u, float v) {
            return std::min(Stroke(u, v, 0.22f, 0.22f, 0.78f, 0.78f, 0.08f),
                            Stroke(u, v, 0.78f, 0.22f, 0.22f, 0.78f, 0.08f));
        },
        Color::White());
}

}  // namespace

SpriteAtlas::SpriteAtlas() : pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0) {
    Add("white", 0, DrawWhite);
    Add("circle", 0, DrawCircle);
    Add("ring", 0, DrawRing);
    Add("button", 16, DrawButton);
    Add("coin", 0, DrawCoin);
    Add("diamond", 0, DrawDiamond);
    Add("key", 0, DrawKey);
    Add("pistol", 0, DrawPistol);
    Add("hammer", 0, DrawHammer);
    Add("lock", 0, DrawLock);
    Add("star", 0, DrawStar);
    Add("arrow", 0, DrawArrow);
    Add("close", 0, DrawCross);
    // The centre of the white cell, away from filtered edges.
    const SpriteRegion& w = regions_.at("white");
    float cu = (w.uv.u0 + w.uv.u1) / 2, cv = (w.uv.v0 + w.uv.v1) / 2;
    white_ = {cu, cv, cu, cv};
}

void SpriteAtlas::Add(std::string name, float border, void (*draw)(Canvas&)) {
    constexpr int perRow = kAtlasSize / kCell;
    int col = next_ % perRow, row = next_ / perRow;
    ++next_;
    Canvas canvas{&pixels_[static_cast<std::size_t>((row * kCell * kAtlasSize + col * kCell) * 4)],
                  kAtlasSize * 4};
    draw(canvas);
    // Half a texel inside the cell, so that filtering never reaches the neighbours.
    float inv = 1.0f / kAtlasSize, half = 0.5f * inv;
    SpriteRegion r;
    r.uv = {static_cast<float>(col * kCell) * inv + half,
            static_cast<float>(row * kCell) * inv + half,
            static_cast<float>((col + 1) * kCell) * inv - half,
            static_cast<float>((row + 1) * kCell) * inv - half};
    r.width = r.height = kCell;
    r.border = border;
    regions_[std::move(name)] = r;
}

const SpriteRegion* SpriteAtlas::Find(std::string_view name) const {
    auto it = regions_.find(std::string(name));
    return it == regions_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, region] : regions_)
        out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
