// Triangle meshes as the renderer draws them: positions, normals and colours per vertex.
// A mesh is immutable once shared; its id keys the GPU caches and the draw batches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::vector<MeshVertex> vertices;
    // Three per triangle, clockwise seen from the front (the outside of a closed shape).
    std::vector<std::uint32_t> indices;
    // A simpler look, drawn instead while the mesh covers fewer than `lodBelowPixels` across
    // the view (a far coin needs no sixteen sides); it may have a simpler look of its own.
    std::shared_ptr<const Mesh> lod;
    float lodBelowPixels = 0;

    std::uint64_t Id() const { return id_; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // A sphere around every vertex, for culling; worked out once, when first asked.
    Vector3 BoundsCenter() const { return Bounds().center; }
    float BoundsRadius() const { return Bounds().radius; }

    // Appends `part` moved by the pose and scale, its colours multiplied by `tint`. A simpler
    // look stays as it was.
    void Append(const Mesh& part, Vector3 offset = {}, Quaternion rotation = {},
                Vector3 scale = Vector3::One(), Color tint = Color::White());

private:
    struct Sphere {
        Vector3 center;
        float radius = -1;
    };
    const Sphere& Bounds() const;

    std::uint64_t id_;
    mutable Sphere bounds_;
};

using MeshHandle = std::shared_ptr<const Mesh>;

inline MeshHandle Share(const Mesh& mesh) {
    return std::make_shared<const Mesh>(mesh);
}

}  // namespace engine
