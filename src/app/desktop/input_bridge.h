// Feeds the engine's input state from SDL events: keys, the mouse (as pointer and finger),
// touches and the first game controller's left stick and buttons.
#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace engine {
class InputState;
}

namespace app {

class InputBridge {
public:
    explicit InputBridge(engine::InputState& state) : state_(state) {}
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // `pixelScale` maps window coordinates to drawable pixels (above 1 on dense displays).
    void Handle(const SDL_Event& event, engine::Vector2 drawableSize, float pixelScale);
    // Passes the game's rumble ask of the last frame to the open game controller, if any.
    void Rumble();

private:
    void Controller(const SDL_Event& event);

    engine::InputState& state_;
    void* controller_ = nullptr;
    engine::Vector2 stick_{};
};

}  // namespace app
