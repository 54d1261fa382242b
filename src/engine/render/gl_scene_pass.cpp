// Shadow map and mesh drawing.
#include "engine/render/gl_scene_pass.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/log.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

using Clock = std::chrono::steady_clock;

// A depth texture for shadow lookups and the framebuffer that draws into it. Sixteen bits are
// plenty for the map's depth range against the lookup's bias (a step is about a fortieth of
// it), and a software renderer fetches and unpacks them faster than 24.
bool MakeDepthTarget(int size, GLuint& fbo, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering of a compared depth texture gives each of the four taps a smooth edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) glClear(GL_DEPTH_BUFFER_BIT);  // nothing casts yet
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("renderer: the shadow map framebuffer is incomplete");
    return complete;
}

// The state every shadow-map draw runs in.
void BeginShadowDraw(GLuint fbo, int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size, size);
    // A scissor left on would cut both the clear and the casters down to some camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // The sides facing the sun are enough for closed shapes; a plane casts from its front.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Pushes the stored depths away from the sun, more on steep slopes, against surfaces shadowing
    // themselves. It stays on after this function, so callers switch it off when their casters are
    // drawn.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
}

// The texels of the map a caster's shadow may cover, with a margin for filtering.
TexelRect Footprint(const Drawable& d, const glm::mat4& lightViewProj, int size) {
    const float half = 0.5f * static_cast<float>(size);
    const float perUnit = half * glm::length(glm::vec3(glm::row(lightViewProj, 0)));
    glm::vec4 c = lightViewProj * glm::vec4(d.center.x, d.center.y, d.center.z, 1);
    float x = (c.x + 1) * half, y = (c.y + 1) * half, reach = d.radius * perUnit + 2;
    return {static_cast<int>(std::floor(x - reach)), static_cast<int>(std::floor(y - reach)),
            static_cast<int>(std::ceil(x + reach)), static_cast<int>(std::ceil(y + reach))};
}

// Whether the caster's shadow, cast along the light until the far side of the reach, may fall
// where one of `views` looks.
bool ShadowInViews(const Drawable& d, const Lighting& l, const std::vector<CullVolume>& views) {
    const Vector3 dir = l.sunDirection.Normalized();
    const glm::vec4 depthRow = glm::row(l.shadowReach, 2);  // clip depth of the reach, -1..1
    const float perUnit = glm::dot(glm::vec3(depthRow), glm::vec3(dir.x, dir.y, dir.z));
    const float depth = glm::dot(depthRow, glm::vec4(d.center.x, d.center.y, d.center.z, 1));
    const float length = perUnit > 0 ? std::max(1 - depth, 0.0f) / perUnit : 0;
    // The lookup moves off the surface and filters its neighbours: a few texels of room.
    const float radius = d.radius + 3 * l.shadowTexelWorld;
    return std::any_of(views.begin(), views.end(), [&](const CullVolume& v) {
        return v.IntersectsSwept(d.center, radius, dir * length);
    });
}

// The casters among `moving` whose shadow can fall inside the reach (its square of the map,
// widened by the filter's taps) where a view looks: no view reads the rest of the map, so the
// others are neither drawn into it nor copied back after.
void CastersInReach(const std::vector<Drawable>& moving, const Lighting& l,
                    const std::vector<CullVolume>& views, int size,
                    std::vector<Drawable>& casters) {
    casters.clear();
    const auto texels = [size](float v) { return v * static_cast<float>(size); };
    const glm::vec4 b = l.shadowBounds;
    const TexelRect square{static_cast<int>(std::floor(texels(b.x))) - 2,
                           static_cast<int>(std::floor(texels(b.y))) - 2,
                           static_cast<int>(std::ceil(texels(b.z))) + 2,
                           static_cast<int>(std::ceil(texels(b.w))) + 2};
    for (const Drawable& d : moving) {
        if (!d.castShadows) continue;
        TexelRect f = Footprint(d, l.lightViewProjection, size);
        if (f.x0 < square.x1 && f.x1 > square.x0 && f.y0 < square.y1 && f.y1 > square.y0 &&
            ShadowInViews(d, l, views)) {
            casters.push_back(d);
        }
    }
}

// Marks the tiles that `casters` may cover.
void MarkFootprint(const std::vector<Drawable>& casters, const glm::mat4& lightViewProj, int size,
                   TileMask& tiles) {
    tiles.Clear();
    for (const Drawable& d : casters)
        tiles.Mark(Footprint(d, lightViewProj, size));
}

}  // namespace

