// What headless scripts do to the UI: click a button by its hierarchy path, tap an element
// where it is drawn, hold the virtual stick or a key, drag the pointer. Holds and drags play frame
// by frame from the next frame on; each kind queues behind its own kind, the kinds side by side.
// ScriptInputBusy tells when all are done.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_math.h"

namespace engine {

class GameObject;
class World;

// Clicks the object's Button; false when it has none or the button is not interactable.
bool ClickButton(GameObject& object);
// Clicks the Button of the active object at `path` (a global find in the running world); on
// failure says why in `error` and clicks nothing.
bool ClickPath(World& world, std::string_view path, std::string& error);
// The screen rect (pixels, y down) around the active UI element at `path`; nullopt when there is
// none.
std::optional<Rect> ScreenBoundsOf(World& world, std::string_view path);
// Presses and releases the pointer at the centre of the active object at `path`, as a finger
// would: whatever lies on top there takes the press. `covered` names that object when it is
// neither the element nor inside it. False, with `error`, when there is no such element.
bool TapPath(World& world, std::string_view path, std::string& covered, std::string& error);
// Holds the virtual stick at `deflection` (length clamped to 1) for `seconds`.
void HoldStick(World& world, Vector2 deflection, float seconds);
// Holds `key` down for `seconds`, fed as the keyboard feeds it.
void HoldKey(World& world, KeyCode key, float seconds);
// Presses at `from`, moves evenly to `to` over `seconds` and releases (screen pixels, y down).
void DragPointer(World& world, Vector2 from, Vector2 to, float seconds);
bool ScriptInputBusy(World& world);

}  // namespace engine
