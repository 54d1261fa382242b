// Finger and key deflection of the on-screen stick.
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Joystick::SetRadius(float radius) {
    // The radius divides the finger's distance, so zero, negative and non-finite values are
    // ignored.
    if (std::isfinite(radius) && radius > 0) radius_ = radius;
}

void Joystick::Awake() {
    // References set beforehand win over the lookup by name. The background is resolved first,
    // since the knob is searched for beneath it.
    if (!background_) {
        if (Transform* t = transform().Find("BackGround")) background_ = &t->gameObject();
    }
    if (!knob_ && background_) {
        if (Transform* t = background_->transform().Find("Knob")) knob_ = &t->gameObject();
    }
}

void Joystick::OnEnable() {
    world().Service<UiSystem>().AddJoystick(*this);
}

void Joystick::OnDisable() {
    world().Service<UiSystem>().RemoveJoystick(*this);
    pointer_.reset();
    fingerValue_ = {};
    // Whoever follows the stick must not keep walking once it is gone.
    if (held_) Send({0, 0});
    held_ = false;
}

void Joystick::PointerDown(int pointerId, Vector2 screenPoint, Vector2 screen) {
    if (pointer_) return;  // another finger holds it
    std::optional<UiNode> self = LayoutOf(gameObject(), screen);
    std::optional<Vector2> local = self ? LocalPoint(*self, screenPoint) : std::nullopt;
    if (!local) return;
    pointer_ = pointerId;
    ShowBackground();
    if (followTouch_ && background_) {
        // Both points are in the joystick's layout units: a finger at (300, 200) and a centre at
        // (250, 180) move the background by (50, 20).
        Vector2 shift = *local - BackgroundCenter(*self, screen);
        Vector3 p = background_->transform().LocalPosition();
        background_->transform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    }
    // Measured again after the move, then kept for the whole drag, so later moves are taken from
    // where the finger's stick stood at the press.
    center_ = BackgroundCenter(*self, screen);
    fingerValue_ = Vector2::ClampMagnitude((*local - center_) / radius_, 1.0f);
}

void Joystick::PointerMove(int pointerId, Vector2 screenPoint, Vector2 screen) {
    // An empty pointer equals no id, so moves of fingers that do not hold the stick end here.
    if (pointer_ != pointerId) return;
    std::optional<UiNode> self = LayoutOf(gameObject(), screen);
    // When the point cannot be mapped, the last deflection stays.
    if (std::optional<Vector2> local = self ? LocalPoint(*self, screenPoint) : std::nullopt) {
        fingerValue_ = Vector2::ClampMagnitude((*local - center_) / radius_, 1.0f);
    }
}

void Joystick::PointerUp(int pointerId) {
    if (pointer_ != pointerId) return;
    // Nothing is sent here: held_ is still set, so the next Tick sends the closing (0, 0).
    pointer_.reset();
    fingerValue_ = {};
}

void Joystick::Tick(Vector2 stick) {
    // A holding finger overrides the stick input, even while it rests at the centre.
    Vector2 value = pointer_ ? fingerValue_ : Vector2::ClampMagnitude(stick, 1.0f);
    bool held = pointer_ || value.SqrMagnitude() > 0;
    if (held && !held_) ShowBackground();
    // The previous frame's flag adds one last call: held in frames 1 and 2 and let go in frame 3,
    // it sends two values, then (0, 0), then nothing.
    if (held || held_) Send(held ? value : Vector2{0, 0});
    held_ = held;
}

std::optional<Vector2> Joystick::LocalPoint(const UiNode& self, Vector2 screenPoint) {
    Vector2 own;
    if (!self.frame.Unmap(screenPoint, own)) return std::nullopt;
    // The element's own y runs down from its top edge, so it is subtracted: with a top at 70, own
    // y 10 is layout y 60.
    return Vector2{self.rect.min.x + own.x, self.rect.Max().y - own.y};
}

Vector2 Joystick::BackgroundCenter(const UiNode& self, Vector2 screen) const {
    std::optional<UiNode> bg = background_ ? LayoutOf(*background_, screen) : std::nullopt;
    Vector2 local;
    // The centre goes from the background's layout units out to the canvas, then back into the
    // joystick's own units.
    if (!bg || !self.layout.Unmap(bg->layout.Map(bg->rect.Center()), local)) {
        return self.rect.Center();
    }
    return local;
}

void Joystick::ShowBackground() {
    if (background_ && !background_->ActiveSelf()) background_->SetActive(true);
}

void Joystick::Send(Vector2 value) {
    // The value and the knob are updated before the listeners run, so a listener reading them sees
    // the new deflection.
    value_ = value;
    if (knob_) {
        Vector3 p = knob_->transform().LocalPosition();
        knob_->transform().SetLocalPosition({value.x * radius_, value.y * radius_, p.z});
    }
    onValueChanged.Invoke("Joystick onValueChanged", value);
}

}  // namespace engine
