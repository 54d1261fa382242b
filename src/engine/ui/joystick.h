// The on-screen stick: a drag area whose "BackGround" child (with a "Knob" inside) shows the
// stick. A finger that lands on the area holds it (with followTouch the background jumps under
// the finger) and deflects it by its distance from the background's centre over `radius`; the
// keys and the gamepad stick drive it the same way when no finger holds it. While held it sends
// its deflection (x right, y up, length at most 1) to onValueChanged once per frame, and (0, 0)
// once when let go. Touching it shows the background again if the game had hidden it.
#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;
struct UiNode;

class Joystick : public Component {
public:
    UiEvent<Vector2> onValueChanged;

    Vector2 value() const { return value_; }
    // How far the finger travels, in the stick's layout units, for a full deflection.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    bool followTouch() const { return followTouch_; }
    void SetFollowTouch(bool follow) { followTouch_ = follow; }
    GameObject* background() const { return background_.get(); }
    // Its local position shows the deflection: value × radius.
    GameObject* knob() const { return knob_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- driven by the UI service in the input step; `screen` is the screen size ---
    void PointerDown(int pointerId, Vector2 screenPoint, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screenPoint, Vector2 screen);
    void PointerUp(int pointerId);
    // After the frame's pointer events: `stick` is the keys', gamepad's and scripts' deflection.
    void Tick(Vector2 stick);

private:
    // A screen point in the joystick's layout units, from its node.
    static std::optional<Vector2> LocalPoint(const UiNode& self, Vector2 screenPoint);
    Vector2 BackgroundCenter(const UiNode& self, Vector2 screen) const;
    void ShowBackground();
    void Send(Vector2 value);

    Ref<GameObject> background_;
    Ref<GameObject> knob_;
    float radius_ = 100;
    bool followTouch_ = true;
    std::optional<int> pointer_;
    Vector2 center_{};  // of the finger's stick, in the joystick's layout units
    Vector2 fingerValue_{};
    Vector2 value_{};
    bool held_ = false;  // sent a deflection last frame
};

}  // namespace engine
