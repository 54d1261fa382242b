// Vertex attribute set-up shared by the GL passes. Internal to the render module.
#pragma once

#include <cstddef>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"

namespace engine::gl {

// A byte offset into the bound buffer, as the attribute calls take it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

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
