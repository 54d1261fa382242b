// The still part of the screen canvases kept as a picture. The triangles at the front of a
// frame's stream that were the same in the last frame are drawn once into a texture, with their
// coverage, and laid over each following frame in one blend a pixel, in the tiles they cover,
// for as long as they stay the same; the rest is drawn over them as before. A HUD stacks plates,
// icons and texts, so this spares most of its blending. Internal to the render module.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_mask.h"
#include "engine/render/ui_geometry.h"

namespace engine::gl {

class KeptCanvas {
public:
    KeptCanvas() = default;
    ~KeptCanvas();
    KeptCanvas(const KeptCanvas&) = delete;
    KeptCanvas& operator=(const KeptCanvas&) = delete;

    bool Init(bool es);
    // How many of this frame's `vertices`, from the front, the kept picture stands for; 0 when
    // it stands for none. True in `redraw` when they must be drawn into it first (between
    // BeginRedraw and the caller binding its own framebuffer again).
    std::size_t Update(const std::vector<UiVertex>& vertices, int width, int height, bool& redraw);
    void BeginRedraw();
    // Lays the picture over the bound framebuffer, `transform` taking pixels to clip space.
    void Compose(const glm::mat4& transform, FrameStats& stats);

private:
    void Resize(int width, int height);
    void Keep(const std::vector<UiVertex>& vertices, std::size_t count);

    Program compose_;
    GLuint fbo_ = 0, texture_ = 0, vao_ = 0, vbo_ = 0;
    GLsizeiptr vboCapacity_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<UiVertex> last_, kept_;
    std::vector<float> cover_;  // the tiles' corners, two triangles a rectangle
    TileMask tiles_{0, 0, 1};
    int stillLonger_ = 0;  // frames in a row in which more than the kept part stayed the same
};

}  // namespace engine::gl
