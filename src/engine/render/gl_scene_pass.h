// The 3D part of a frame in OpenGL: the sun's shadow map, then each view's solid and
// see-through meshes. While the scene's drawables stay the same, the shadow map is kept and
// every pass draws the geometry it uploaded before. Internal to the render module.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_pass_geometry.h"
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
    // The frame's drawables, compared with the last frame's to know what must be built again.
    void BeginFrame(std::vector<Drawable> drawables);
    // Leaves the shadow map's framebuffer bound; the caller binds its target again.
    void RenderShadowMap(const glm::mat4& lightViewProj, FrameStats& stats);
    // Views are numbered in the order they are drawn within a frame; each keeps its geometry.
    void RenderView(const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye,
                    const Lighting& lighting, FrameStats& stats);
    void EndFrame();

private:
    void SetViewUniforms(const Program& program, const glm::mat4& viewProj, Vector3 eye,
                         const Lighting& l);

    // For instances of large meshes and for merged streams (see the shader variants).
    Program instanced_, merged_, unshadowed_, seeThrough_, shadowInstanced_, shadowMerged_;
    MeshCache meshes_;
    std::vector<Drawable> drawables_;
    std::uint64_t sceneVersion_ = 0;
    std::unique_ptr<PassGeometry> shadowGeometry_;
    std::vector<std::unique_ptr<PassGeometry>> viewGeometry_;
    std::size_t viewsThisFrame_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
};

}  // namespace engine::gl
