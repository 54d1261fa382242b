// Building and drawing one pass's geometry.
#include "engine/render/gl_pass_geometry.h"
#include "engine/render/gl_vertex_layout.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

// Keeps one pass's geometry on the GPU and draws it. Update compares its inputs with those of the
// last build and, when they differ, Build culls the drawables into batches, merges them into one
// index stream or sets large opaque ones aside for instancing, and uploads both. The draw methods
// then only read that result, so an Update must come first. The stream holds three ranges, opaque,
// unshadowed and transparent, each drawn by its own method.
PassGeometry::PassGeometry() {
    glGenBuffers(1, &instances_);
}

PassGeometry::~PassGeometry() {
    glDeleteBuffers(1, &instances_);
}

bool PassGeometry::Update(const std::vector<Drawable>& drawables, std::uint64_t sceneVersion,
                          const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye, DrawPass pass,
                          const glm::mat4* shadowViewProj) {
    glm::mat4 shadow = shadowViewProj ? *shadowViewProj : glm::mat4(0);
    // The drawables are not compared, so a change in them shows only with a new sceneVersion.
    // `built_` forces the first build even if the inputs equal the initial members.
    if (built_ && sceneVersion == sceneVersion_ && viewProj == viewProj_ && pixels == pixels_ &&
        shadow == shadowViewProj_) {
        return false;
    }
    built_ = true;
    // Stored before Build, which reads the matrix and the viewport size from the members.
    sceneVersion_ = sceneVersion;
    viewProj_ = viewProj;
    pixels_ = pixels;
    shadowViewProj_ = shadow;
    Build(drawables, eye, pass, shadowViewProj);
    return true;
}

void PassGeometry::Build(const std::vector<Drawable>& drawables, Vector3 eye, DrawPass pass,
                         const glm::mat4* shadowViewProj) {
    CullVolume reach{};
    if (shadowViewProj) reach = CullVolume::FromViewProjection(glm::value_ptr(*shadowViewProj));
    ViewScale scale = ViewScale::FromViewProjection(glm::value_ptr(viewProj_), pixels_.y);
    BuildDrawList(drawables, CullVolume::FromViewProjection(glm::value_ptr(viewProj_)), eye, pass,
                  list_, shadowViewProj ? &reach : nullptr, &scale);
    merged_.Clear();  // kept between builds, so that it stops allocating
    MergeView view{glm::value_ptr(viewProj_), pixels_.x, pixels_.y};
    instanced_.clear();
    auto append = [&](const std::vector<DrawBatch>& batches, bool mergeAll, Range& range) {
        // Merging appends at the end of the stream, so the index count before and after gives the
        // range: 300 opaque indices followed by 60 unshadowed ones give {300, 60} for the latter.
        range = {merged_.indices.size(), 0};
        for (const DrawBatch& b : batches) {
            if (mergeAll || b.mesh->vertices.size() <= kMergeVertexLimit) {
                AppendMerged(list_, b, merged_, &view);
            } else {
                instanced_.push_back(b);
            }
        }
        range.count = merged_.indices.size() - range.first;
    };
    append(list_.opaque, false, opaque_);
    // Merged whatever the mesh size, because instanced_ does not note which list a batch came from
    // and DrawInstanced draws it as a whole.
    append(list_.unshadowed, true, unshadowed_);
    append(list_.transparent, true, transparent_);
    Upload();
}

void PassGeometry::Upload() {
    // All instances are uploaded, merged ones too, so that a batch's `first` still indexes the
    // buffer in DrawInstanced.
    UploadBuffer(GL_ARRAY_BUFFER, instances_, Bytes(list_.instances), list_.instances.data(),
                 instanceCapacity_);
    stream_.Upload(merged_.vertices, merged_.indices);
}

void PassGeometry::DrawInstanced(MeshCache& meshes, FrameStats& stats) const {
    for (const DrawBatch& b : instanced_) {
        GLsizei count = meshes.Bind(*b.mesh, instances_, b.first * sizeof(DrawInstance));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        stats.triangles += b.mesh->TriangleCount() * static_cast<int>(b.count);
    }
}

void PassGeometry::DrawOpaque(FrameStats& stats) const {
    DrawMerged(opaque_, stats);
}

void PassGeometry::DrawUnshadowed(FrameStats& stats) const {
    DrawMerged(unshadowed_, stats);
}

void PassGeometry::DrawTransparent(FrameStats& stats) const {
    DrawMerged(transparent_, stats);
}

void PassGeometry::DrawMerged(const Range& range, FrameStats& stats) const {
    stats.triangles += static_cast<int>(range.count / 3);
    if (range.count == 0) return;
    glBindVertexArray(stream_.vao);
    // Drawn in pieces with a flush after each: a software renderer sets up the next piece on
    // this thread while its raster threads already fill in the last one.
    for (std::size_t at = 0; at < range.count; at += kPieceIndices) {
        // The last piece takes what is left. kPieceIndices has to be a multiple of 3, or a piece
        // would end inside a triangle.
        std::size_t count = std::min(kPieceIndices, range.count - at);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       BufferOffset((range.first + at) * sizeof(std::uint32_t)));
        glFlush();
        ++stats.drawCalls;
    }
    // Unbound so that a later index buffer binding does not replace the one recorded in the
    // stream's vertex array.
    glBindVertexArray(0);
}

}  // namespace engine::gl
