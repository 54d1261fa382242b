// The bot's finger on the screen: it presses where a button is drawn and lifts on the next
// frame, through the same pointer path as a mouse, and only when that button is the topmost
// thing under its centre, so a covered button cannot be pressed.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::autoplay {

class Finger {
public:
    // Lifts a finger pressed on the last frame; true when it did (the click lands now).
    bool Lift(engine::World& world);
    // Puts the finger down on the shown, interactable button named `name` below `root`; false
    // when there is none or something else lies on top of it.
    bool Press(engine::World& world, engine::GameObject& root, std::string_view name);

private:
    bool down_ = false;
};

}  // namespace app::autoplay
