// Script commands on the UI and the input service.
#include "engine/ui/ui_script.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Looks only at the object itself: unlike a pointer press, this neither climbs to a parent's
// Button nor checks what is drawn on top.
bool ClickButton(GameObject& object) {
    Button* button = object.GetComponent<Button>();
    return button && button->Click();
}

bool ClickPath(World& world, std::string_view path, std::string& error) {
    std::string quoted(1, '\'');  // built up piecewise: g++ 12 warns falsely on "'" + string
    quoted.append(path).push_back('\'');
    // The find below takes no world and searches the running one, so this test must come first;
    // otherwise the path could match an object of a different world.
    if (World::CurrentOrNull() != &world) {
        error = "cannot click " + quoted + ": the world is not running";
        return false;
    }
    GameObject* object = GameObject::Find(path);
    if (!object) {
        error = "no active object at " + quoted;
        return false;
    }
    Button* button = object->GetComponent<Button>();
    if (!button) {
        error = quoted + " has no button";
        return false;
    }
    if (!button->Click()) {
        error = "the button " + quoted + " is not interactable";
        return false;
    }
    return true;
}

namespace {

// Empty in three cases: `world` is not the running one, nothing active is found at the path, or
// the object has no canvas above it.
std::optional<UiNode> ActiveElement(World& world, std::string_view path) {
    GameObject* object = World::CurrentOrNull() == &world ? GameObject::Find(path) : nullptr;
    return object ? LayoutOf(*object) : std::nullopt;
}

}  // namespace

std::optional<Rect> ScreenBoundsOf(World& world, std::string_view path) {
    std::optional<UiNode> node = ActiveElement(world, path);
    if (!node) return std::nullopt;
    return node->bounds;
}

bool TapPath(World& world, std::string_view path, std::string& covered, std::string& error) {
    std::string quoted(1, '\'');
    quoted.append(path).push_back('\'');
    std::optional<UiNode> node = ActiveElement(world, path);
    if (!node) {
        error = "no active element at " + quoted;
        return false;
    }
    // The frame starts at the element's own top-left corner, so half the size is its centre and
    // rect.min is not added: a 200 x 100 element maps (100, 50), which stays the centre when it is
    // turned or scaled.
    const Vector2 centre = node->frame.Map(node->rect.size * 0.5f);
    GameObject* top = world.Service<UiSystem>().Raycast(centre);
    covered.clear();
    // Hitting a descendant, such as a label inside a button, does not count as covered. A covered
    // element is still tapped and the result is still true.
    if (top && top != node->object && !top->transform().IsChildOf(node->object->transform()))
        covered = top->Name();
    // A drag of zero length and duration is the tap. It is queued with the other drags, so on
    // return nothing has been clicked yet.
    DragPointer(world, centre, centre, 0);
    return true;
}

void HoldStick(World& world, Vector2 deflection, float seconds) {
    world.Service<InputSystem>().scripted().HoldStick(deflection, seconds);
}

void HoldKey(World& world, KeyCode key, float seconds) {
    world.Service<InputSystem>().scripted().HoldKey(key, seconds);
}

void DragPointer(World& world, Vector2 from, Vector2 to, float seconds) {
    world.Service<InputSystem>().scripted().Drag(from, to, seconds);
}

bool ScriptInputBusy(World& world) {
    return world.Service<InputSystem>().scripted().Busy();
}

}  // namespace engine
