// GPU copies of meshes, made on first draw and freed when a mesh has not been drawn for a while.
// Internal to the render module.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl_api.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Binds the mesh's vertex array with its per-instance attributes reading `instanceBuffer`
    // from `instanceOffset` bytes; returns the index count to draw.
    GLsizei Bind(const Mesh& mesh, GLuint instanceBuffer, std::size_t instanceOffset);
    void EndFrame();

private:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        std::int64_t lastUsed = 0;
    };
    Entry Upload(const Mesh& mesh);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine::gl
