// One window frame shared by the interactive run and the benchmark: events, a world step of the
// real elapsed time (capped), drawing and the buffer swap.
#pragma once

#include <cstdint>
#include <functional>

#include "app/desktop/input_bridge.h"
#include "app/desktop/window.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace app {

class FrameLoop {
public:
    FrameLoop(engine::World& world, Window& window, engine::Renderer& renderer);

    // False once the window was closed or a quit signal arrived.
    bool Frame();
    // Runs each frame after the devices' events, before the world steps.
    void SetBeforeStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }

private:
    void HandleEvents();
    bool HandleWindowKeys(const union SDL_Event& e);

    engine::World& world_;
    Window& window_;
    engine::Renderer& renderer_;
    InputBridge input_;
    std::uint64_t last_;
    bool running_ = true;
    bool shown_ = false;
    std::function<void()> beforeStep_;
};

}  // namespace app
