// Mesh uploads and the vertex layouts of meshes and their instances.
#include "engine/render/gl_mesh_cache.h"

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

// A mesh that has not been drawn for this many frames gives its GPU memory back.
constexpr std::int64_t kIdleFrames = 600;

// Takes `auto` because Entry is private to MeshCache and cannot be named by a free function. The
// OpenGL context must still be current.
void Free(const auto& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [id, e] : entries_)
        Free(e);
}

MeshCache::Entry MeshCache::Upload(const Mesh& mesh) {
    Entry e;
    e.count = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &e.vao);
    // Bound before the buffers because the vertex array records the index buffer bound while it is
    // current, and Bind later restores only the vertex array.
    glBindVertexArray(e.vao);
    glGenBuffers(1, &e.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &e.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    SetMeshVertexAttributes();
    // Divisor 1 advances these five attributes once per instance. Their pointers are left to Bind,
    // as they differ from batch to batch.
    for (GLuint a = 3; a <= 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    return e;
}

GLsizei MeshCache::Bind(const Mesh& mesh, GLuint instanceBuffer, std::size_t instanceOffset) {
    auto it = entries_.find(mesh.Id());
    // A mesh is uploaded once per id, so vertices changed under the same id would not reach the
    // GPU while its entry lives.
    if (it == entries_.end()) it = entries_.emplace(mesh.Id(), Upload(mesh)).first;
    Entry& e = it->second;
    e.lastUsed = frame_;
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    for (GLuint column = 0; column < 4; ++column) {
        // The instanced draw call used has no first-instance argument, so the batch's start goes
        // into the pointers. Column 2 reads from instanceOffset + 32 bytes.
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(instanceOffset + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(instanceOffset + offsetof(DrawInstance, color)));
    return e.count;
}

void MeshCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A mesh last bound in frame 10 is freed when the counter reaches 611, as 611 - 10 exceeds
        // 600.
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
