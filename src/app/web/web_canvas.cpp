// WebGL 2 through emscripten's html5.h: the context, the buffer size, fullscreen and the pace of
// the pictures.
#include "app/web/web_canvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string>

#include "engine/log/log.h"

namespace app::web {
namespace {

constexpr const char* kCanvas = "#canvas";

// A fence after each picture, asked without waiting (WebGL allows no wait on the page's
// thread). Two pictures may be on their way, so that the game prepares the next one while the
// browser draws the last; a lost context fails its fences, which then hold nothing up.
// Module.picturesDrawn counts the pictures for the frame benchmark (bench/web_frames.js).
// clang-format off
EM_JS(int, PictureFenceWaiting, (), {
    const fences = Module.pictureFences || [];
    while (fences.length >= 2) {
        if (GLctx.clientWaitSync(fences[0], 0, 0) === GLctx.TIMEOUT_EXPIRED) return 1;
        GLctx.deleteSync(fences.shift());
    }
    return 0;
});

EM_JS(void, FencePicture, (), {
    Module.pictureFences = Module.pictureFences || [];
    Module.pictureFences.push(GLctx.fenceSync(GLctx.SYNC_GPU_COMMANDS_COMPLETE, 0));
    GLctx.flush();
    Module.picturesDrawn = (Module.picturesDrawn || 0) + 1;
});
// clang-format on

}  // namespace

bool WebCanvas::CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::Log::Error("page: this browser offers no WebGL 2 (code " +
                           std::to_string(static_cast<long>(context)) + ")");
        return false;
    }
    FollowPage();
    return true;
}

CanvasSize WebCanvas::FollowPage() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    CanvasSize wanted{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                      std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    if (wanted.width != size_.width || wanted.height != size_.height) {
        emscripten_set_canvas_element_size(kCanvas, wanted.width, wanted.height);
        size_ = wanted;
    }
    scale_ = cssWidth > 0 ? static_cast<double>(size_.width) / cssWidth : ratio;
    return size_;
}

void WebCanvas::ToggleFullscreen() {
    EmscriptenFullscreenChangeEvent status;
    if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
        status.isFullscreen) {
        emscripten_exit_fullscreen();
        return;
    }
    // The page's own element, so that the canvas keeps following the page's size.
    emscripten_request_fullscreen("#page", 1);
}

bool WebCanvas::StillDrawing() {
    return PictureFenceWaiting() != 0;
}

void WebCanvas::PictureDone() {
    FencePicture();
}

void* WebGlFunction(const char* name) {
    return emscripten_webgl_get_proc_address(name);
}

}  // namespace app::web
