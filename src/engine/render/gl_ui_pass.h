// Canvas drawing in OpenGL: the sprite and glyph atlases as textures and one stream of UI
// vertices per pass, drawn in runs of one fill each (flat colour, sprite, text), each with the
// shader that fill needs. Internal to the render module.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/render/canvas_geometry.h"
#include "engine/render/gl_kept_canvas.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace engine::gl {

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init(bool es);
    void DrawScreenCanvases(World& world, int width, int height, FrameStats& stats);
    void DrawWorldCanvases(World& world, const glm::mat4& viewProj, Quaternion cameraRotation,
                           FrameStats& stats);

private:
    // Consecutive triangles of one fill, in the order they were built.
    struct Run {
        GLint first = 0;
        GLsizei count = 0;     // vertices
        std::size_t fill = 0;  // a UiFill
    };
    // A vertex buffer that only grows, so that uploading again allocates nothing once it is big
    // enough.
    struct Stream {
        GLuint vao = 0, vbo = 0;
        GLsizeiptr capacity = 0;
        std::vector<Run> runs;
    };
    static void MakeStream(Stream& stream);
    static void Upload(const UiGeometry& geometry, Stream& stream);
    // Draws the stream's vertices [from, to).
    void Draw(const Stream& stream, const glm::mat4& transform, FrameStats& stats,
              std::size_t from = 0, std::size_t to = SIZE_MAX);
    void UploadGlyphs();

    FontAtlas font_;
    SpriteAtlas sprites_;
    UiResources resources_;
    UiGeometry screenGeometry_;
    KeptCanvas kept_;                  // the screen canvases' still front
    WorldCanvasCache worldCanvases_;   // kept between frames, as is its stream
    std::array<Program, 3> programs_;  // by UiFill
    Stream screen_, world_;
    GLuint spriteTexture_ = 0, glyphTexture_ = 0;
};

}  // namespace engine::gl
