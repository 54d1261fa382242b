// The page's touch, mouse and key events through emscripten's html5.h callbacks.
#include "app/web/web_input.h"

#include <emscripten/html5.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "app/web/web_canvas.h"
#include "engine/input/back_action.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace app::web {
namespace {

using engine::KeyCode;

constexpr const char* kCanvas = "#canvas";

// The key's place on the keyboard (KeyboardEvent.code), whatever the layout prints on it.
std::optional<KeyCode> TranslateKey(std::string_view code) {
    // Steps from the first key of a run to the one wanted, which relies on KeyCode numbering
    // letters, digits and function keys consecutively. "KeyD" gives 'D' - 'A' = 3, so KeyCode::A +
    // 3.
    auto offset = [](char c, char first, KeyCode base) {
        return static_cast<KeyCode>(static_cast<int>(base) + (c - first));
    };
    // The length is tested first, which keeps the index of the last character in bounds and
    // rejects longer names that share the prefix.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return offset(code[3], 'A', KeyCode::A);
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return offset(code[5], '0', KeyCode::Alpha0);
    // One or two digits after the F: "F5" gives 5 and so F1 + 4, "F12" gives 1 * 10 + 2 = 12.
    // Other names of this length, such as "Fn", compute a number outside 1 to 12 and fall through
    // to the table.
    if (code.size() >= 2 && code[0] == 'F' && code.size() <= 3) {
        int n = code.size() == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    struct Named {
        std::string_view code;
        KeyCode key;
    };
    // Both Enter keys share one KeyCode, while the left and right Shift and Control keys stay
    // apart.
    static constexpr Named kNamed[] = {{"Space", KeyCode::Space},
                                       {"Enter", KeyCode::Enter},
                                       {"NumpadEnter", KeyCode::Enter},
                                       {"Escape", KeyCode::Escape},
                                       {"Backspace", KeyCode::Backspace},
                                       {"Tab", KeyCode::Tab},
                                       {"ArrowLeft", KeyCode::Left},
                                       {"ArrowRight", KeyCode::Right},
                                       {"ArrowUp", KeyCode::Up},
                                       {"ArrowDown", KeyCode::Down},
                                       {"ShiftLeft", KeyCode::LeftShift},
                                       {"ShiftRight", KeyCode::RightShift},
                                       {"ControlLeft", KeyCode::LeftControl},
                                       {"ControlRight", KeyCode::RightControl}};
    for (const Named& named : kNamed) {
        if (named.code == code) return named.key;
    }
    return std::nullopt;
}

// Keys that are the window's, not the game's: fullscreen and back. True when handled.
bool WindowKey(WebInput& input, const EmscriptenKeyboardEvent& e) {
    std::string_view code = e.code;
    // Returning true makes OnKey stop before FeedKey, so the game is not fed this press.
    if (code == "F11" || (e.altKey && code == "Enter")) {
        WebCanvas::ToggleFullscreen();
        return true;
    }
    // Triggers the back action but still returns false, so OnKey goes on to feed Escape as an
    // ordinary key too.
    if (code == "Escape") input.world().Service<engine::BackAction>().Trigger();
    return false;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Only the first press may act on the window; otherwise holding F11 would flip fullscreen with
    // each repeat.
    if (down && !e->repeat && WindowKey(input, *e)) return EM_TRUE;
    auto key = TranslateKey(e->code);
    if (!key) return EM_FALSE;  // the browser's own keys (reload, developer tools) keep working
    // A repeat is not fed, so a held key counts as one press, yet it is still consumed below to
    // keep the browser from acting on it.
    if (!e->repeat) input.state().FeedKey(*key, down);
    return EM_TRUE;
}

// Converts CSS pixels relative to the canvas into drawing-buffer pixels: with a scale of 2, (100,
// 50) becomes (200, 100). The y axis is not flipped here.
engine::Vector2 Position(const WebInput& input, long x, long y) {
    return {static_cast<float>(x) * input.Scale(), static_cast<float>(y) * input.Scale()};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    auto phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? engine::TouchPhase::Began
                 : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? engine::TouchPhase::Moved
                 : type == EMSCRIPTEN_EVENT_TOUCHEND  ? engine::TouchPhase::Ended
                                                      : engine::TouchPhase::Canceled;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change. The phase belongs to the changed ones
        // only; without this test, lifting one finger would end the touches of those still
        // resting.
        if (!t.isChanged) continue;
        // Browsers number fingers from 0 upwards, but some count on for the page's lifetime.
        int id = static_cast<int>(t.identifier & 0x3fffffff);
        // The mask keeps the low 30 bits, so the id is never negative and stays the same from a
        // finger's start to its end.
        input.state().FeedTouch(id, phase, Position(input, t.targetX, t.targetY));
    }
    return EM_TRUE;  // no scrolling, no zoom, no mouse events copied from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // The position is fed before the button, so a press or release takes effect where the pointer
    // is now.
    input.state().FeedMouseMove(Position(input, e->targetX, e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // DOM buttons: 0 left, 1 middle, 2 right; the engine's: left, right, middle.
        static constexpr int kButton[] = {0, 2, 1};
        // The range test guards the table: extra side buttons are ignored. A right click arrives
        // as 2 and is fed as 1.
        if (e->button >= 0 && e->button <= 2)
            input.state().FeedMouseButton(kButton[e->button], type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    }
    return EM_TRUE;
}

// Used both to install the handlers and, with null callbacks, to remove them, so the two lists
// cannot drift apart. Touch and mouse are heard on the canvas, keys on the window, so keys arrive
// without the canvas having focus.
void Listen(void* self, em_touch_callback_func touch, em_mouse_callback_func mouse,
            em_key_callback_func key) {
    emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(kCanvas, self, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(kCanvas, self, EM_TRUE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
}

}  // namespace

// The callbacks receive this pointer as their user data, so the object must stay at its address
// while they are installed.
WebInput::WebInput(engine::World& world, const WebCanvas& canvas) : world_(world), canvas_(canvas) {
    Listen(this, &OnTouch, &OnMouse, &OnKey);
}

// Removes the handlers, so no later event reaches the destroyed object.
WebInput::~WebInput() {
    Listen(nullptr, nullptr, nullptr, nullptr);
}

engine::InputState& WebInput::state() {
    return world_.Service<engine::InputSystem>().state();
}

// Read afresh for each event, so positions follow the canvas after FollowPage changes its scale.
float WebInput::Scale() const {
    return static_cast<float>(canvas_.PixelScale());
}

}  // namespace app::web
