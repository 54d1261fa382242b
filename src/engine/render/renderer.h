// The drawing interface the host loop calls after World::Step: every enabled camera of the world
// by depth, then the screen-space canvases. The OpenGL backend draws; the null backend (headless
// runs, tests) only keeps the register's screen size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// RGBA, 8 bits a channel, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;     // handed to the GPU this frame, after the renderer's own culling
    double prepareMs = 0;  // the renderer's own work on the processor, the driver's left out
    // Samples that passed the depth test in the 3D views, while they are counted; else -1.
    long long samplesPassed = -1;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws into the current framebuffer (the window) of the given size in pixels.
    virtual void Render(World& world, int width, int height) = 0;
    // Draws one frame off screen and reads it back.
    virtual Picture RenderToPicture(World& world, int width, int height) = 0;
    virtual FrameStats LastFrame() const = 0;
    // Forgets everything kept between frames, so that the next one is built from nothing.
    virtual void DropCaches() {}
    // Counts, while on, the samples that pass the depth test in the 3D views (for the render
    // benchmark: counting costs a wait for each frame's end). False when the context cannot
    // count them (OpenGL ES only tells whether any passed).
    virtual bool CountSamples(bool on) { return !on; }
    // Draws the fill floor into the window: one full-screen layer of the 3D view's own shader,
    // light, fog and shadow lookup included, which no frame of the game can undercut.
    virtual void RenderFloor(int width, int height) {
        (void)width;
        (void)height;
    }
};

// A solid mesh renderer that stays exactly as it is for this many frames after it is enabled is
// merged into the still world, drawn from there until it changes.
inline constexpr int kStillFramesToMerge = 60;

// Looks up an OpenGL function by name (the platform's loader, e.g. the window library's).
using GlFunctionLoader = void* (*)(const char* name);

// Needs a current OpenGL 3.3 core context; nullptr (with a logged reason) when it cannot start.
std::unique_ptr<Renderer> MakeGlRenderer(GlFunctionLoader loader);

// Writes a PNG file; false (with a logged reason) when it cannot.
bool WritePng(const Picture& image, const std::string& path);

}  // namespace engine