ScenePass::~ScenePass() {
    // OpenGL ignores the name 0, so this also works when Init() stopped before making the targets.
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteFramebuffers(1, &staticShadowFbo_);
    glDeleteTextures(1, &staticShadowMap_);
}

bool ScenePass::Init(bool es) {
    using namespace shaders;
    constexpr const char* kMerged = "#define WORLD_VERTICES\n";
    if (!instanced_.Build("mesh", kMeshVertex, kMeshFragment, es) ||
        !merged_.Build("merged mesh", kMeshVertex, kMeshFragment, es, kMerged) ||
        !insideReach_.Build("mesh inside the reach", kMeshVertex, kMeshFragment, es,
                            "#define WORLD_VERTICES\n#define INSIDE_REACH\n") ||
        !unshadowed_.Build("unshadowed mesh", kMeshVertex, kMeshFragment, es,
                           "#define WORLD_VERTICES\n#define UNSHADOWED\n") ||
        !seeThrough_.Build("see-through mesh", kMeshVertex, kMeshFragment, es,
                           "#define WORLD_VERTICES\n#define SEE_THROUGH\n") ||
        !shadowInstanced_.Build("shadow", kShadowVertex, kShadowFragment, es) ||
        !shadowMerged_.Build("merged shadow", kShadowVertex, kShadowFragment, es, kMerged)) {
        return false;
    }
    shadowGeometry_ = std::make_unique<PassGeometry>();
    return MakeDepthTarget(kShadowMapSize, staticShadowFbo_, staticShadowMap_) &&
           MakeDepthTarget(kShadowMapSize, shadowFbo_, shadowMap_);
}

void ScenePass::BeginFrame(const std::vector<MeshRenderer*>& renderers, FrameStats& stats) {
    auto start = Clock::now();
    static_.Gather(renderers, gathered_);
    // The version is what tells each pass's geometry that its input changed. A single moved
    // drawable is enough to raise it, while a frame with the same list leaves it alone.
    if (gathered_ != moving_) ++sceneVersion_;
    // Swapping lets both vectors keep their memory; Gather() empties the old list before filling
    // it again.
    std::swap(gathered_, moving_);
    stats.prepareMs += MsSince(start);
}

void ScenePass::Forget() {
    static_.Forget();
    moving_.clear();
    casters_.clear();
    ++sceneVersion_;
    ++castersVersion_;
    staticShadowVersion_ = 0;
}

void ScenePass::EndFrame() {
    viewsThisFrame_ = 0;
    meshes_.EndFrame();
}

