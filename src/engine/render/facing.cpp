// Eyes of views, regions of eyes around a box, and the triangles a region can face.
#include "engine/render/facing.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr int kRegionsPerSide = 27;

// The rasterizer snaps vertices to a sub-pixel grid, which may turn a triangle seen almost edge
// on: one whose plane passes within this of the region (in world units) is kept.
constexpr float kEdgeOnMargin = 0.01f;

// A region as the intervals its eyes lie in, per axis, with the view's side folded in.
struct Eyes {
    glm::vec3 lower, upper;
    float side;
};

Eyes EyesOf(int region, const FacingBox& box) {
    Eyes eyes{glm::vec3(0), glm::vec3(0), region >= kRegionsPerSide ? -1.0f : 1.0f};
    int code = region % kRegionsPerSide;
    for (int k = 0; k < 3; ++k, code /= 3) {
        switch (code % 3) {
            case 0:
                eyes.lower[k] = -INFINITY;
                eyes.upper[k] = box.lo[k];
                break;
            case 1:
                eyes.lower[k] = box.lo[k];
                eyes.upper[k] = box.hi[k];
                break;
            default:
                eyes.lower[k] = box.hi[k];
                eyes.upper[k] = INFINITY;
        }
    }
    return eyes;
}

// Whether the eye farthest in front of the plane is still behind it. Each axis is taken apart:
// that eye is at the interval's end the normal points to, and an open end puts it in front.
bool AwayFrom(const Eyes& eyes, const glm::vec4& plane) {
    float most = -eyes.side * plane.w;
    for (int k = 0; k < 3; ++k) {
        float n = eyes.side * plane[k];
        if (n > 0) most += n * eyes.upper[k];
        if (n < 0) most += n * eyes.lower[k];
    }
    return most < -kEdgeOnMargin;
}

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
    int at = 0;
    for (int r : {0, 1, 3}) {
        for (int c = 0; c < 4; ++c)
            rows[at][c] = viewProj[c][r];
        ++at;
    }
    const double w = Det3(rows, 3);
    ViewEye eye;
    if (w == 0 || !std::isfinite(w)) return eye;
    eye.position = glm::vec3(-Det3(rows, 0) / w, Det3(rows, 1) / w, -Det3(rows, 2) / w);
    eye.side = w > 0 ? 1 : -1;
    return eye;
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

int EyeRegion(const ViewEye& eye, const FacingBox& box) {
    if (eye.side == 0) return -1;
    int region = 0;
    for (int k = 2; k >= 0; --k) {
        float e = eye.position[k];
        region = region * 3 + (e < box.lo[k] ? 0 : e > box.hi[k] ? 2 : 1);
    }
    return eye.side < 0 ? region + kRegionsPerSide : region;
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

bool TurnedAwayFromRegion(const glm::vec4& plane, int region, const FacingBox& box) {
    return AwayFrom(EyesOf(region, box), plane);
}

void AppendFacing(const std::vector<std::uint32_t>& indices, const std::vector<glm::vec4>& planes,
                  std::size_t first, std::size_t count, int region, const FacingBox& box,
                  std::vector<std::uint32_t>& out) {
    const Eyes eyes = EyesOf(region, box);
    for (std::size_t k = first; k + 2 < first + count; k += 3) {
        if (AwayFrom(eyes, planes[k / 3])) continue;
        out.insert(out.end(), indices.begin() + static_cast<std::ptrdiff_t>(k),
                   indices.begin() + static_cast<std::ptrdiff_t>(k + 3));
    }
}

}  // namespace engine
