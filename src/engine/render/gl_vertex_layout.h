// Vertex attribute set-up shared by the GL passes. Internal to the render module.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"

namespace engine::gl {

// A byte offset into the bound buffer, as the attribute calls take it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Uploads into a buffer that only grows, so that rebuilding allocates nothing once it is big
// enough.
inline void UploadBuffer(GLenum target, GLuint buffer, GLsizeiptr bytes, const void* data,
                         GLsizeiptr& capacity) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = bytes + bytes / 2;
        glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, bytes, data);
}

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

// Merged streams are drawn in pieces of about 10 000 triangles with a flush after each: a
// software renderer sets up the next piece on this thread while its raster threads fill in the
// last one, and flushes stay few.
inline constexpr std::size_t kPieceIndices = 30000;

// Attributes 0-2 (position, normal, colour) of MeshVertex from the bound array buffer.
inline void SetMeshVertexAttributes() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, color)));
}

}  // namespace engine::gl
