// Eyes of views, regions of eyes around a box, and the triangles a region can face.
#include "engine/render/facing.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The rasterizer snaps vertices to a sub-pixel grid, which may turn a triangle seen almost edge
// on: one whose plane passes within this of the region (in world units) is kept.
constexpr float kEdgeOnMargin = 0.01f;

double Det3(const std::array<glm::dvec4, 3>& rows, int skip) {
    std::array<glm::dvec3, 3> m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0, k = 0; c < 4; ++c) {
            if (c != skip) m[r][k++] = rows[r][c];
        }
    }
    return glm::dot(m[0], glm::cross(m[1], m[2]));
}

}  // namespace

ViewEye ViewEye::FromViewProjection(const glm::mat4& viewProj) {
    // The eye is the one point the rows giving x, y and w all send to zero. Taking it as the
    // cofactors of those rows makes the determinant of three vertices' (x, y, w), whose sign is
    // that of their area on screen, equal that of the vertices and the eye, which is the dot
    // product of the triangle's normal with the way from the eye to it, times the eye's w.
    std::array<glm::dvec4, 3> rows;
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 4; ++c)
            rows[i][c] = viewProj[c][i < 2 ? i : 3];
    }
    const double w = Det3(rows, 3);
    const glm::vec3 at(-Det3(rows, 0) / w, Det3(rows, 1) / w, -Det3(rows, 2) / w);
    if (w == 0 || !std::isfinite(at.x + at.y + at.z)) return {};
    return {at, w > 0 ? 1 : -1};
}

FacingBox FacingBox::Around(const std::vector<MeshVertex>& vertices) {
    FacingBox box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (const MeshVertex& v : vertices) {
        glm::vec3 p(v.position.x, v.position.y, v.position.z);
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

EyeRegion EyeRegion::Of(const ViewEye& eye, const FacingBox& box) {
    EyeRegion region;
    if (eye.side == 0) return region;
    region.side = eye.side;
    for (int k = 0; k < 3; ++k) {
        float e = eye.position[k];
        region.lower[k] = e < box.lo[k] ? -INFINITY : e > box.hi[k] ? box.hi[k] : box.lo[k];
        region.upper[k] = e < box.lo[k] ? box.lo[k] : e > box.hi[k] ? INFINITY : box.hi[k];
    }
    return region;
}

void TrianglePlanes(const std::vector<MeshVertex>& vertices,
                    const std::vector<std::uint32_t>& indices, std::vector<glm::vec4>& out) {
    out.clear();
    auto at = [&](std::size_t k) {
        const Vector3& p = vertices[indices[k]].position;
        return glm::vec3(p.x, p.y, p.z);
    };
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
        glm::vec3 a = at(k), u = at(k + 1) - a, v = at(k + 2) - a;
        glm::vec3 n = glm::cross(u, v);
        float length = glm::length(n);
        // A sliver's normal is mostly rounding: it is kept whichever way the eye is.
        if (!(length > 1e-6f * glm::length(u) * glm::length(v))) {
            out.emplace_back(0);
            continue;
        }
        n /= length;
        out.emplace_back(n, glm::dot(n, a));
    }
}

// Whether the eye farthest in front of the plane is still behind it. Each axis is taken apart:
// that eye is at the interval's end the normal points to, and an open end puts it in front.
bool TurnedAwayFrom(const glm::vec4& plane, const EyeRegion& eyes) {
    const auto side = static_cast<float>(eyes.side);
    float most = -side * plane.w;
    for (int k = 0; k < 3; ++k) {
        float n = side * plane[k];
        if (n > 0) most += n * eyes.upper[k];
        if (n < 0) most += n * eyes.lower[k];
    }
    return most < -kEdgeOnMargin;
}

void AppendFacing(const std::vector<std::uint32_t>& indices, const std::vector<glm::vec4>& planes,
                  std::size_t first, std::size_t count, const EyeRegion& eyes,
                  std::vector<std::uint32_t>& out) {
    for (std::size_t k = first; k + 2 < first + count; k += 3) {
        if (TurnedAwayFrom(planes[k / 3], eyes)) continue;
        out.insert(out.end(), indices.begin() + static_cast<std::ptrdiff_t>(k),
                   indices.begin() + static_cast<std::ptrdiff_t>(k + 3));
    }
}

}  // namespace engine
