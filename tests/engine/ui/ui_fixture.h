// A world with screen-space canvases on the 720 x 1280 reference screen (one layout unit is one
// pixel), helpers to place boxes and buttons by centre and size, and a mouse to press with.
// Screen points are pixels with y down; box centres are layout units from the screen centre, y up.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::uitest {

class UiWorld {
public:
    static constexpr float kDt = 0.02f;

    UiWorld() {
        Log::SetEcho(false);
        Log::Clear();
    }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = world.CreateObject(name);
        o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    // A box centred `center` from its parent's centre; with an Image unless told otherwise.
    GameObject* Box(GameObject* parent, const std::string& name, Vector2 center, Vector2 size,
                    bool image = true) {
        GameObject* o = world.CreateObject(name, &parent->transform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        if (image) o->AddComponent<Image>();
        return o;
    }

    // A box with a Button that records its clicks by name.
    GameObject* ButtonBox(GameObject* parent, const std::string& name, Vector2 center,
                          Vector2 size) {
        GameObject* o = Box(parent, name, center, size);
        o->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }

    // A full-screen panel background, like the ones behind every popup.
    GameObject* Panel(GameObject* parent, const std::string& name) {
        GameObject* o = Box(parent, name, {}, {0, 0});
        o->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        return o;
    }

    InputState& input() { return world.Service<InputSystem>().state(); }
    void Frame() { world.Step(kDt); }
    // A screen point (y down) from layout units off the screen centre (y up).
    static Vector2 At(Vector2 fromCenter) { return {360 + fromCenter.x, 640 - fromCenter.y}; }

    void Press(Vector2 fromCenter) {
        input().FeedMouseMove(At(fromCenter));
        input().FeedMouseButton(0, true);
        Frame();
    }
    void MoveTo(Vector2 fromCenter) {
        input().FeedMouseMove(At(fromCenter));
        Frame();
    }
    void Release(Vector2 fromCenter) {
        input().FeedMouseMove(At(fromCenter));
        input().FeedMouseButton(0, false);
        Frame();
    }
    void Tap(Vector2 fromCenter) {
        Press(fromCenter);
        Release(fromCenter);
    }

    World world;
    std::vector<std::string> clicks;
};

}  // namespace engine::uitest
