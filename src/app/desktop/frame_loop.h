// One window frame shared by the interactive run and the benchmark: events, a world step of the
// real elapsed time (capped), drawing and the buffer swap. The interactive run steps through
// the frame driver and is paced to the display's refresh; the benchmark runs flat out.
#pragma once

#include <chrono>

#include "app/desktop/input_bridge.h"
#include "app/desktop/window.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace app {

class FrameDriver;

class FrameLoop {
public:
    // `driver` nullptr: plain world steps at full speed (the benchmark).
    FrameLoop(engine::World& world, Window& window, engine::Renderer& renderer,
              FrameDriver* driver = nullptr);

    // False once the window was closed, a quit signal arrived or the driver ended the run.
    bool Frame();

private:
    using Clock = std::chrono::steady_clock;
    void HandleEvents();
    bool HandleWindowKeys(const union SDL_Event& e);
    bool Step(float dt);
    void Draw();
    void Pace();

    engine::World& world_;
    Window& window_;
    engine::Renderer& renderer_;
    FrameDriver* driver_;
    InputBridge input_;
    Clock::time_point last_;
    Clock::duration frameTime_;
    bool running_ = true;
    bool shown_ = false;
};

}  // namespace app
