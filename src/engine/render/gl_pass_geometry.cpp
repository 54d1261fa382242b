// Building and drawing one pass's geometry.
#include "engine/render/gl_pass_geometry.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Uploads into a buffer that only grows, so that rebuilding allocates nothing once it is big
// enough.
void Upload(GLenum target, GLuint buffer, GLsizeiptr bytes, const void* data,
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

}  // namespace

PassGeometry::PassGeometry() {
    glGenBuffers(1, &instances_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
}

PassGeometry::~PassGeometry() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &instances_);
}

bool PassGeometry::Update(const std::vector<Drawable>& drawables, std::uint64_t sceneVersion,
                          const glm::mat4& viewProj, Vector3 eye, DrawPass pass) {
    if (built_ && sceneVersion == sceneVersion_ && viewProj == viewProj_) return false;
    built_ = true;
    sceneVersion_ = sceneVersion;
    viewProj_ = viewProj;
    Build(drawables, viewProj, eye, pass);
    return true;
}

void PassGeometry::Build(const std::vector<Drawable>& drawables, const glm::mat4& viewProj,
                         Vector3 eye, DrawPass pass) {
    BuildDrawList(drawables, CullVolume::FromViewProjection(glm::value_ptr(viewProj)), eye, pass,
                  list_);
    MergedGeometry merged;
    instanced_.clear();
    opaqueTriangles_ = transparentTriangles_ = 0;
    for (const DrawBatch& b : list_.opaque) {
        opaqueTriangles_ += b.mesh->TriangleCount() * static_cast<int>(b.count);
        if (b.mesh->vertices.size() <= kMergeVertexLimit) {
            AppendMerged(list_, b, merged);
        } else {
            instanced_.push_back(b);
        }
    }
    opaqueIndices_ = merged.indices.size();
    for (const DrawBatch& b : list_.transparent) {
        transparentTriangles_ += b.mesh->TriangleCount() * static_cast<int>(b.count);
        AppendMerged(list_, b, merged);
    }
    transparentIndices_ = merged.indices.size() - opaqueIndices_;
    Upload(GL_ARRAY_BUFFER, instances_, Bytes(list_.instances), list_.instances.data(),
           instanceCapacity_);
    glBindVertexArray(vao_);
    Upload(GL_ARRAY_BUFFER, vertices_, Bytes(merged.vertices), merged.vertices.data(),
           vertexCapacity_);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, Bytes(merged.indices), merged.indices.data(),
           indexCapacity_);
    glBindVertexArray(0);
}

void PassGeometry::DrawOpaque(MeshCache& meshes, FrameStats& stats) const {
    stats.triangles += opaqueTriangles_;
    for (const DrawBatch& b : instanced_) {
        GLsizei count = meshes.Bind(*b.mesh, instances_, b.first * sizeof(DrawInstance));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    DrawMerged(0, opaqueIndices_, stats);
    glBindVertexArray(0);
}

void PassGeometry::DrawTransparent(FrameStats& stats) const {
    stats.triangles += transparentTriangles_;
    DrawMerged(opaqueIndices_, transparentIndices_, stats);
    glBindVertexArray(0);
}

void PassGeometry::DrawMerged(std::size_t first, std::size_t count, FrameStats& stats) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // Merged vertices are already in the world: the instance inputs read as identity and white.
    glVertexAttrib4f(3, 1, 0, 0, 0);
    glVertexAttrib4f(4, 0, 1, 0, 0);
    glVertexAttrib4f(5, 0, 0, 1, 0);
    glVertexAttrib4f(6, 0, 0, 0, 1);
    glVertexAttrib4f(7, 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   Offset(first * sizeof(std::uint32_t)));
    ++stats.drawCalls;
}

}  // namespace engine::gl
