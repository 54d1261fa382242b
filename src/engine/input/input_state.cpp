// Applying the queued device events once per frame.
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15f;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Opposite directions cancel to 0, and two keys for the same direction count once: A with Left
// gives -1, not -2.
float Axis(const InputState& s, KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
    float v = 0;
    if (s.GetKey(minus1) || s.GetKey(minus2)) v -= 1;
    if (s.GetKey(plus1) || s.GetKey(plus2)) v += 1;
    return v;
}

}  // namespace

void InputState::FeedKey(KeyCode key, bool down) {
    // ApplyKey indexes the key arrays without a check of its own, so a key out of range must be
    // dropped here.
    if (Valid(key)) queue_.push_back({RawKind::Key, static_cast<int>(key), down, {}, {}});
}

void InputState::FeedMouseMove(Vector2 position) {
    if (Finite(position)) queue_.push_back({RawKind::MouseMove, 0, false, {}, position});
}

void InputState::FeedMouseButton(int button, bool down) {
    if (button >= 0 && button < kMouseButtons) {
        queue_.push_back({RawKind::MouseButton, button, down, {}, {}});
    }
}

void InputState::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Negative ids are refused because -1 is the mouse's pointer id in the event list.
    if (fingerId < 0 || phase == TouchPhase::Stationary || !Finite(position)) return;
    queue_.push_back({RawKind::Touch, fingerId, false, phase, position});
}

void InputState::FeedGamepadStick(Vector2 stick) {
    if (!Finite(stick)) return;
    stick = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
    // The dead zone tests the length, not each axis: (0.1, 0.1) is about 0.14 long and becomes
    // zero, while (0.12, 0.12) at about 0.17 passes unscaled.
    pendingStick_ = stick.Magnitude() < kStickDeadZone ? Vector2{} : stick;
}

void InputState::SetScreenSize(Vector2 size) {
    if (Finite(size) && size.x >= 1 && size.y >= 1) screen_ = size;
}

void InputState::RequestRumble(float strength, float seconds) {
    if (!std::isfinite(strength) || !std::isfinite(seconds) || strength <= 0 || seconds <= 0)
        return;
    // Strength and duration grow separately: 0.3 for 2 s followed by 0.8 for 0.5 s leaves 0.8 for
    // 2 s.
    rumble_.strength = std::max(rumble_.strength, std::min(strength, 1.0f));
    rumble_.seconds = std::max(rumble_.seconds, seconds);
}

InputState::Rumble InputState::TakeRumble() {
    return std::exchange(rumble_, Rumble{});
}

void InputState::Commit() {
    pressed_.fill(false);
    released_.fill(false);
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    events_.clear();
    // Ageing comes before the queue is applied, so a touch that ends in this batch stays visible
    // as Ended or Canceled until the next Commit.
    AgeTouches();
    // A press and release in one batch set both edge flags though the key ends up not held, so a
    // quick tap still shows in GetKeyDown.
    for (const RawEvent& e : queue_) {
        switch (e.kind) {
            case RawKind::Key:
                ApplyKey(e);
                break;
            case RawKind::MouseMove:
                ApplyMouseMove(e.position);
                break;
            case RawKind::MouseButton:
                ApplyMouseButton(e);
                break;
            case RawKind::Touch:
                ApplyTouch(e);
                break;
        }
    }
    queue_.clear();
    stick_ = pendingStick_;
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouseHeld_[button];
}

bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mousePressed_[button];
}

bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouseReleased_[button];
}

Vector2 InputState::DeviceStick() const {
    using K = KeyCode;
    Vector2 keys{Axis(*this, K::A, K::Left, K::D, K::Right),
                 Axis(*this, K::S, K::Down, K::W, K::Up)};
    // Normalizing keeps diagonal keys at length 1, about 0.71 per axis. The final clamp bounds the
    // sum with the stick: (1, 0) plus (0.5, 0) gives (1, 0).
    return Vector2::ClampMagnitude(keys.Normalized() + stick_, 1.0f);
}

void InputState::ApplyKey(const RawEvent& e) {
    std::size_t i = static_cast<std::size_t>(e.code);
    if (held_[i] == e.down) return;  // auto-repeat or a lost event
    held_[i] = e.down;
    (e.down ? pressed_ : released_)[i] = true;
}

void InputState::ApplyMouseMove(Vector2 position) {
    mouse_ = position;
    // The position is stored even with no button held, since a later press reports it; only a drag
    // with the left button makes a Move event.
    if (mouseHeld_[0]) events_.push_back({kMousePointer, PointerPhase::Move, position});
}

void InputState::ApplyMouseButton(const RawEvent& e) {
    if (mouseHeld_[e.code] == e.down) return;
    mouseHeld_[e.code] = e.down;
    (e.down ? mousePressed_ : mouseReleased_)[e.code] = true;
    if (e.code == 0) {
        // Button events carry no position, so the pointer lands at the last applied move. A feeder
        // must queue the move before the press or release.
        events_.push_back({kMousePointer, e.down ? PointerPhase::Down : PointerPhase::Up, mouse_});
    }
}

void InputState::ApplyTouch(const RawEvent& e) {
    Touch* t = FindTouch(e.code);
    // An entry that ended earlier in this batch is still in the list. If the finger comes down
    // again, its slot is reused, so a finger id never has two entries; the event list keeps both
    // the release and the new press.
    bool live = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (!live) {
        if (ending) return;  // the release of a finger we never saw go down
        // A finger seen first while moving counts as a new touch.
        if (t)
            *t = {e.code, e.position, {}, TouchPhase::Began};
        else
            touches_.push_back({e.code, e.position, {}, TouchPhase::Began});
        events_.push_back({e.code, PointerPhase::Down, e.position});
        return;
    }
    // Movement adds up over the batch: moves from x 100 to 104 and then 110 leave a delta of 10.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (ending) {
        t->phase = e.phase;
        bool up = e.phase == TouchPhase::Ended;
        events_.push_back({e.code, up ? PointerPhase::Up : PointerPhase::Cancel, e.position});
        return;
    }
    // A touch that starts and moves in the same batch stays Began, or readers of Touches would
    // miss its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    events_.push_back({e.code, PointerPhase::Move, e.position});
}

void InputState::AgeTouches() {
    // Ended touches must go before the loop below sets phases to Stationary, which would bring
    // them back to life.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// The pointer refers into touches_, so it holds only until an entry is added or erased.
Touch* InputState::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace engine
