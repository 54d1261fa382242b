// The window frame: events, step, draw, swap, and a wait for the display's next refresh.
#include "app/desktop/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <thread>

#include "app/desktop/launch_time.h"
#include "app/frame_driver.h"
#include "app/quit_signal.h"
#include "engine/input/back_action.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {

FrameLoop::FrameLoop(engine::World& world, Window& window, engine::Renderer& renderer,
                     FrameDriver* driver)
    : world_(world),
      window_(window),
      renderer_(renderer),
      driver_(driver),
      input_(world.Service<engine::InputSystem>().state()),
      last_(Clock::now()),
      frameTime_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / window.RefreshRate()))) {}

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

bool FrameLoop::Step(float dt) {
    WindowSize drawable = window_.DrawableSize();
    world_.Service<engine::InputSystem>().state().SetScreenSize(
        {static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
    if (driver_) return driver_->Frame(dt);
    world_.Step(dt);
    return true;
}

void FrameLoop::Draw() {
    // A minimised or hidden window shows nothing: drawing it would only burn the processor.
    if (!window_.Visible()) return;
    WindowSize drawable = window_.DrawableSize();
    renderer_.Render(world_, drawable.width, drawable.height);
    window_.Swap();
    if (!shown_) {
        shown_ = true;
        engine::Log::Info("first picture " +
                          std::to_string(static_cast<long>(MillisecondsSinceLaunch())) +
                          " ms after launch");
    }
}

// Vsync is not honoured everywhere (virtual displays, some drivers): the frame's own wait keeps
// the loop at the refresh rate instead of drawing as fast as the processor allows.
void FrameLoop::Pace() {
    std::this_thread::sleep_until(last_ + frameTime_);
}

bool FrameLoop::Frame() {
    if (driver_) Pace();
    HandleEvents();
    if (!running_ && driver_) driver_->Stop("cut short: the window was closed");
    if (!running_ || (!driver_ && QuitRequested())) return false;
    Clock::time_point now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // A long stall (a dragged window, a debugger) must not become one huge step.
    float dt = std::min(static_cast<float>(elapsed), world_.clock().maximumDeltaTime);
    if (!Step(dt)) return false;
    input_.Rumble();
    Draw();
    return true;
}

}  // namespace app