void ScenePass::RenderShadowMap(const Lighting& l, const std::vector<CullVolume>& views,
                                FrameStats& stats) {
    const glm::mat4& lightViewProj = l.lightViewProjection;
    // The chunks' map seen from the same place is still in its texture.
    bool staticOld =
        lightViewProj != staticLightViewProj_ || static_.Version() != staticShadowVersion_;
    if (staticOld) {
        staticLightViewProj_ = lightViewProj;
        staticShadowVersion_ = static_.Version();
        BeginShadowDraw(staticShadowFbo_, kShadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        shadowMerged_.Use();
        glUniformMatrix4fv(shadowMerged_.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(lightViewProj));
        static_.DrawCasters(lightViewProj, kShadowMapSize, stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    DrawMovingCasters(l, views, staticOld, stats);
}

void ScenePass::DrawMovingCasters(const Lighting& l, const std::vector<CullVolume>& views,
                                  bool staticRedrawn, FrameStats& stats) {
    auto start = Clock::now();
    const glm::mat4& lightViewProj = l.lightViewProjection;
    CastersInReach(moving_, l, views, kShadowMapSize, reachedCasters_);
    if (reachedCasters_ != casters_) ++castersVersion_;
    std::swap(reachedCasters_, casters_);
    bool changed = shadowGeometry_->Update(casters_, castersVersion_, lightViewProj,
                                           glm::vec2(kShadowMapSize), {}, DrawPass::Shadow);
    stats.prepareMs += MsSince(start);
    if (shadowGeometry_->Empty()) {
        sampledShadowMap_ = staticShadowMap_;
        moversDrawn_.MarkAll();  // whatever the moving map holds is old
        return;
    }
    sampledShadowMap_ = shadowMap_;
    if (!changed && !staticRedrawn) return;
    // Only the tiles where the moving casters were and are now are copied back from the chunks'
    // map: a whole map's copy costs a software renderer as much as a full-screen pass.
    MarkFootprint(casters_, lightViewProj, kShadowMapSize, footprint_);
    if (staticRedrawn) moversDrawn_.MarkAll();
    moversDrawn_.Add(footprint_);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, staticShadowFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
    for (const TexelRect& r : moversDrawn_.Rects()) {
        glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    std::swap(moversDrawn_, footprint_);  // the footprint is marked afresh next time
    BeginShadowDraw(shadowFbo_, kShadowMapSize);
    for (const Program* program : {&shadowInstanced_, &shadowMerged_}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(lightViewProj));
    }
    shadowInstanced_.Use();
    shadowGeometry_->DrawInstanced(meshes_, stats);
    shadowMerged_.Use();
    shadowGeometry_->DrawOpaque(stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::RenderView(const glm::mat4& viewProj, glm::vec2 pixels, Vector3 eye,
                           const Lighting& l, FrameStats& stats) {
    if (viewsThisFrame_ == viewGeometry_.size())
        viewGeometry_.push_back(std::make_unique<PassGeometry>());
    PassGeometry& geometry = *viewGeometry_[viewsThisFrame_++];
    const glm::mat4* shadow = l.shadowStrength > 0 ? &l.shadowReach : nullptr;
    auto start = Clock::now();
    geometry.Update(moving_, sceneVersion_, viewProj, pixels, eye, DrawPass::View, shadow);
    stats.prepareMs += MsSince(start);
    for (const Program* program :
         {&instanced_, &merged_, &insideReach_, &unshadowed_, &seeThrough_})
        SetViewUniforms(*program, viewProj, eye, l);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    instanced_.Use();
    geometry.DrawInstanced(meshes_, stats);
    merged_.Use();
    geometry.DrawOpaque(stats);
    unshadowed_.Use();
    geometry.DrawUnshadowed(stats);
    // The lookup moves off the surface by the normal offset; a texel more for rounding.
    const ViewShading shading{shadow, 2.5f * l.shadowTexelWorld, &insideReach_, &merged_,
                              &unshadowed_};
    static_.DrawView(viewProj, pixels, eye, shading, stats);
    seeThrough_.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    geometry.DrawTransparent(stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawFloor(FrameStats& stats) {
    if (!floor_) {
        // The screen's corners at mid depth: with the view and the light at identity, the
        // positions are clip coordinates and shadow-map coordinates at once.
        std::vector<MeshVertex> corners;
        for (float y : {-1.0f, 1.0f}) {
            for (float x : {-1.0f, 1.0f})
                corners.push_back({{x, y, 0}, {0, 0, -1}, {0.55f, 0.6f, 0.5f, 1}});
        }
        floor_ = std::make_unique<MeshStream>();
        floor_->Upload(corners, {0, 1, 2, 2, 1, 3});
    }
    Lighting l;
    l.sunDirection = Vector3{0.3f, -0.8f, 0.5f}.Normalized();
    l.sunColor = {0.8f, 0.8f, 0.7f, 1};
    l.ambient = {0.4f, 0.4f, 0.45f, 1};
    l.shadowStrength = 0.6f;
    sampledShadowMap_ = staticShadowMap_;
    SetViewUniforms(insideReach_, glm::mat4(1), {0, 0, -1}, l);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(floor_->vao);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += 2;
}

void ScenePass::SetViewUniforms(const Program& program, const glm::mat4& viewProj, Vector3 eye,
                                const Lighting& l) {
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(l.lightViewProjection));
    Vector3 sun = l.sunDirection.Normalized();
    glUniform3f(program.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(program.Uniform("uSunColor"), l.sunColor.r, l.sunColor.g, l.sunColor.b);
    glUniform3f(program.Uniform("uAmbient"), l.ambient.r, l.ambient.g, l.ambient.b);
    glUniform1f(program.Uniform("uShadowStrength"), l.shadowStrength);
    glUniform4f(program.Uniform("uShadowBounds"), l.shadowBounds.x, l.shadowBounds.y,
                l.shadowBounds.z, l.shadowBounds.w);
    glUniform1f(program.Uniform("uShadowFar"), l.shadowFar);
    glUniform1f(program.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
    glUniform1f(program.Uniform("uShadowNormalOffset"), 1.5f * l.shadowTexelWorld);
    glUniform3f(program.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(program.Uniform("uFogColor"), l.fogColor.r, l.fogColor.g, l.fogColor.b);
    glUniform2f(program.Uniform("uFogRange"), l.fogStart, l.fogEnd);
    glUniform1f(program.Uniform("uTime"), l.time);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sampledShadowMap_);
    glUniform1i(program.Uniform("uShadowMap"), 0);
}

}  // namespace engine::gl
