// Feeds the engine's input state from the page's events: touches (the on-screen stick by
// dragging, taps on the HUD), the mouse as a finger, and keys; Esc and the phone's back
// gesture close the top panel, F11 or Alt+Enter toggle fullscreen.
#pragma once

namespace engine {
class InputState;
class World;
}  // namespace engine

namespace app::web {

class WebCanvas;

class WebInput {
public:
    WebInput(engine::World& world, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    engine::World& world() { return world_; }
    engine::InputState& state();
    // Drawing-buffer pixels of a position in CSS pixels on the canvas.
    float Scale() const;

private:
    engine::World& world_;
    const WebCanvas& canvas_;
};

}  // namespace app::web
