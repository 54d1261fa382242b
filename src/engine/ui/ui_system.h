// The world's UI service: knows the enabled canvases and joysticks, finds the element under a
// pointer and routes the frame's pointer events right after the input step commits them.
// A press goes to the topmost raycast target under it (canvases by sorting order, then by
// hierarchy order; within a canvas, later siblings and deeper children first). The nearest
// enabled Button or Joystick at or above that target handles it; a target without one (a
// panel's background) swallows it. A button is clicked when the same pointer is released over
// it. World-space canvases are drawn only: they take no pointer events.
#pragma once

#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

class Button;
class Joystick;

class UiSystem : public WorldService {
public:
    explicit UiSystem(World& world);

    // Enabled root canvases of one mode in drawing order (the last one is on top).
    std::vector<Canvas*> Canvases(RenderMode mode) const;
    // The topmost raycast target under a screen point (pixels, y down), or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    void OnInput(float dt) override;

    // --- kept up to date by the components ---
    void AddCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
    void RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void AddJoystick(Joystick& joystick) { joysticks_.push_back(&joystick); }
    void RemoveJoystick(Joystick& joystick) { std::erase(joysticks_, &joystick); }

private:
    struct Press {
        int pointerId;
        Ref<Button> button;
    };

    void Route(const PointerEvent& e, Vector2 screen);
    void Release(const PointerEvent& e);

    World& world_;
    InputSystem& input_;  // made first, so its input step runs before this service's
    std::vector<Canvas*> canvases_;
    std::vector<Joystick*> joysticks_;
    std::vector<Press> presses_;
};

}  // namespace engine
