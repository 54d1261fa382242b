// The 3D part of a frame in OpenGL: the sun's shadow map, then each view's solid and
// see-through meshes drawn as instances. Internal to the render module.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace engine::gl {

struct Lighting {
    Vector3 sunDirection{0, -1, 0};
    Color sunColor = Color::Black();
    Color ambient = Color::White();
    float shadowStrength = 0;  // 0 when there is no shadow map this frame
    glm::mat4 lightViewProjection{1};
    float shadowTexelWorld = 0;  // world size of one shadow-map texel
    Color fogColor;
    float fogStart = 0, fogEnd = 0;  // no fog when end <= start
};

class ScenePass {
public:
    static constexpr int kShadowMapSize = 1024;

    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool Init(bool es);
    // Leaves the shadow map's framebuffer bound; the caller binds its target again.
    void RenderShadowMap(const std::vector<Drawable>& drawables, const glm::mat4& lightViewProj,
                         FrameStats& stats);
    void RenderView(const std::vector<Drawable>& drawables, const glm::mat4& viewProj, Vector3 eye,
                    const Lighting& lighting, FrameStats& stats);
    void EndFrame() { meshes_.EndFrame(); }

private:
    void Upload();
    // Small meshes (all of them when `mergeAll`) go into one merged stream, drawn last.
    void Draw(const std::vector<DrawBatch>& batches, bool mergeAll, FrameStats& stats);
    void DrawMerged(FrameStats& stats);

    Program mesh_, shadow_;
    MeshCache meshes_;
    DrawList list_;
    MergedGeometry merged_;
    GLuint mergedVao_ = 0, mergedVertices_ = 0, mergedIndices_ = 0;
    GLsizeiptr mergedVertexCapacity_ = 0, mergedIndexCapacity_ = 0;
    GLuint instances_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
};

}  // namespace engine::gl
