// The OpenGL renderer: per frame the shadow map of the main camera's surroundings, every camera
// into its viewport (meshes, then world-space canvases), then the screen-space canvases.
#include <cmath>
#include <cstring>
#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_scene_pass.h"
#include "engine/render/gl_ui_pass.h"
#include "engine/render/render_math.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Where the camera looks at the sea level, or a point ahead of it when it looks up.
Vector3 ShadowCenter(const Camera& camera, float extent) {
    const Transform& t = camera.transform();
    Vector3 p = t.Position(), f = t.Forward();
    // Solves p.y + along * f.y = 0. From a height of 10 with f.y = -0.5, along is 20. The -0.05
    // limit keeps the division away from zero and leaves out nearly level views.
    if (f.y < -0.05f) {
        float along = -p.y / f.y;
        if (along < extent * 4) return p + f * along;
    }
    // Level or upward views, and hits at four extents or farther, use a point one extent ahead, so
    // the shadows stay around the camera rather than near the horizon.
    return p + f * extent;
}

// The part of the shadow map the views take shadows from moves in steps of this many texels:
// a whole number, so that shadow edges do not crawl as the camera moves. The map itself reaches
// half the shadow distance further every way and moves in steps of that margin twice (a whole
// number of texels too), so that a walking camera needs it drawn again only every 30 units or
// so; its texels are as large as those of a map of 1024 over the shadow distance.
constexpr int kReachStepTexels = 64;
constexpr float kMapMargin = 0.5f;

// Splits c into its parts along the light's own axes, rounds each part and puts them together
// again. With a step of 5, a part of 12 becomes 10 and 13 becomes 15. `dir` must have unit length,
// as the parts are plain dot products.
Vector3 SnapToSteps(Vector3 c, Vector3 dir, float step) {
    // For a nearly vertical light the cross product with Up would shrink towards zero and give no
    // usable right axis, so Forward takes its place.
    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Vector3 right = Vector3::Cross(up, dir).Normalized();
    Vector3 up2 = Vector3::Cross(dir, right);
    auto snap = [step](float v) { return std::round(v / step) * step; };
    // Along the light too: the depth range reaches far beyond the square's step either way, and
    // a square that slides only in depth would still draw the map again.
    return right * snap(Vector3::Dot(c, right)) + up2 * snap(Vector3::Dot(c, up2)) +
           dir * snap(Vector3::Dot(c, dir));
}

// GL_SAMPLES_PASSED, which OpenGL ES lacks (its headers too).
constexpr GLenum kSamplesPassed = 0x8914;

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

class GlRenderer final : public Renderer {
public:
    bool Init() {
        const auto* version = reinterpret_cast<const char*>(gl::glGetString(GL_VERSION));
        bool es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
        Log::Info(std::string("renderer: OpenGL ") + (version ? version : "?") + ", " +
                  reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER)));
        GLuint vao = 0;  // core profiles draw nothing without a bound vertex array
        gl::glGenVertexArrays(1, &vao);
        es_ = es;
        return scene_.Init(es) && ui_.Init(es);
    }
    ~GlRenderer() override { CountSamples(false); }

    void Render(World& world, int width, int height) override { Draw(world, width, height, 0); }

    Picture RenderToPicture(World& world, int width, int height) override;
    FrameStats LastFrame() const override { return stats_; }
    void DropCaches() override { scene_.Forget(); }
    bool CountSamples(bool on) override;
    void RenderFloor(int width, int height) override;

private:
    void Draw(World& world, int width, int height, GLuint target);
    gl::Lighting Light(const RenderScene& rs, FrameStats& stats, GLuint target);
    void DrawCamera(const Camera& camera, const gl::Lighting& lighting, int width, int height);
    void ClearTarget(GLuint target, int width, int height);
    // Around what is counted: the samples that passed go to the frame's stats.
    void BeginCount();
    void EndCount();

    gl::ScenePass scene_;
    bool es_ = false;
    GLuint sampleQuery_ = 0;  // while samples are counted
    gl::UiPass ui_;
    FrameStats stats_;
    std::vector<Camera*> cameras_;
};

