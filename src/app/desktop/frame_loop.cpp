// The window frame: events, step, draw, swap.
#include "app/desktop/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/desktop/launch_time.h"
#include "app/quit_signal.h"
#include "engine/input/back_action.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {

FrameLoop::FrameLoop(engine::World& world, Window& window, engine::Renderer& renderer)
    : world_(world),
      window_(window),
      renderer_(renderer),
      input_(world.Service<engine::InputSystem>().state()),
      last_(SDL_GetPerformanceCounter()) {}

bool FrameLoop::HandleWindowKeys(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        world_.Service<engine::BackAction>().Trigger();
        return false;  // the bridge still feeds it as a key
    }
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Scancode key = e.key.keysym.scancode;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDL_SCANCODE_F11 || (alt && key == SDL_SCANCODE_RETURN)) {
        window_.ToggleFullscreen();
        return true;
    }
    if (key == SDL_SCANCODE_ESCAPE) world_.Service<engine::BackAction>().Trigger();
    return false;
}

void FrameLoop::HandleEvents() {
    WindowSize drawable = window_.DrawableSize();
    float pixelScale = static_cast<float>(drawable.width) /
                       static_cast<float>(std::max(window_.LogicalSize().width, 1));
    engine::Vector2 size{static_cast<float>(drawable.width), static_cast<float>(drawable.height)};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running_ = false;
        if (HandleWindowKeys(e)) continue;
        input_.Handle(e, size, pixelScale);
    }
}

bool FrameLoop::Frame() {
    HandleEvents();
    if (!running_ || QuitRequested()) return false;
    std::uint64_t now = SDL_GetPerformanceCounter();
    auto elapsed =
        static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    // A long stall (a dragged window, a debugger) must not become one huge step.
    float dt = std::min(static_cast<float>(elapsed), world_.clock().maximumDeltaTime);
    WindowSize drawable = window_.DrawableSize();
    world_.Service<engine::InputSystem>().state().SetScreenSize(
        {static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
    if (beforeStep_) beforeStep_();
    world_.Step(dt);
    renderer_.Render(world_, drawable.width, drawable.height);
    window_.Swap();
    if (!shown_) {
        shown_ = true;
        engine::Log::Info("first picture " +
                          std::to_string(static_cast<long>(MillisecondsSinceLaunch())) +
                          " ms after launch");
    }
    return true;
}

}  // namespace app
