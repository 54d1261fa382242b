// Keeping, drawing and laying over the still part of the screen canvases.
#include "engine/render/gl_kept_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_vertex_layout.h"

namespace engine::gl {
namespace {

// Tiles of this many pixels a side: a HUD's plates are a few tiles across.
constexpr int kTilePixels = 16;
// A longer still part is kept after it has stayed so for this many frames, so that a part
// that changes every few frames (a counter) does not make the picture be drawn again and again.
constexpr int kFramesToGrow = 10;

const char* const kComposeVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uTransform;
void main() {
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// The kept picture holds colour times coverage, and the coverage: laid over with (one, one
// minus its alpha), it gives what drawing its layers one by one gives.
const char* const kComposeFragment = R"(
uniform sampler2D uKept;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uKept, ivec2(gl_FragCoord.xy), 0);
}
)";

// Whole triangles from the front that `a` and `b` share.
std::size_t SharedFront(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    // The bytes, as the buffer holds them: a vertex is kept only when it is exactly the same.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    while (i < n && std::memcmp(&a[i], &b[i], sizeof(UiVertex)) == 0)
        ++i;
    return i - i % 3;
}

}  // namespace

KeptCanvas::~KeptCanvas() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

bool KeptCanvas::Init(bool es) {
    if (!compose_.Build("kept canvas", kComposeVertex, kComposeFragment, es)) return false;
    compose_.Use();
    glUniform1i(compose_.Uniform("uKept"), 0);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), BufferOffset(0));
    glBindVertexArray(0);
    return true;
}

void KeptCanvas::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    tiles_ = TileMask(width, height, kTilePixels);
    kept_.clear();
    if (!texture_) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &fbo_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    if (!complete) width_ = height_ = 0;  // nothing is kept; everything is drawn as it comes
}

std::size_t KeptCanvas::Update(const std::vector<UiVertex>& vertices, int width, int height,
                               bool& redraw) {
    redraw = false;
    if (width != width_ || height != height_) Resize(width, height);
    const std::size_t still = width_ > 0 ? SharedFront(vertices, last_) : 0;
    last_ = vertices;
    const bool keptHolds = !kept_.empty() && SharedFront(vertices, kept_) >= kept_.size();
    stillLonger_ = keptHolds && still > kept_.size() ? stillLonger_ + 1 : 0;
    if (keptHolds && stillLonger_ < kFramesToGrow) return kept_.size();
    stillLonger_ = 0;
    Keep(vertices, still);
    redraw = still > 0;
    return still;
}

void KeptCanvas::Keep(const std::vector<UiVertex>& vertices, std::size_t count) {
    kept_.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count));
    tiles_.Clear();
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        float x0 = std::min({vertices[i].x, vertices[i + 1].x, vertices[i + 2].x});
        float x1 = std::max({vertices[i].x, vertices[i + 1].x, vertices[i + 2].x});
        float y0 = std::min({vertices[i].y, vertices[i + 1].y, vertices[i + 2].y});
        float y1 = std::max({vertices[i].y, vertices[i + 1].y, vertices[i + 2].y});
        tiles_.Mark({static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                     static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1});
    }
    cover_.clear();
    for (const TexelRect& r : tiles_.Rects()) {
        const auto x0 = static_cast<float>(r.x0), y0 = static_cast<float>(r.y0);
        const auto x1 = static_cast<float>(r.x1), y1 = static_cast<float>(r.y1);
        cover_.insert(cover_.end(), {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1});
    }
    UploadBuffer(GL_ARRAY_BUFFER, vbo_, Bytes(cover_), cover_.data(), vboCapacity_);
}

void KeptCanvas::BeginRedraw() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void KeptCanvas::Compose(const glm::mat4& transform, FrameStats& stats) {
    if (cover_.empty()) return;
    compose_.Use();
    glUniformMatrix4fv(compose_.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cover_.size() / 2));
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(cover_.size() / 6);
}

}  // namespace engine::gl
