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

    // True while the browser still draws the picture before the last one handed over with
    // PictureDone. A frame then waits: the browser's GPU process takes the calls of many
    // pictures ahead of drawing them, and a later call that must wait for it (a full command
    // buffer) then stalls for as long as drawing them all takes, seconds on a software
    // rasterizer.
    static bool StillDrawing();
    // After a frame's draw calls: marks where the picture ends and sends it on its way.
    static void PictureDone();

private:
    CanvasSize size_;
    double scale_ = 1;
};

// The OpenGL loader for the renderer.
void* WebGlFunction(const char* name);

}  // namespace app::web
