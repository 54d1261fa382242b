// The page's canvas and its WebGL 2 context: the drawing buffer follows the canvas's size on
// the page times the device pixel ratio, so the picture is sharp on a phone in any orientation.
#pragma once

namespace app::web {

struct CanvasSize {
    int width = 0, height = 0;
};

class WebCanvas {
public:
    // False (and the reason logged) when the browser offers no WebGL 2.
    bool CreateContext();
    // Resizes the drawing buffer when the page or the pixel ratio changed; returns its size.
    CanvasSize FollowPage();
    CanvasSize Size() const { return size_; }
    // Drawing-buffer pixels per CSS pixel, which pointer events use.
    double PixelScale() const { return scale_; }
    // Fullscreen on and off; browsers allow it only inside a key or touch handler.
    static void ToggleFullscreen();

private:
    CanvasSize size_;
    double scale_ = 1;
};

// The OpenGL loader for the renderer.
void* WebGlFunction(const char* name);

}  // namespace app::web
