// Mesh identity, bounds and composition.
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// A copy is a different mesh as far as caches go: it may be changed before it is shared.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      lod(other.lod),
      lodBelowPixels(other.lodBelowPixels),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    indices = other.indices;
    lod = other.lod;
    lodBelowPixels = other.lodBelowPixels;
    id_ = NextMeshId();
    return *this;
}

const Mesh::Sphere& Mesh::Bounds() const {
    if (bounds_.radius >= 0 || vertices.empty()) return bounds_;
    Vector3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
    }
    bounds_.center = (lo + hi) * 0.5f;
    float r2 = 0;
    for (const MeshVertex& v : vertices) {
        r2 = std::max(r2, (v.position - bounds_.center).SqrMagnitude());
    }
    bounds_.radius = std::sqrt(r2);
    return bounds_;
}

void Mesh::Append(const Mesh& part, Vector3 offset, Quaternion rotation, Vector3 scale,
                  Color tint) {
    bounds_ = {};
    auto base = static_cast<std::uint32_t>(vertices.size());
    // Normals follow the inverse scale so that squashed shapes stay lit correctly; a mirroring
    // scale flips the winding back to clockwise.
    Vector3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                scale.z != 0 ? 1 / scale.z : 0};
    bool mirrored = scale.x * scale.y * scale.z < 0;
    for (const MeshVertex& v : part.vertices) {
        vertices.push_back({offset + rotation * Vector3::Scale(v.position, scale),
                            (rotation * Vector3::Scale(v.normal, inv)).Normalized(),
                            v.color * tint});
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        indices.push_back(base + part.indices[i]);
        indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace engine
