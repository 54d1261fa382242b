// Canvas drawing in OpenGL: the sprite and glyph atlases as textures and one stream of UI
// vertices per pass, so a whole layer of UI is one draw call. Internal to the render module.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/render/canvas_geometry.h"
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
    // A vertex buffer that only grows, so that uploading again allocates nothing once it is big
    // enough.
    struct Stream {
        GLuint vao = 0, vbo = 0;
        GLsizeiptr capacity = 0;
        bool onlyGlyphs = false;  // drawn with the one-texture text shader
    };
    static void MakeStream(Stream& stream);
    static void Upload(const UiGeometry& geometry, Stream& stream);
    void Draw(const Stream& stream, std::size_t vertexCount, const glm::mat4& transform,
              FrameStats& stats);
    void UploadGlyphs();

    FontAtlas font_;
    SpriteAtlas sprites_;
    UiResources resources_;
    UiGeometry screenGeometry_;
    WorldCanvasCache worldCanvases_;  // kept between frames, as is its stream
    Program program_, text_;
    Stream screen_, world_;
    GLuint spriteTexture_ = 0, glyphTexture_ = 0;
};

}  // namespace engine::gl
