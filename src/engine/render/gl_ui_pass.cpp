// Uploading the atlases and drawing UI vertex streams.
#include "engine/render/gl_ui_pass.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_shaders.h"
#include "engine/render/gl_vertex_layout.h"

namespace engine::gl {
namespace {

GLuint MakeTexture(GLint internalFormat, GLenum format, int size, const void* pixels) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size, size, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

bool OnlyGlyphs(const UiGeometry& g) {
    return std::all_of(g.vertices.begin(), g.vertices.end(), [](const UiVertex& v) {
        return v.mode == static_cast<float>(UiFill::Glyph);
    });
}

}  // namespace

UiPass::UiPass() : font_(FontAtlas::SystemFontPaths()), resources_{font_, sprites_} {}

UiPass::~UiPass() {
    for (Stream* stream : {&screen_, &world_}) {
        glDeleteVertexArrays(1, &stream->vao);
        glDeleteBuffers(1, &stream->vbo);
    }
    glDeleteTextures(1, &spriteTexture_);
    glDeleteTextures(1, &glyphTexture_);
}

bool UiPass::Init(bool es) {
    if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment, es) ||
        !text_.Build("text", shaders::kUiVertex, shaders::kTextFragment, es)) {
        return false;
    }
    spriteTexture_ =
        MakeTexture(GL_RGBA8, GL_RGBA, SpriteAtlas::kAtlasSize, sprites_.Pixels().data());
    glyphTexture_ = MakeTexture(GL_R8, GL_RED, FontAtlas::kAtlasSize, font_.Pixels().data());
    int first, end;
    font_.TakeDirtyRows(first, end);  // all of it just went up
    MakeStream(screen_);
    MakeStream(world_);
    return true;
}

void UiPass::MakeStream(Stream& stream) {
    glGenVertexArrays(1, &stream.vao);
    glBindVertexArray(stream.vao);
    glGenBuffers(1, &stream.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, mode)));
    glBindVertexArray(0);
}

void UiPass::Upload(const UiGeometry& geometry, Stream& stream) {
    stream.onlyGlyphs = OnlyGlyphs(geometry);
    const auto bytes = static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(UiVertex));
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    if (bytes > stream.capacity) {
        stream.capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, stream.capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, geometry.vertices.data());
}

void UiPass::UploadGlyphs() {
    int first, end;
    if (!font_.TakeDirtyRows(first, end)) return;
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, first, FontAtlas::kAtlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
        font_.Pixels().data() + static_cast<std::size_t>(first) * FontAtlas::kAtlasSize);
}

void UiPass::Draw(const Stream& stream, std::size_t vertexCount, const glm::mat4& transform,
                  FrameStats& stats) {
    if (vertexCount == 0) return;
    UploadGlyphs();  // texts may have asked for new characters while their geometry was built
    const Program& program = stream.onlyGlyphs ? text_ : program_;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glUniform1i(program.Uniform("uSprites"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glUniform1i(program.Uniform("uGlyphs"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(stream.vao);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount));
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertexCount / 3);
}

void UiPass::DrawScreenCanvases(World& world, int width, int height, FrameStats& stats) {
    auto start = std::chrono::steady_clock::now();
    screenGeometry_.Clear();
    BuildScreenCanvases(world, width, height, resources_, screenGeometry_);
    stats.prepareMs += MsSince(start);
    Upload(screenGeometry_, screen_);
    glDisable(GL_DEPTH_TEST);
    // Pixels from the top-left corner, y down.
    Draw(screen_, screenGeometry_.vertices.size(),
         glm::orthoLH_NO(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f,
                         1.0f),
         stats);
}

void UiPass::DrawWorldCanvases(World& world, const glm::mat4& viewProj, Quaternion cameraRotation,
                               FrameStats& stats) {
    // The view-projection is a uniform, so only the camera's turn reaches the vertices.
    auto start = std::chrono::steady_clock::now();
    bool rebuilt = worldCanvases_.Update(world, cameraRotation, resources_);
    stats.prepareMs += MsSince(start);
    if (rebuilt) Upload(worldCanvases_.Geometry(), world_);
    // In front of what they label, behind what stands before them, without hiding each other.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Draw(world_, worldCanvases_.Geometry().vertices.size(), viewProj, stats);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
