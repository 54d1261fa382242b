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

// Makes a square texture with only level 0 and leaves it bound on the active unit. The pixels must
// hold size rows with no padding between them.
GLuint MakeTexture(GLint internalFormat, GLenum format, int size, const void* pixels) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Rows are read back to back; the default alignment of 4 would skip bytes after
    // one-byte-per-pixel rows whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size, size, 0, format, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter reads mipmaps, and without any the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

// The defines of each fill's shader variant, by UiFill.
constexpr std::array<const char*, 3> kFillDefines = {"", "#define SPRITE\n", "#define GLYPH\n"};
constexpr std::array<const char*, 3> kFillNames = {"ui", "ui sprite", "text"};

}  // namespace

UiPass::UiPass() : font_(FontAtlas::SystemFontPaths()), resources_{font_, sprites_} {}

// Deletes GL objects, so the context must still be current here.
UiPass::~UiPass() {
    for (Stream* stream : {&screen_, &world_}) {
        glDeleteVertexArrays(1, &stream->vao);
        glDeleteBuffers(1, &stream->vbo);
    }
    glDeleteTextures(1, &spriteTexture_);
    glDeleteTextures(1, &glyphTexture_);
}

// Needs a current context. The programs are built first, so a shader that fails ends this before
// any texture or stream is made.
bool UiPass::Init(bool es) {
    for (std::size_t fill = 0; fill < programs_.size(); ++fill) {
        if (!programs_[fill].Build(kFillNames[fill], shaders::kUiVertex, shaders::kUiFragment, es,
                                   kFillDefines[fill])) {
            return false;
        }
    }
    // The atlases stay on these texture units.
    programs_[static_cast<std::size_t>(UiFill::Sprite)].Use();
    // A sampler uniform belongs to the program in use and holds a unit index, so it is set once
    // here; 0 and 1 must match the units Draw binds the atlases to.
    glUniform1i(programs_[static_cast<std::size_t>(UiFill::Sprite)].Uniform("uSprites"), 0);
    programs_[static_cast<std::size_t>(UiFill::Glyph)].Use();
    glUniform1i(programs_[static_cast<std::size_t>(UiFill::Glyph)].Uniform("uGlyphs"), 1);
    spriteTexture_ =
        MakeTexture(GL_RGBA8, GL_RGBA, SpriteAtlas::kAtlasSize, sprites_.Pixels().data());
    glyphTexture_ = MakeTexture(GL_R8, GL_RED, FontAtlas::kAtlasSize, font_.Pixels().data());
    int first, end;
    font_.TakeDirtyRows(first, end);  // all of it just went up
    MakeStream(screen_);
    MakeStream(world_);
    return kept_.Init(es);
}

// The vertex array records the buffer bound when each attribute pointer is set, so the buffer is
// bound first. Upload can later give that buffer new storage without setting the pointers again.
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
    glBindVertexArray(0);
}

// Cuts the vertices into runs of neighbouring triangles with the same fill, judged by each
// triangle's first vertex. Runs are not sorted by fill, since blending depends on paint order:
// triangles of fills 0, 0, 1 give a run of 6 vertices from 0 and one of 3 from 6.
void UiPass::Upload(const UiGeometry& geometry, Stream& stream) {
    stream.runs.clear();
    const std::vector<UiVertex>& v = geometry.vertices;
    for (std::size_t i = 0; i + 3 <= v.size(); i += 3) {
        // A mode past the last fill counts as the last, so that it cannot index outside the
        // programs.
        auto fill = std::min(static_cast<std::size_t>(v[i].mode), kFillDefines.size() - 1);
        if (stream.runs.empty() || stream.runs.back().fill != fill)
            stream.runs.push_back({static_cast<GLint>(i), 0, fill});
        stream.runs.back().count += 3;
    }
    const auto bytes = static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(UiVertex));
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    // Storage grows by half more than needed and never shrinks: 1000 bytes reserve 1500, so later
    // uploads up to 1500 reuse it.
    if (bytes > stream.capacity) {
        stream.capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, stream.capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, geometry.vertices.data());
}

