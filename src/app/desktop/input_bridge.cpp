// SDL event translation for the input state.
#include "app/desktop/input_bridge.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"

namespace app {
namespace {

using engine::KeyCode;

// Turns SDL events into calls on the engine's input state, with Handle as the entry point. Handle
// deals with keys, mouse and fingers itself and leaves other events to Controller, which opens and
// closes the one game controller and remembers its stick. Rumble runs the other way, from the
// input state to that same controller. Pointer positions are scaled to drawable pixels before they
// are fed.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Full deflection 32767 gives exactly 1 and 16384 about 0.5; the lowest value, -32768, lands a
// hair below -1.
float StickAxis(Sint16 value) {
    return static_cast<float>(value) / 32767.0f;
}

}  // namespace

// Works on scancodes, which name key positions, so the result does not change with the keyboard
// layout. Keys without a counterpart give nullopt, and Handle drops them.
std::optional<KeyCode> TranslateKey(int scancode) {
    // Keeps the distance from the start of a run: D lies 3 after A, so it becomes KeyCode::A + 3.
    // This needs KeyCode to list each run in SDL's order without gaps.
    auto offset = [](int from, int first, KeyCode base) {
        return static_cast<KeyCode>(static_cast<int>(base) + from - first);
    };
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return offset(scancode, SDL_SCANCODE_A, KeyCode::A);
    }
    // SDL places 0 after 9, outside this run, so the switch below maps it.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return offset(scancode, SDL_SCANCODE_1, KeyCode::Alpha1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return offset(scancode, SDL_SCANCODE_F1, KeyCode::F1);
    }
    switch (scancode) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Enter;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        default:
            return std::nullopt;
    }
}

// Must run before SDL_Quit; RunDesktop ensures this by closing its inner block first.
InputBridge::~InputBridge() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
}

void InputBridge::Handle(const SDL_Event& e, engine::Vector2 size, float pixelScale) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key feeds one press and then nothing until its release.
            if (e.key.repeat) return;
            if (auto key = TranslateKey(e.key.keysym.scancode)) {
                state_.FeedKey(*key, e.type == SDL_KEYDOWN);
            }
            return;
        case SDL_MOUSEMOTION:
            // Touches arrive as touches; SDL's copies of them as mouse events are dropped.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // With a 2560-pixel drawable on a 1280-wide window the scale is 2, so x = 100 is fed
            // as 200.
            state_.FeedMouseMove({static_cast<float>(e.motion.x) * pixelScale,
                                  static_cast<float>(e.motion.y) * pixelScale});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes in before the button, so the press counts at the click's own place
            // even if no motion event came first.
            state_.FeedMouseMove({static_cast<float>(e.button.x) * pixelScale,
                                  static_cast<float>(e.button.y) * pixelScale});
            state_.FeedMouseButton(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                         : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
            // Finger ids are large numbers on some systems; the low bits stay unique.
            int id = static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // drawable size and not by pixelScale: 0.25 across 1920 pixels is 480.
            state_.FeedTouch(id, phase, {e.tfinger.x * size.x, e.tfinger.y * size.y});
            return;
        }
        default:
            Controller(e);
    }
}

void InputBridge::Rumble() {
    // The ask is taken before looking for a controller, so this happens even when none is open.
    const engine::InputState::Rumble ask = state_.TakeRumble();
    auto* pad = static_cast<SDL_GameController*>(controller_);
    if (!pad || ask.strength <= 0) return;
    // Strength 0.5 becomes 32767 after truncation. It must not exceed 1, or the product no longer
    // fits 16 bits.
    const auto motor = static_cast<Uint16>(ask.strength * 0xffff);
    // A pad without motors says so by failing; that is no fault of the game.
    SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(ask.seconds * 1000));
}

void InputBridge::Controller(const SDL_Event& e) {
    auto* pad = static_cast<SDL_GameController*>(controller_);
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // While one controller is open, further ones are ignored. A failed open leaves the
            // pointer null, so a later arrival can still be taken.
            if (!pad) {
                controller_ = SDL_GameControllerOpen(e.cdevice.which);
                if (controller_) {
                    engine::Log::Info(
                        std::string("input: game controller ") +
                        SDL_GameControllerName(static_cast<SDL_GameController*>(controller_)));
                }
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal SDL sends an instance id, not the device index it sent on arrival, so the
            // open controller's own id is compared. Another controller's removal changes nothing.
            if (pad &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                SDL_GameControllerClose(pad);
                controller_ = nullptr;
                // Feeding a centred stick stops the last deflection from staying in force after
                // the controller is gone.
                stick_ = {};
                state_.FeedGamepadStick(stick_);
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            // Each event carries one axis, so stick_ keeps the other's last value and both are fed
            // together. SDL's y grows downward, hence the minus: pushing up gives a positive y.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickAxis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -StickAxis(e.caxis.value);
            state_.FeedGamepadStick(stick_);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // A confirms like Enter, B goes back like Esc.
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) state_.FeedKey(KeyCode::Enter, down);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) state_.FeedKey(KeyCode::Escape, down);
            return;
        }
        default:
            return;
    }
}

}  // namespace app