gl::Lighting GlRenderer::Light(const RenderScene& rs, FrameStats& stats, GLuint target) {
    const RenderSettings& s = rs.settings;
    gl::Lighting l;
    l.ambient = s.ambientLight;
    if (s.fog) {
        l.fogColor = s.fogColor;
        l.fogStart = s.fogStartDistance;
        l.fogEnd = s.fogEndDistance;
    }
    const DirectionalLight* sun = rs.Sun();
    if (!sun) return l;
    l.sunDirection = sun->transform().Forward();
    l.sunColor = Scaled(sun->color, sun->intensity);
    const Camera* main = Camera::Main();
    if (!sun->shadows || !main || !main->shadows || sun->shadowStrength <= 0) return l;
    const float extent = std::max(s.shadowDistance, 1.0f), mapExtent = extent * (1 + kMapMargin);
    const float texel = 2 * mapExtent / gl::ScenePass::kShadowMapSize;
    Vector3 dir = l.sunDirection.Normalized();
    Vector3 view = ShadowCenter(*main, extent);
    l.lightViewProjection =
        LightViewProjection(SnapToSteps(view, dir, 2 * kMapMargin * extent), dir, mapExtent);
    l.shadowReach =
        LightViewProjection(SnapToSteps(view, dir, texel * kReachStepTexels), dir, extent);
    // Both views of the sun turn alike: the reach's corners are a square of the map.
    glm::mat4 reachToMap = l.lightViewProjection * glm::inverse(l.shadowReach);
    glm::vec4 lo = reachToMap * glm::vec4(-1, -1, 0, 1), hi = reachToMap * glm::vec4(1, 1, 1, 1);
    l.shadowBounds = glm::vec4(lo.x, lo.y, hi.x, hi.y) * 0.5f + 0.5f;
    l.shadowFar = hi.z * 0.5f + 0.5f;
    l.shadowStrength = sun->shadowStrength;
    l.shadowTexelWorld = texel;
    scene_.RenderShadowMap(l.lightViewProjection, stats);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, target);
    return l;
}

