// Gathering and grouping of mesh renderers into instanced draws.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_math.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Below this a fading object no longer darkens the ground.
constexpr float kShadowAlpha = 0.5f;

struct Candidate {
    const Drawable* drawable;
    const Mesh* mesh;  // the drawable's, or a simpler look of it
    float depth;
};

void Emit(const std::vector<Candidate>& items, std::vector<DrawBatch>& batches, DrawList& out) {
    for (const Candidate& c : items) {
        auto index = static_cast<std::uint32_t>(out.instances.size());
        DrawInstance inst;
        std::memcpy(inst.model, c.drawable->model, sizeof inst.model);
        inst.color = c.drawable->color;
        out.instances.push_back(inst);
        if (!batches.empty() && batches.back().mesh == c.mesh &&
            batches.back().first + batches.back().count == index) {
            ++batches.back().count;
        } else {
            batches.push_back({c.mesh, index, 1});
        }
    }
}

const Mesh* LookFor(const Drawable& d, const ViewScale* scale) {
    const Mesh* mesh = d.mesh;
    if (!scale || !mesh->lod) return mesh;
    float pixels = scale->PixelsAcross(d.center, d.radius);
    while (mesh->lod && pixels < mesh->lodBelowPixels)
        mesh = mesh->lod.get();
    return mesh;
}

constexpr std::uint32_t kNoSlot = ~0u;

// An instance's transform, ready to bake its mesh's vertices into the world.
struct Baking {
    glm::mat4 model;
    glm::mat3 normals;  // rotation times axis scale, inverse-transposed
    Color color;
    bool mirrored;  // the transform turns the winding

    explicit Baking(const DrawInstance& inst)
        : model(glm::make_mat4(inst.model)), color(inst.color) {
        glm::mat3 m(model);
        // Dividing each axis by its squared scale is the inverse-transpose of rotation times
        // axis scale.
        normals = m;
        for (int axis = 0; axis < 3; ++axis)
            normals[axis] /= std::max(glm::dot(m[axis], m[axis]), 1e-12f);
        mirrored = glm::determinant(m) < 0;
    }

    MeshVertex Bake(const MeshVertex& v) const {
        glm::vec4 p = model * glm::vec4(ToGlm(v.position), 1);
        glm::vec3 n = normals * ToGlm(v.normal);
        float len = glm::length(n);
        if (len > 0) n /= len;
        return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, v.color * color};
    }
};

// Pixels within this of an edge count as covered: the rasterizer snaps vertices to its
// sub-pixel grid, which may move an edge over a centre.
constexpr float kSnapMargin = 1.0f / 64;
// Beyond this many pixel centres under its bounds a triangle is taken to cover one.
constexpr float kMostCentresTested = 16;

// Whether a clockwise (y up) triangle in pixel coordinates covers a pixel centre (k + 0.5).
bool CoversPixelCentre(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    glm::vec2 lo = glm::ceil(glm::min(a, glm::min(b, c)) - kSnapMargin - 0.5f);
    glm::vec2 hi = glm::floor(glm::max(a, glm::max(b, c)) + kSnapMargin - 0.5f);
    if (lo.x > hi.x || lo.y > hi.y) return false;
    if ((hi.x - lo.x + 1) * (hi.y - lo.y + 1) > kMostCentresTested) return true;
    const glm::vec2 from[3] = {a, b, c};
    const glm::vec2 edge[3] = {b - a, c - b, a - c};
    float margin[3];
    for (int i = 0; i < 3; ++i)
        margin[i] = kSnapMargin * glm::length(edge[i]);
    for (float y = lo.y; y <= hi.y; ++y) {
        for (float x = lo.x; x <= hi.x; ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                glm::vec2 to = p - from[i];
                inside = edge[i].x * to.y - edge[i].y * to.x <= margin[i];
            }
            if (inside) return true;
        }
    }
    return false;
}

// Whether the view draws the triangle: clockwise on the screen (y up) is the front, and it must
// cover a pixel centre. A triangle reaching the eye's plane is kept: it is only known after
// clipping.
bool Drawn(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c) {
    if (!a.inFront || !b.inFront || !c.inFront) return true;
    const glm::vec2 pa(a.x, a.y), pb(b.x, b.y), pc(c.x, c.y);
    glm::vec2 u = pb - pa, v = pc - pa;
    if (u.x * v.y - u.y * v.x >= 0) return false;
    return CoversPixelCentre(pa, pb, pc);
}

ScreenPoint Project(const glm::mat4& toClip, Vector3 position, glm::vec2 half) {
    glm::vec4 c = toClip * glm::vec4(ToGlm(position), 1);
    if (c.w <= 0) return {};
    glm::vec2 pixel = (glm::vec2(c) / c.w + 1.0f) * half;
    return {pixel.x, pixel.y, true};
}

}  // namespace