// Sends only the changed rows, end excluded: 8 to 12 sends four rows from byte 8 * kAtlasSize. It
// binds on whichever unit is active, so Draw calls it before binding the atlases to their units.
void UiPass::UploadGlyphs() {
    int first, end;
    if (!font_.TakeDirtyRows(first, end)) return;
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, first, FontAtlas::kAtlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
        font_.Pixels().data() + static_cast<std::size_t>(first) * FontAtlas::kAtlasSize);
}

// Draws the vertices from `from` up to but not including `to`, in stream order. Depth state is the
// caller's; blending is left on and face culling off.
void UiPass::Draw(const Stream& stream, const glm::mat4& transform, FrameStats& stats,
                  std::size_t from, std::size_t to) {
    if (stream.runs.empty() || from >= to) return;
    UploadGlyphs();  // texts may have asked for new characters while their geometry was built
    // Uniforms are kept per program, so each needs the transform before the runs switch between
    // them.
    for (const Program& program : programs_) {
        program.Use();
        glUniformMatrix4fv(program.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(stream.vao);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: alpha 0.5 over an empty
    // target leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // An open-ended `to` can exceed GLint, so both bounds are clamped before the cast.
    const auto first = static_cast<GLint>(std::min<std::size_t>(from, INT32_MAX));
    const auto end = static_cast<GLint>(std::min<std::size_t>(to, INT32_MAX));
    for (const Run& run : stream.runs) {
        // Cuts the run to the asked range: a run of 12 from 6, asked for 9 to 15, draws 6 vertices
        // from 9.
        const GLint start = std::max(run.first, first), stop = std::min(run.first + run.count, end);
        if (start >= stop) continue;
        programs_[run.fill].Use();
        glDrawArrays(GL_TRIANGLES, start, stop - start);
        ++stats.drawCalls;
        stats.triangles += (stop - start) / 3;
    }
    glBindVertexArray(0);
}

// All vertices are uploaded once, then split: the first `kept` come from the kept image, redrawn
// only when Update asks, and the rest are drawn directly. With 300 vertices and 240 kept, 240 to
// 299 are drawn each frame.
void UiPass::DrawScreenCanvases(World& world, int width, int height, FrameStats& stats) {
    auto start = std::chrono::steady_clock::now();
    screenGeometry_.Clear();
    BuildScreenCanvases(world, width, height, resources_, screenGeometry_);
    stats.prepareMs += MsSince(start);
    Upload(screenGeometry_, screen_);
    glDisable(GL_DEPTH_TEST);
    // Pixels from the top-left corner, y down.
    const glm::mat4 transform = glm::orthoLH_NO(0.0f, static_cast<float>(width),
                                                static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    bool redraw = false;
    const std::size_t kept = kept_.Update(screenGeometry_.vertices, width, height, redraw);
    if (redraw) {
        GLint target = 0;
        // The caller's target need not be framebuffer 0, so its binding is read before BeginRedraw
        // and put back after.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        kept_.BeginRedraw();
        Draw(screen_, transform, stats, 0, kept);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, width, height);
    }
    // The kept vertices come first in paint order, so their image must go down before the rest is
    // drawn over it.
    if (kept > 0) kept_.Compose(transform, stats);
    Draw(screen_, transform, stats, kept);
}

void UiPass::DrawWorldCanvases(World& world, const glm::mat4& viewProj, Quaternion cameraRotation,
                               FrameStats& stats) {
    // The view-projection is a uniform, so only the camera's turn reaches the vertices.
    auto start = std::chrono::steady_clock::now();
    // When nothing was rebuilt, the buffer and runs of an earlier upload are drawn again under the
    // new matrix.
    bool rebuilt = worldCanvases_.Update(world, cameraRotation, resources_);
    stats.prepareMs += MsSince(start);
    if (rebuilt) Upload(worldCanvases_.Geometry(), world_);
    // In front of what they label, behind what stands before them, without hiding each other.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Draw(world_, viewProj, stats);
    // The mask also governs depth clears, so leaving it off would keep a later clear from working.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
