// The input devices as the game reads them: keys, mouse, touches, the gamepad stick and the
// screen size. The platform feeds raw events between frames; Commit applies them at the start of
// a frame's input step, so "pressed this frame" means "pressed since the previous frame".
#pragma once

#include <array>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

// Pointer positions are screen pixels, y down from the top-left corner.
enum class PointerPhase { Down, Move, Up, Cancel };
// The mouse's left button acts as a finger with this pointer id; touches use their finger ids.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
    int pointerId;
    PointerPhase phase;
    Vector2 position;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId;
    Vector2 position;
    Vector2 deltaPosition;  // movement during this frame
    TouchPhase phase;
};

class InputState {
public:
    static constexpr int kMouseButtons = 3;  // left, right, middle

    // Fed by the platform; takes effect at the next Commit. Bad values are ignored.
    void FeedKey(KeyCode key, bool down);
    void FeedMouseMove(Vector2 position);
    void FeedMouseButton(int button, bool down);
    // Finger ids are >= 0; Stationary is implied and ignored when fed.
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    // The gamepad's left stick, -1..1 per axis, y up; held until fed again.
    void FeedGamepadStick(Vector2 stick);
    // Takes effect at once: layout between frames must see it.
    void SetScreenSize(Vector2 size);

    // A shake of the gamepad the game asks for: strength 0..1 for `seconds`. Until the platform
    // takes it, a stronger ask wins and a longer one stretches it; where no pad is, nothing comes
    // of it.
    struct Rumble {
        float strength = 0;
        float seconds = 0;
    };
    void RequestRumble(float strength, float seconds);
    // The ask since the last take (zero strength when none), cleared by taking it.
    Rumble TakeRumble();

    void Commit();

    bool GetKey(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && pressed_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && released_[Index(key)]; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return mouse_; }
    // Live touches, plus the ones that ended this frame (phase Ended or Canceled).
    const std::vector<Touch>& Touches() const { return touches_; }
    // This frame's pointer presses, drags and releases in arrival order.
    const std::vector<PointerEvent>& PointerEvents() const { return events_; }
    Vector2 ScreenSize() const { return screen_; }
    // WASD or the arrow keys plus the gamepad stick, length at most 1, y up.
    Vector2 DeviceStick() const;

    // A device event as fed, waiting for the next Commit.
    enum class RawKind { Key, MouseMove, MouseButton, Touch };
    struct RawEvent {
        RawKind kind;
        int code;  // key, mouse button or finger id
        bool down;
        TouchPhase phase;
        Vector2 position;
    };
    // What the next Commit applies: the events in arrival order and the stick.
    const std::vector<RawEvent>& Pending() const { return queue_; }
    Vector2 PendingStick() const { return pendingStick_; }

private:
    static bool Valid(KeyCode key) { return static_cast<std::size_t>(key) < kKeyCount; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void ApplyKey(const RawEvent& e);
    void ApplyMouseMove(Vector2 position);
    void ApplyMouseButton(const RawEvent& e);
    void ApplyTouch(const RawEvent& e);
    void AgeTouches();
    Touch* FindTouch(int fingerId);

    std::vector<RawEvent> queue_;
    std::array<bool, kKeyCount> held_{}, pressed_{}, released_{};
    std::array<bool, kMouseButtons> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
    Vector2 mouse_{};
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    Vector2 pendingStick_{}, stick_{};
    Vector2 screen_{720, 1280};
    Rumble rumble_;
};

}  // namespace engine
