// The 3D part of a frame in OpenGL: the sun's shadow map, then each view's solid and
// see-through meshes. Still things are drawn from the static world's chunks, the rest from
// each pass's per-frame stream. The chunks' shadow map is kept while the light's square and
// the chunks stay the same; moving casters are drawn over a copy of it. Internal to the render
// module.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_pass_geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_static_world.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_mask.h"

namespace engine::gl {

struct Lighting {
    Vector3 sunDirection{0, -1, 0};
    Color sunColor = Color::Black();
    Color ambient = Color::White();
    float shadowStrength = 0;  // 0 when there is no shadow map this frame
    glm::mat4 lightViewProjection{1};
    // The part of the map the views take shadows from: the map reaches further, so that it is
    // drawn again only when the camera has gone that far.
    glm::mat4 shadowReach{1};
    glm::vec4 shadowBounds{0, 0, 1, 1};  // the reach in map coordinates: x0, y0, x1, y1
    float shadowFar = 1;                 // and the depth its far side lies at in the map
    float shadowTexelWorld = 0;          // world size of one shadow-map texel
    Color fogColor;
    float fogStart = 0, fogEnd = 0;  // no fog when end <= start
    float time = 0;                  // seconds of the world's clock within the minute: water
};

class ScenePass {
public:
    static constexpr int kShadowMapSize = 1536;

    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool Init(bool es);
    // Sorts the frame's renderers into the static world and the moving ones, whose drawables
    // are compared with the last frame's to know what must be built again.
    void BeginFrame(const std::vector<MeshRenderer*>& renderers, FrameStats& stats);
    // Drops everything kept between frames; the next frame is built as the first one was.
    void Forget();
    // The map of `lighting`'s sun, for `views` (the volumes of the views that take shadows).
    // Leaves the shadow map's framebuffer bound; the caller binds its target again.
    void RenderShadowMap(const Lighting& lighting, const std::vector<CullVolume>& views,
                         FrameStats& stats);
    // Views are numbered in the order they are drawn within a frame; each keeps its geometry.
    void RenderView(const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye,
                    const Lighting& lighting, FrameStats& stats);
    void EndFrame();
    // The fill floor into the bound framebuffer: one full-screen layer of the cheapest shadowed
    // mesh shader (that of chunks inside the shadow map's reach), every pixel's lookup landing
    // in the shadow map.
    void DrawFloor(FrameStats& stats);

private:
    void SetViewUniforms(const Program& program, const glm::mat4& viewProj, Vector3 eye,
                         const Lighting& l);
    void DrawMovingCasters(const Lighting& l, const std::vector<CullVolume>& views,
                           bool staticRedrawn, FrameStats& stats);

    // For instances of large meshes and for merged streams (see the shader variants).
    Program instanced_, merged_, insideReach_, unshadowed_, seeThrough_, shadowInstanced_,
        shadowMerged_;
    MeshCache meshes_;
    StaticWorld static_;
    std::vector<Drawable> moving_, gathered_;
    std::uint64_t sceneVersion_ = 0;
    // The moving casters whose shadows the views can take, this frame's and the last one's.
    std::vector<Drawable> casters_, reachedCasters_;
    std::uint64_t castersVersion_ = 0;
    std::unique_ptr<PassGeometry> shadowGeometry_;
    std::unique_ptr<MeshStream> floor_;
    std::vector<std::unique_ptr<PassGeometry>> viewGeometry_;
    std::size_t viewsThisFrame_ = 0;
    // The chunks' casters alone, and that with the moving casters drawn over it.
    GLuint staticShadowFbo_ = 0, staticShadowMap_ = 0, shadowFbo_ = 0, shadowMap_ = 0;
    GLuint sampledShadowMap_ = 0;
    glm::mat4 staticLightViewProj_{0};
    // Tiles of the moving map: where movers were drawn last, where they are now.
    static constexpr int kShadowTileTexels = 32;
    TileMask moversDrawn_{kShadowMapSize, kShadowMapSize, kShadowTileTexels};
    TileMask footprint_{kShadowMapSize, kShadowMapSize, kShadowTileTexels};
    std::uint64_t staticShadowVersion_ = 0;
};

}  // namespace engine::gl