void GlRenderer::DrawCamera(const Camera& camera, const gl::Lighting& lighting, int width,
                            int height) {
    auto px = [](float v, int size) {
        return static_cast<GLint>(std::lround(v * static_cast<float>(size)));
    };
    // Edges are rounded, not sizes, so neighbouring cameras share an edge. In a width of 1001,
    // halves split at 501: the left one gets 501 pixels and the right one 500, with no gap or
    // overlap.
    GLint x = px(camera.rect.x, width), y = px(camera.rect.y, height);
    GLint w = px(camera.rect.x + camera.rect.width, width) - x;
    GLint h = px(camera.rect.y + camera.rect.height, height) - y;
    // An empty rectangle has nothing to show, and a height of 0 would break the aspect ratio
    // below.
    if (w <= 0 || h <= 0) return;
    gl::glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor; without it, clearing for one camera
    // would wipe the others' pictures.
    gl::glScissor(x, y, w, h);
    gl::glEnable(GL_SCISSOR_TEST);
    // A depth clear does nothing while depth writes are off, so they are switched on first.
    gl::glDepthMask(GL_TRUE);
    const Color& bg = camera.backgroundColor;
    gl::glClearColor(bg.r, bg.g, bg.b, 1);
    if (camera.clearFlags == CameraClear::SolidColor) {
        gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClear::DepthOnly) {
        gl::glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Transform& t = camera.transform();
    glm::mat4 viewProj = ProjectionMatrix(camera, static_cast<float>(w) / static_cast<float>(h)) *
                         ViewMatrix(t.Position(), t.Rotation());
    scene_.RenderView(viewProj, glm::vec2(w, h), t.Position(), lighting, stats_);
    ui_.DrawWorldCanvases(camera.world(), viewProj, t.Rotation(), stats_);
    gl::glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::CountSamples(bool on) {
    if (!on || es_) {
        if (sampleQuery_) gl::glDeleteQueries(1, &sampleQuery_);
        sampleQuery_ = 0;
        return !on;
    }
    if (!sampleQuery_) gl::glGenQueries(1, &sampleQuery_);
    return true;
}

void GlRenderer::BeginCount() {
    if (sampleQuery_) gl::glBeginQuery(kSamplesPassed, sampleQuery_);
}

void GlRenderer::EndCount() {
    if (!sampleQuery_) return;
    gl::glEndQuery(kSamplesPassed);
    GLuint samples = 0;
    gl::glGetQueryObjectuiv(sampleQuery_, GL_QUERY_RESULT, &samples);
    stats_.samplesPassed = samples;
}

void GlRenderer::ClearTarget(GLuint target, int width, int height) {
    gl::glBindFramebuffer(GL_FRAMEBUFFER, target);
    gl::glViewport(0, 0, width, height);
    gl::glDepthMask(GL_TRUE);
    gl::glClearColor(0, 0, 0, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::RenderFloor(int width, int height) {
    stats_ = {};
    ClearTarget(0, width, height);
    BeginCount();
    scene_.DrawFloor(stats_);
    EndCount();
}

void GlRenderer::Draw(World& world, int width, int height, GLuint target) {
    RenderScene& rs = world.Service<RenderScene>();
    rs.SetScreenSize(width, height);
    stats_ = {};
    scene_.BeginFrame(rs.Renderers(), stats_);
    ClearTarget(target, width, height);
    gl::Lighting lighting = Light(rs, stats_, target);
    lighting.time = static_cast<float>(std::fmod(world.clock().time, 60.0));
    gl::Lighting unshadowed = lighting;
    unshadowed.shadowStrength = 0;
    rs.CamerasInOrder(cameras_);
    BeginCount();
    // A camera without shadows (an overview high above) draws the scene lit but unshadowed.
    for (const Camera* camera : cameras_)
        DrawCamera(*camera, camera->shadows ? lighting : unshadowed, width, height);
    EndCount();
    gl::glViewport(0, 0, width, height);
    ui_.DrawScreenCanvases(world, width, height, stats_);
    scene_.EndFrame();
}

// Draws a whole frame into temporary buffers and copies it out. If the framebuffer is incomplete,
// the picture has the asked size but no pixels, so callers should look at `rgba`.
Picture GlRenderer::RenderToPicture(World& world, int width, int height) {
    GLuint fbo = 0, buffers[2] = {};
    gl::glGenFramebuffers(1, &fbo);
    gl::glGenRenderbuffers(2, buffers);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl::glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    gl::glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers[0]);
    gl::glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    gl::glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    Picture image{width, height, {}};
    if (gl::glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: cannot make an off-screen picture of " + std::to_string(width) +
                   " x " + std::to_string(height));
    } else {
        Draw(world, width, height, fbo);
        auto row = static_cast<std::size_t>(width) * 4;
        std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
        gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        image.rgba.resize(flipped.size());
        for (int y = 0; y < height; ++y) {  // OpenGL reads bottom row first
            // With a height of 3, row 0 of the picture comes from row 2 of what was read.
            std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                        &flipped[static_cast<std::size_t>(height - 1 - y) * row], row);
        }
    }
    // Leaves the default framebuffer bound, whatever was bound before the call.
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::glDeleteRenderbuffers(2, buffers);
    gl::glDeleteFramebuffers(1, &fbo);
    return image;
}

}  // namespace

// The functions must be loaded before the renderer is made, since Init() and the destructors of
// its passes call them. Any failure gives null.
std::unique_ptr<Renderer> MakeGlRenderer(GlFunctionLoader loader) {
    if (!loader || !gl::LoadFunctions(loader)) return nullptr;
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->Init()) return nullptr;
    return renderer;
}

}  // namespace engine
