// Which baked triangles a view can see the front of, decided for a whole region of eye positions
// at once: a still chunk keeps one index set per region the eye is in instead of turning its
// triangles away again each frame. A triangle is left out only when every eye of the region
// sees its back, so it drops nothing the rasterizer would draw. Backend-neutral, so it is tested
// headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace engine {

// Where a perspective view looks from. The rasterizer culls by the sign of a triangle's area on
// screen, which is the side of the triangle's plane the eye is on times `side`, the sign the
// matrix gives (clockwise being the front).
struct ViewEye {
    glm::vec3 position{0};
    int side = 0;  // 0: no eye at a point (an orthographic view), so no region can be told
    static ViewEye FromViewProjection(const glm::mat4& viewProj);
};

// Bounds that regions of eyes are told by.
struct FacingBox {
    glm::vec3 lo{0}, hi{0};
    static FacingBox Around(const std::vector<MeshVertex>& vertices);
};

// The eyes on the same side as `eye` of each of the box's six planes: per axis below, within or
// above the box, 27 regions with infinite ends, each with the view's side (0: no region, for a
// view without an eye at a point). Eyes on a face are within.
struct EyeRegion {
    glm::vec3 lower{0}, upper{0};
    int side = 0;
    bool operator==(const EyeRegion&) const = default;
    static EyeRegion Of(const ViewEye& eye, const FacingBox& box);
};

// Per triangle of `indices`: its unit normal by winding, (b - a) x (c - a), and that normal's
// dot product with `a`. A triangle without area has a zero normal.
void TrianglePlanes(const std::vector<MeshVertex>& vertices,
                    const std::vector<std::uint32_t>& indices, std::vector<glm::vec4>& out);

// Whether every eye of the region sees the back of the triangle of `plane`.
bool TurnedAwayFrom(const glm::vec4& plane, const EyeRegion& region);

// Appends the triangles among indices [first, first + count) that some eye of the region may
// see the front of, in their order.
void AppendFacing(const std::vector<std::uint32_t>& indices, const std::vector<glm::vec4>& planes,
                  std::size_t first, std::size_t count, const EyeRegion& region,
                  std::vector<std::uint32_t>& out);

}  // namespace engine
