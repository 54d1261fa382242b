// Window and OpenGL context creation with SDL2, and the fullscreen toggle.
#include "app/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"

namespace app {
namespace {

constexpr int kLayoutWidth = 720, kLayoutHeight = 1280;

// The largest portrait window of the layout's shape that fits the usable part of the display.
WindowSize FitDisplay() {
    SDL_Rect usable{0, 0, kLayoutWidth, kLayoutHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kLayoutWidth, kLayoutHeight};
    // A usable height of 1080 leaves 1040, and the width follows as 1040 * 720 / 1280 = 585. The
    // floor of 320 below gives a width of 180.
    int height = std::min(kLayoutHeight, usable.h - 40);  // room for the title bar
    height = std::max(height, 320);
    return {height * kLayoutWidth / kLayoutHeight, height};
}

// A phone's context: ES 3.0, which the shaders are kept within.
bool UseEs(bool asked) {
    // Unset, empty and "0" leave the choice to the caller's flag; the variable can turn ES on but
    // not off.
    const char* env = std::getenv("ISLEHEIST_GLES");
    return asked || (env && *env && std::string(env) != "0");
}

// When no display answers (a stale DISPLAY), SDL falls back to drivers that draw nowhere: a
// window there would be a game nobody sees. Such a driver is used only when asked for by name.
bool ShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && *asked)) return false;
    return std::string(driver) == "offscreen" || std::string(driver) == "dummy";
}

// A window manager frames its windows (a title bar, borders) and acts on fullscreen requests.
// Without one nobody does: the window keeps its size while SDL reports the display's, and the
// picture is drawn for a size the window does not have. A platform that cannot say trusts SDL.
bool ManagedBySomeone(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return true;
    return top != 0 || left != 0 || bottom != 0 || right != 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(WindowSize requested, bool hidden, bool gles) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (!hidden && ShowsNothing()) {
        engine::Log::Error(std::string("window: no display answers (SDL fell back to its \"") +
                           SDL_GetCurrentVideoDriver() + "\" driver); check DISPLAY");
        return nullptr;
    }
    const bool es = UseEs(gles);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    WindowSize size = requested.width > 0 && requested.height > 0 ? requested : FitDisplay();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow("Isle Heist", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) {
        engine::Log::Error(std::string("window: cannot open (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        engine::Log::Error(std::string("window: no ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                           " context (" + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) engine::Log::Info("window: no vsync on this display");
    return std::unique_ptr<Window>(new Window(window, context));
}

// The context goes first, while the window it was made for still exists.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

WindowSize Window::DrawableSize() const {
    WindowSize s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

WindowSize Window::LogicalSize() const {
    WindowSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// FrameLoop divides by this result, so a failed query and a reported rate of 0 both become 60.
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 60;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::Visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::ToggleFullscreen() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
    } else if (covering_) {
        Uncover();
    } else if (ManagedBySomeone(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        Cover();
    }
}

// Fullscreen done by hand: a borderless window over the whole display.
void Window::Cover() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0)
        return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    covering_ = true;
}

void Window::Uncover() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    covering_ = false;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

// Lookups need a current context, so Window::Open must have succeeded first.
void* GlFunction(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

}  // namespace app
