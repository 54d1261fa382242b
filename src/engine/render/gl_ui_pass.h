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
    void Draw(const glm::mat4& transform, FrameStats& stats);
    void UploadGlyphs();

    FontAtlas font_;
    SpriteAtlas sprites_;
    UiResources resources_;
    UiGeometry geometry_;
    Program program_, text_;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint spriteTexture_ = 0, glyphTexture_ = 0;
};

}  // namespace engine::gl
