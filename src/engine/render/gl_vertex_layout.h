// Vertex attribute set-up, buffer uploads and timing shared by the GL passes. Internal to the
// render module.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"

namespace engine::gl {

// Milliseconds since `start`: the renderer's own work is timed apart from the driver's.
inline double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A byte offset into the bound buffer, as the attribute calls take it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Uploads into a buffer that only grows, so that rebuilding allocates nothing once it is big
// enough. The buffer holds at least `room` bytes, of which the first `bytes` are `data`.
inline void UploadBuffer(GLenum target, GLuint buffer, GLsizeiptr bytes, const void* data,
                         GLsizeiptr& capacity, GLsizeiptr room = 0) {
    glBindBuffer(target, buffer);
    room = std::max(room, bytes);
    if (room > capacity) {
        capacity = room + room / 2;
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

// A merged stream's buffers: a vertex array over new vertex and index buffers of MeshVertex.
struct MeshStream {
    MeshStream() {
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        SetMeshVertexAttributes();
        glBindVertexArray(0);
    }
    ~MeshStream() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
    MeshStream(const MeshStream&) = delete;
    MeshStream& operator=(const MeshStream&) = delete;

    // Uploads the stream, growing the buffers only when it does not fit; the index buffer keeps
    // room for `indexRoom` indices in all.
    void Upload(const std::vector<MeshVertex>& v, const std::vector<std::uint32_t>& i,
                std::size_t indexRoom = 0) {
        glBindVertexArray(vao);
        UploadBuffer(GL_ARRAY_BUFFER, vertices, Bytes(v), v.data(), vertexCapacity);
        UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, Bytes(i), i.data(), indexCapacity,
                     static_cast<GLsizeiptr>(indexRoom * sizeof(std::uint32_t)));
        glBindVertexArray(0);
    }
    // Writes `i` over the indices from `first` on, within the room Upload kept.
    void UploadIndicesAt(std::size_t first, const std::vector<std::uint32_t>& i) {
        if (i.empty()) return;
        glBindVertexArray(vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLintptr>(first * sizeof(std::uint32_t)), Bytes(i), i.data());
        glBindVertexArray(0);
    }

    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizeiptr vertexCapacity = 0, indexCapacity = 0;
};

}  // namespace engine::gl
