// Procedural meshes. Every triangle is wound so that it faces along its vertices' normals,
// which is what the renderer's back-face culling keeps.
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"

namespace engine::shapes {
namespace {

std::uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Color c) {
    m.vertices.push_back({p, n.Normalized(), c});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Orders the corners clockwise seen from where the vertex normals point.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &va = m.vertices[a], &vb = m.vertices[b], &vc = m.vertices[c];
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    if (face.SqrMagnitude() == 0) return;  // a sliver at a pole adds nothing
    Vector3 n = va.normal + vb.normal + vc.normal;
    if (Vector3::Dot(face, n) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// A rectangle facing along cross(v, u): clockwise seen from that side.
void AddFlatQuad(Mesh& m, Vector3 center, Vector3 u, Vector3 v, Color color) {
    Vector3 n = Vector3::Cross(v, u);
    AddQuad(m, AddVertex(m, center - u - v, n, color), AddVertex(m, center + u - v, n, color),
            AddVertex(m, center + u + v, n, color), AddVertex(m, center - u + v, n, color));
}

Vector3 Around(int i, int segments) {
    float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return {std::sin(a), 0, std::cos(a)};
}

// A flat disc at height y facing up (+1) or down (-1): a fan from one rim corner, which needs
// two triangles fewer than a fan from the centre (small props are drawn by the thousand).
void AddDisc(Mesh& m, float radius, float y, float up, int segments, Color color) {
    Vector3 n{0, up, 0}, lift{0, y, 0};
    auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < segments; ++i)
        AddVertex(m, lift + Around(i, segments) * radius, n, color);
    for (int i = 1; i + 1 < segments; ++i) {
        AddTriangle(m, first, first + static_cast<std::uint32_t>(i),
                    first + static_cast<std::uint32_t>(i + 1));
    }
}

// A surface of revolution: ring r has radius profile[r].x at height profile[r].y and normals
// tilted as normals[r] (outward, up); the surface is smooth around and along.
void AddRevolved(Mesh& m, const std::vector<Vector2>& profile, const std::vector<Vector2>& normals,
                 int segments, Color color) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (std::size_t r = 0; r < profile.size(); ++r) {
        for (int i = 0; i < segments; ++i) {
            Vector3 dir = Around(i, segments);
            AddVertex(m, dir * profile[r].x + Vector3{0, profile[r].y, 0},
                      dir * normals[r].x + Vector3{0, normals[r].y, 0}, color);
        }
    }
    auto seg = static_cast<std::uint32_t>(segments);
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::uint32_t i = 0; i < seg; ++i) {
            std::uint32_t j = (i + 1) % seg;
            AddQuad(m, base + r * seg + i, base + r * seg + j, base + (r + 1) * seg + j,
                    base + (r + 1) * seg + i);
        }
    }
}

// A sphere profile from the bottom pole to the top, with the two halves pulled apart by `gap`.
void SphereProfile(float radius, int rings, float gap, std::vector<Vector2>& profile,
                   std::vector<Vector2>& normals) {
    rings = std::max(rings, 2) & ~1;  // even, so the equator is a ring of its own
    for (int r = 0; r <= rings; ++r) {
        float a = Mathf::PI * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
        bool pole = r == 0 || r == rings;
        Vector2 n{pole ? 0 : std::cos(a), pole ? (r == 0 ? -1.0f : 1.0f) : std::sin(a)};
        float shift = r < rings / 2 ? -gap / 2 : gap / 2;
        if (r == rings / 2 && gap > 0) {
            profile.push_back({radius * n.x, -gap / 2});
            normals.push_back(n);
        }
        profile.push_back({radius * n.x, radius * n.y + shift});
        normals.push_back(n);
    }
}

}  // namespace

Mesh Box(Vector3 size, Color color) {
    Mesh m;
    Vector3 h = size * 0.5f;
    AddFlatQuad(m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, color);
    AddFlatQuad(m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, color);
    AddFlatQuad(m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, color);
    AddFlatQuad(m, {0, -h.y, 0}, {-h.x, 0, 0}, {0, 0, h.z}, color);
    AddFlatQuad(m, {0, 0, h.z}, {0, h.y, 0}, {h.x, 0, 0}, color);
    AddFlatQuad(m, {0, 0, -h.z}, {0, h.y, 0}, {-h.x, 0, 0}, color);
    return m;
}

Mesh Plane(float width, float depth, Color color) {
    Mesh m;
    AddFlatQuad(m, {}, {width / 2, 0, 0}, {0, 0, depth / 2}, color);
    return m;
}

Mesh Cylinder(float radius, float height, int segments, Color color) {
    segments = std::max(segments, 3);
    Mesh m;
    AddRevolved(m, {{radius, -height / 2}, {radius, height / 2}}, {{1, 0}, {1, 0}}, segments,
                color);
    AddDisc(m, radius, height / 2, 1, segments, color);
    AddDisc(m, radius, -height / 2, -1, segments, color);
    return m;
}

Mesh Cone(float radius, float height, int segments, Color color) {
    segments = std::max(segments, 3);
    Mesh m;
    // The slope normal; the tip ring has a tiny radius so that each side keeps its normal.
    Vector2 n = Vector2{height, radius}.Normalized();
    AddRevolved(m, {{radius, -height / 2}, {radius * 1e-3f, height / 2}}, {n, n}, segments, color);
    AddDisc(m, radius, -height / 2, -1, segments, color);
    return m;
}

Mesh Sphere(float radius, int segments, int rings, Color color) {
    Mesh m;
    std::vector<Vector2> profile, normals;
    SphereProfile(radius, rings, 0, profile, normals);
    AddRevolved(m, profile, normals, std::max(segments, 3), color);
    return m;
}

Mesh Capsule(float radius, float height, int segments, Color color) {
    Mesh m;
    std::vector<Vector2> profile, normals;
    SphereProfile(radius, 8, std::max(height - 2 * radius, 0.0f), profile, normals);
    AddRevolved(m, profile, normals, std::max(segments, 3), color);
    return m;
}

MeshHandle ShareWithRoundLevels(const std::function<Mesh(int segments)>& make, int segments) {
    constexpr int kFewest = 4;
    // The area of a polygon of n sides in the unit circle.
    auto area = [](int n) {
        auto sides = static_cast<float>(n);
        return sides / 2 * std::sin(2 * Mathf::PI / sides);
    };
    std::vector<int> counts;
    for (int n = segments; n > kFewest; n = std::max(kFewest, n * 2 / 3))
        counts.push_back(n);
    counts.push_back(std::min(segments, kFewest));
    // From the simplest up. A look is drawn below the size at which the next simpler one strays
    // more than a pixel: n sides lie within r * (1 - cos(pi / n)) of the circle, so they do for
    // r up to 1 / (1 - cos(pi / n)) pixels.
    MeshHandle simpler;
    float below = 0;
    for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
        Mesh look = make(*it);
        // Widened to the full look's area, so that a far coin does not look smaller.
        float widen = std::sqrt(area(segments) / area(*it));
        for (MeshVertex& v : look.vertices) {
            v.position.x *= widen;
            v.position.z *= widen;
        }
        look.lod = simpler;
        look.lodBelowPixels = below;
        simpler = Share(look);
        below = 2 / (1 - std::cos(Mathf::PI / static_cast<float>(*it)));
    }
    return simpler;
}

}  // namespace engine::shapes
