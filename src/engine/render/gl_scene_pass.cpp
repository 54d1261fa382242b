// Shadow map and mesh drawing.
#include "engine/render/gl_scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/log.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/mesh.h"

namespace engine::gl {

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Uploads into a buffer that only grows, so that steady frames allocate nothing.
void Stream(GLenum target, GLuint buffer, GLsizeiptr bytes, const void* data,
            GLsizeiptr& capacity) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = bytes + bytes / 2;
        glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, bytes, data);
}

}  // namespace

ScenePass::~ScenePass() {
    glDeleteVertexArrays(1, &mergedVao_);
    glDeleteBuffers(1, &mergedVertices_);
    glDeleteBuffers(1, &mergedIndices_);
    glDeleteBuffers(1, &instances_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

bool ScenePass::Init(bool es) {
    if (!mesh_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, es) ||
        !shadow_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, es)) {
        return false;
    }
    glGenBuffers(1, &instances_);
    glGenBuffers(1, &mergedVertices_);
    glGenBuffers(1, &mergedIndices_);
    glGenVertexArrays(1, &mergedVao_);
    glBindVertexArray(mergedVao_);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIndices_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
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

void ScenePass::Upload() {
    Stream(GL_ARRAY_BUFFER, instances_,
           static_cast<GLsizeiptr>(list_.instances.size() * sizeof(DrawInstance)),
           list_.instances.data(), instanceCapacity_);
}

void ScenePass::Draw(const std::vector<DrawBatch>& batches, bool mergeAll, FrameStats& stats) {
    merged_.Clear();
    for (const DrawBatch& b : batches) {
        stats.triangles += b.mesh->TriangleCount() * static_cast<int>(b.count);
        if (mergeAll || b.mesh->vertices.size() <= kMergeVertexLimit) {
            AppendMerged(list_, b, merged_);
            continue;
        }
        GLsizei count = meshes_.Bind(*b.mesh, instances_, b.first * sizeof(DrawInstance));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    DrawMerged(stats);
    glBindVertexArray(0);
}

void ScenePass::DrawMerged(FrameStats& stats) {
    if (merged_.indices.empty()) return;
    glBindVertexArray(mergedVao_);
    Stream(GL_ARRAY_BUFFER, mergedVertices_,
           static_cast<GLsizeiptr>(merged_.vertices.size() * sizeof(MeshVertex)),
           merged_.vertices.data(), mergedVertexCapacity_);
    Stream(GL_ELEMENT_ARRAY_BUFFER, mergedIndices_,
           static_cast<GLsizeiptr>(merged_.indices.size() * sizeof(std::uint32_t)),
           merged_.indices.data(), mergedIndexCapacity_);
    // Merged vertices are already in the world: the instance inputs read as identity and white.
    glVertexAttrib4f(3, 1, 0, 0, 0);
    glVertexAttrib4f(4, 0, 1, 0, 0);
    glVertexAttrib4f(5, 0, 0, 1, 0);
    glVertexAttrib4f(6, 0, 0, 0, 1);
    glVertexAttrib4f(7, 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(merged_.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
    ++stats.drawCalls;
}

void ScenePass::RenderShadowMap(const std::vector<Drawable>& drawables,
                                const glm::mat4& lightViewProj, FrameStats& stats) {
    BuildDrawList(drawables, CullVolume::FromViewProjection(glm::value_ptr(lightViewProj)), {},
                  DrawPass::Shadow, list_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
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
    shadow_.Use();
    glUniformMatrix4fv(shadow_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProj));
    Upload();
    Draw(list_.opaque, false, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::RenderView(const std::vector<Drawable>& drawables, const glm::mat4& viewProj,
                           Vector3 eye, const Lighting& l, FrameStats& stats) {
    BuildDrawList(drawables, CullVolume::FromViewProjection(glm::value_ptr(viewProj)), eye,
                  DrawPass::View, list_);
    mesh_.Use();
    glUniformMatrix4fv(mesh_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(mesh_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(l.lightViewProjection));
    Vector3 sun = l.sunDirection.Normalized();
    glUniform3f(mesh_.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(mesh_.Uniform("uSunColor"), l.sunColor.r, l.sunColor.g, l.sunColor.b);
    glUniform3f(mesh_.Uniform("uAmbient"), l.ambient.r, l.ambient.g, l.ambient.b);
    glUniform1f(mesh_.Uniform("uShadowStrength"), l.shadowStrength);
    glUniform1f(mesh_.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
    glUniform1f(mesh_.Uniform("uShadowNormalOffset"), 1.5f * l.shadowTexelWorld);
    glUniform3f(mesh_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(mesh_.Uniform("uFogColor"), l.fogColor.r, l.fogColor.g, l.fogColor.b);
    glUniform2f(mesh_.Uniform("uFogRange"), l.fogStart, l.fogEnd);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glUniform1i(mesh_.Uniform("uShadowMap"), 0);
    Upload();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(list_.opaque, false, stats);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    Draw(list_.transparent, true, stats);  // merged, so the far-to-near order holds
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

}  // namespace engine::gl