bool Drawable::operator==(const Drawable& o) const {
    // The matrices' bits, so that "exactly as it was" holds for -0 and NaN too.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    const bool sameModel = std::memcmp(model, o.model, sizeof model) == 0;
    return mesh == o.mesh && meshId == o.meshId && sameModel && color == o.color &&
           castShadows == o.castShadows;
}

CullVolume CullVolume::FromViewProjection(const float m[16]) {
    // Rows of the matrix; planes are row3 +- row0/1/2 (Gribb and Hartmann).
    auto row = [m](int r, int c) { return m[c * 4 + r]; };
    CullVolume v{};
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 2; ++s) {
            float sign = s == 0 ? 1.0f : -1.0f;
            float* p = v.planes[i * 2 + s];
            for (int c = 0; c < 4; ++c)
                p[c] = row(3, c) + sign * row(i, c);
            float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 0) {
                for (int c = 0; c < 4; ++c)
                    p[c] /= len;
            }
        }
    }
    return v;
}

ViewScale ViewScale::FromViewProjection(const float m[16], float viewportHeight) {
    // Row 1 turns world units into clip y: its length is the view's scale at w = 1, whatever
    // the camera's turn.
    float y = std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]);
    return {{m[3], m[7], m[11], m[15]}, y * viewportHeight * 0.5f};
}

float ViewScale::PixelsAcross(Vector3 c, float radius) const {
    float w = wRow[0] * c.x + wRow[1] * c.y + wRow[2] * c.z + wRow[3];
    if (w <= 1e-6f) return std::numeric_limits<float>::infinity();  // at or behind the eye
    return 2 * radius * pixelsPerUnit / w;
}

bool CullVolume::Intersects(Vector3 c, float r) const {
    for (const auto& p : planes) {
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
    }
    return true;
}

bool CullVolume::Contains(Vector3 c, float r) const {
    for (const auto& p : planes) {
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < r) return false;
    }
    return true;
}

bool CullVolume::IntersectsSwept(Vector3 c, float r, Vector3 sweep) const {
    const Vector3 e = c + sweep;
    for (const auto& p : planes) {
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r &&
            p[0] * e.x + p[1] * e.y + p[2] * e.z + p[3] < -r) {
            return false;
        }
    }
    return true;
}

bool MakeDrawable(const MeshRenderer& r, Drawable& d) {
    const Mesh* mesh = r.mesh.get();
    if (!mesh || mesh->indices.empty() || r.color.a <= 0) return false;
    const Transform& t = r.transform();
    Vector3 scale = t.LossyScale();
    glm::mat4 m = ModelMatrix(t.Position(), t.Rotation(), scale);
    d = {mesh, mesh->Id(), {}, {}, 0, r.color, r.castShadows, r.receiveShadows};
    std::memcpy(d.model, glm::value_ptr(m), sizeof d.model);
    glm::vec4 c = m * glm::vec4(ToGlm(mesh->BoundsCenter()), 1);
    d.center = {c.x, c.y, c.z};
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    d.radius = mesh->BoundsRadius() * s;
    return true;
}

std::vector<Drawable> GatherDrawables(const std::vector<MeshRenderer*>& renderers) {
    std::vector<Drawable> out;
    out.reserve(renderers.size());
    for (const MeshRenderer* r : renderers) {
        Drawable d;
        if (MakeDrawable(*r, d)) out.push_back(d);
    }
    return out;
}

