// The game's window with its OpenGL 3.3 core context (or OpenGL ES 3.0, as on a phone):
// portrait, sized to fit the display, resizable, vsynced, with a fullscreen toggle. A hidden
// window serves off-screen pictures.
#pragma once

#include <memory>

struct SDL_Window;

namespace app {

struct WindowSize {
    int width = 0, height = 0;
};

class Window {
public:
    // nullptr (and the reason logged) when there is no display or no such context.
    // `requested` 0 x 0 picks the largest 9:16 window that fits the display. `gles` (or the
    // environment variable ISLEHEIST_GLES set to anything but 0) asks for OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(WindowSize requested, bool hidden, bool gles = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowSize DrawableSize() const;
    // In window coordinates, which mouse events use; smaller than the drawable on dense displays.
    WindowSize LogicalSize() const;
    // The display's refresh rate in Hz, 60 when the display does not say.
    int RefreshRate() const;
    // False while minimised or hidden.
    bool Visible() const;
    // Fullscreen on the display the window is on, and back to the window's size and place.
    void ToggleFullscreen();
    void Swap();

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    void Cover();
    void Uncover();

    SDL_Window* window_;
    void* context_;
    bool covering_ = false;  // fullscreen by hand, where no window manager does it
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // where the window was before it covered the display
};

// The OpenGL loader for the renderer.
void* GlFunction(const char* name);

}  // namespace app
