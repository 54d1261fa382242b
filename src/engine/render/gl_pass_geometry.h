// One pass's geometry on the GPU (the shadow map's, or one camera's view): the instances of
// large meshes and the merged stream of small ones. It is built again only when what it
// depends on changes (the scene's drawables, the pass's matrix or the shadow map's), so a
// still frame uploads nothing. Internal to the render module.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/renderer.h"

namespace engine::gl {

class PassGeometry {
public:
    PassGeometry();
    ~PassGeometry();
    PassGeometry(const PassGeometry&) = delete;
    PassGeometry& operator=(const PassGeometry&) = delete;

    // False when the geometry of `sceneVersion` seen through `viewProj` into a viewport of
    // `pixels` is already on the GPU. A view given the shadow map's matrix (null: no shadows)
    // sets apart what it cannot reach.
    bool Update(const std::vector<Drawable>& drawables, std::uint64_t sceneVersion,
                const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye, DrawPass pass,
                const glm::mat4* shadowViewProj = nullptr);
    // The solid meshes are the instances of large ones and the merged stream of small ones.
    void DrawInstanced(MeshCache& meshes, FrameStats& stats) const;
    void DrawOpaque(FrameStats& stats) const;
    void DrawUnshadowed(FrameStats& stats) const;
    // See-through meshes are all merged, so that their far-to-near order holds.
    void DrawTransparent(FrameStats& stats) const;
    bool Empty() const {
        return instanced_.empty() && opaque_.count + unshadowed_.count + transparent_.count == 0;
    }

private:
    struct Range {
        std::size_t first = 0, count = 0;  // indices of the merged stream
    };
    void Build(const std::vector<Drawable>& drawables, Vector3 eye, DrawPass pass,
               const glm::mat4* shadowViewProj);
    void Upload();
    void DrawMerged(const Range& range, FrameStats& stats) const;

    DrawList list_;
    MergedGeometry merged_;
    std::vector<DrawBatch> instanced_;  // the opaque batches not merged
    Range opaque_, unshadowed_, transparent_;
    std::uint64_t sceneVersion_ = 0;
    glm::mat4 viewProj_{0}, shadowViewProj_{0};  // zero: no shadow map
    glm::vec2 pixels_{0};
    bool built_ = false;
    MeshStream stream_;
    GLuint instances_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
};

}  // namespace engine::gl
