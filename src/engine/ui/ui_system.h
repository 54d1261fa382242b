// The world's UI service: knows the enabled canvases and joysticks, finds the element under a
// pointer and routes the frame's pointer events right after the input step commits them.
// A press goes to the topmost raycast target under it (canvases by sorting order, then by
// hierarchy order; within a canvas, later siblings and deeper children first). The nearest
// enabled Button or Joystick at or above that target handles it; a target without one (a
// panel's background) swallows it. A button is clicked when the same pointer is released over
// it. A press on a DragArea makes it follow that pointer until release, with at most one drag
// event a frame. World-space canvases are drawn only: they take no pointer events.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

class Button;
class DragArea;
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

    struct Drag {
        int pointerId;
        Ref<DragArea> area;
        Vector2 sent;  // where the last event told the area the pointer was
        Vector2 now;
        bool began = false;
    };

    void Route(const PointerEvent& e, Vector2 screen);
    void Release(const PointerEvent& e);
    // Tells each dragged area (or only the one of `pointerId`) where its pointer went during
    // this frame.
    void FlushDrags(std::optional<int> pointerId = std::nullopt);
    void EndDrag(const PointerEvent& e);

    World& world_;
    InputSystem& input_;  // made first, so its input step runs before this service's
    std::vector<Canvas*> canvases_;
    std::vector<Joystick*> joysticks_;
    std::vector<Press> presses_;
    std::vector<Drag> drags_;
};

}  // namespace engine
