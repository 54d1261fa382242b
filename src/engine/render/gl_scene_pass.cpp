// Shadow map and mesh drawing.
#include "engine/render/gl_scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/log.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/mesh.h"

namespace engine::gl {

ScenePass::~ScenePass() {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

bool ScenePass::Init(bool es) {
    using namespace shaders;
    constexpr const char* kMerged = "#define WORLD_VERTICES\n";
    if (!instanced_.Build("mesh", kMeshVertex, kMeshFragment, es) ||
        !merged_.Build("merged mesh", kMeshVertex, kMeshFragment, es, kMerged) ||
        !unshadowed_.Build("unshadowed mesh", kMeshVertex, kMeshFragment, es,
                           "#define WORLD_VERTICES\n#define UNSHADOWED\n") ||
        !seeThrough_.Build("see-through mesh", kMeshVertex, kMeshFragment, es,
                           "#define WORLD_VERTICES\n#define SEE_THROUGH\n") ||
        !shadowInstanced_.Build("shadow", kShadowVertex, kShadowFragment, es) ||
        !shadowMerged_.Build("merged shadow", kShadowVertex, kShadowFragment, es, kMerged)) {
        return false;
    }
    shadowGeometry_ = std::make_unique<PassGeometry>();
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth texture gives each of the four taps a smooth edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("renderer: the shadow map framebuffer is incomplete");
    return complete;
}

void ScenePass::BeginFrame(std::vector<Drawable> drawables) {
    if (drawables != drawables_) ++sceneVersion_;
    drawables_ = std::move(drawables);
}

void ScenePass::EndFrame() {
    viewsThisFrame_ = 0;
    meshes_.EndFrame();
}

void ScenePass::RenderShadowMap(const glm::mat4& lightViewProj, FrameStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    // The map of the same casters seen from the same place is still in the texture.
    glm::vec2 pixels(kShadowMapSize);
    if (!shadowGeometry_->Update(drawables_, sceneVersion_, lightViewProj, pixels, {},
                                 DrawPass::Shadow)) {
        return;
    }
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // The sides facing the sun are enough for closed shapes; a plane casts from its front.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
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
    geometry.Update(drawables_, sceneVersion_, viewProj, pixels, eye, DrawPass::View,
                    l.shadowStrength > 0 ? &l.lightViewProjection : nullptr);
    for (const Program* program : {&instanced_, &merged_, &unshadowed_, &seeThrough_})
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
    seeThrough_.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    geometry.DrawTransparent(stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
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
    glUniform1f(program.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
    glUniform1f(program.Uniform("uShadowNormalOffset"), 1.5f * l.shadowTexelWorld);
    glUniform3f(program.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(program.Uniform("uFogColor"), l.fogColor.r, l.fogColor.g, l.fogColor.b);
    glUniform2f(program.Uniform("uFogRange"), l.fogStart, l.fogEnd);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glUniform1i(program.Uniform("uShadowMap"), 0);
}

}  // namespace engine::gl