void BuildDrawList(const std::vector<Drawable>& drawables, const CullVolume& volume, Vector3 eye,
                   DrawPass pass, DrawList& out, const CullVolume* shadowReach,
                   const ViewScale* scale) {
    out.instances.clear();
    out.opaque.clear();
    out.unshadowed.clear();
    out.transparent.clear();
    // Kept between calls (one thread draws), so that a frame in steady play allocates nothing.
    static std::vector<Candidate> solid, unshadowed, seeThrough;
    solid.clear();
    unshadowed.clear();
    seeThrough.clear();
    for (const Drawable& d : drawables) {
        if (pass == DrawPass::Shadow && (!d.castShadows || d.color.a < kShadowAlpha)) continue;
        if (!volume.Intersects(d.center, d.radius)) continue;
        bool transparent = pass == DrawPass::View && d.color.a < 1;
        // Solid ones are ordered by their far edge, so that a large backdrop (the sea) comes
        // after what stands on it.
        float distance = Vector3::Distance(d.center, eye);
        const Mesh* mesh = LookFor(d, scale);
        if (transparent) {
            seeThrough.push_back({&d, mesh, distance});
        } else if (shadowReach &&
                   (!d.receiveShadows || !shadowReach->Intersects(d.center, d.radius))) {
            unshadowed.push_back({&d, mesh, distance + d.radius});
        } else {
            solid.push_back({&d, mesh, distance + d.radius});
        }
    }
    // Large meshes are instanced, so they are grouped by mesh (in a fixed order, so frames
    // repeat exactly); the merged small ones go near to far, so that hidden pixels are rejected
    // by the depth test before they are shaded.
    // Ties keep the drawables' order (their addresses follow it), as a stable sort would, but
    // without the buffer a stable sort allocates.
    auto merged = [](const Candidate& c) { return c.mesh->vertices.size() <= kMergeVertexLimit; };
    auto solidOrder = [&](const Candidate& a, const Candidate& b) {
        bool ma = merged(a), mb = merged(b);
        if (ma != mb) return mb;
        if (ma && a.depth != b.depth) return a.depth < b.depth;
        if (!ma && a.mesh->Id() != b.mesh->Id()) return a.mesh->Id() < b.mesh->Id();
        return a.drawable < b.drawable;
    };
    std::sort(solid.begin(), solid.end(), solidOrder);
    // All merged, so near to far only.
    std::sort(unshadowed.begin(), unshadowed.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.drawable < b.drawable;
    });
    std::sort(seeThrough.begin(), seeThrough.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.drawable < b.drawable;
    });
    Emit(solid, out.opaque, out);
    Emit(unshadowed, out.unshadowed, out);
    Emit(seeThrough, out.transparent, out);
}

void AppendMerged(const DrawList& list, const DrawBatch& batch, MergedGeometry& out,
                  const MergeView* view) {
    const Mesh& mesh = *batch.mesh;
    glm::mat4 viewProj = view ? glm::make_mat4(view->viewProj) : glm::mat4(1);
    glm::vec2 half = view ? glm::vec2(view->width, view->height) * 0.5f : glm::vec2(0);
    // Kept between calls, as in BuildDrawList.
    static std::vector<ScreenPoint> screen;
    static std::vector<std::uint32_t> slot;
    screen.assign(mesh.vertices.size(), {});
    slot.resize(mesh.vertices.size());
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
        const Baking baking(list.instances[i]);
        if (view) {
            glm::mat4 toClip = viewProj * baking.model;
            for (std::size_t k = 0; k < screen.size(); ++k)
                screen[k] = Project(toClip, mesh.vertices[k].position, half);
        }
        // Only the vertices of drawn triangles are baked, in the order they are first used.
        std::fill(slot.begin(), slot.end(), kNoSlot);
        for (std::size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
            std::uint32_t a = mesh.indices[k], b = mesh.indices[baking.mirrored ? k + 2 : k + 1],
                          c = mesh.indices[baking.mirrored ? k + 1 : k + 2];
            if (view && !Drawn(screen[a], screen[b], screen[c])) continue;
            for (std::uint32_t v : {a, b, c}) {
                if (slot[v] == kNoSlot) {
                    slot[v] = static_cast<std::uint32_t>(out.vertices.size());
                    out.vertices.push_back(baking.Bake(mesh.vertices[v]));
                }
                out.indices.push_back(slot[v]);
            }
        }
    }
}

void ProjectToView(const std::vector<Vector3>& positions, const MergeView& view,
                   std::vector<ScreenPoint>& out) {
    const glm::mat4 toClip = glm::make_mat4(view.viewProj);
    const glm::vec2 half = glm::vec2(view.width, view.height) * 0.5f;
    out.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        out[i] = Project(toClip, positions[i], half);
}

void AppendDrawn(const std::vector<ScreenPoint>& screen, const std::vector<std::uint32_t>& indices,
                 std::size_t first, std::size_t count, const MergeView& view,
                 std::vector<std::uint32_t>& out) {
    const std::size_t end = std::min(first + count, indices.size());
    for (std::size_t k = first; k + 2 < end; k += 3) {
        const ScreenPoint &a = screen[indices[k]], &b = screen[indices[k + 1]],
                          &c = screen[indices[k + 2]];
        if (!Drawn(a, b, c)) continue;
        // Wholly beside the viewport; what reaches the eye's plane is known only after clipping.
        if (a.inFront && b.inFront && c.inFront &&
            (std::max({a.x, b.x, c.x}) < 0 || std::min({a.x, b.x, c.x}) > view.width ||
             std::max({a.y, b.y, c.y}) < 0 || std::min({a.y, b.y, c.y}) > view.height)) {
            continue;
        }
        out.insert(out.end(), {indices[k], indices[k + 1], indices[k + 2]});
    }
}

}  // namespace engine
