// Hit-testing canvases and routing pointer events to buttons and joysticks.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Scene, then sibling indices from the root down: sorts objects in hierarchy order.
std::vector<int> HierarchyKey(World& world, const GameObject& object) {
    // Collected from the object up to its root, then the scene, and reversed at the end: sibling 2
    // under root 0 in scene 1 is pushed as 2, 0, 1 and becomes {1, 0, 2}. A parent's key is a
    // prefix of its child's, so it sorts first.
    std::vector<int> key;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        key.push_back(t->SiblingIndex());
    const auto& scenes = world.Scenes();
    auto scene = std::find_if(scenes.begin(), scenes.end(),
                              [&](const auto& s) { return s.get() == &object.scene(); });
    key.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

bool IsRaycastTarget(const UiNode& node) {
    const Graphic* g = node.object->GetComponent<Graphic>();
    return g && g->enabled() && g->raycastTarget() && node.group.blocksRaycasts;
}

struct Handler {
    Button* button = nullptr;
    Joystick* joystick = nullptr;
    DragArea* drag = nullptr;
};

// Climbs from the hit element to the nearest object with an enabled handler, so a press on a
// button's label reaches the button. Disabled handlers are passed over and the climb goes on. At
// most one field is set; on one object a joystick wins over a button, and a button over a drag
// area.
Handler HandlerOf(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->Parent()) {
        GameObject& o = t->gameObject();
        if (auto* j = o.GetComponent<Joystick>(); j && j->enabled()) return {nullptr, j};
        if (auto* b = o.GetComponent<Button>(); b && b->enabled()) return {b, nullptr};
        if (auto* d = o.GetComponent<DragArea>(); d && d->enabled()) return {.drag = d};
    }
    return {};
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world), input_(world.Service<InputSystem>()) {}

std::vector<Canvas*> UiSystem::Canvases(RenderMode mode) const {
    // Keys are built once per canvas here, because each one walks the parents and searches the
    // scenes; the sort then only compares them.
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : canvases_) {
        if (c->renderMode() == mode && c->IsRootCanvas()) {
            keyed.emplace_back(HierarchyKey(world_, c->gameObject()), c);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder() != b.second->sortingOrder()) {
            return a.second->sortingOrder() < b.second->sortingOrder();
        }
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (const auto& [key, canvas] : keyed)
        out.push_back(canvas);
    return out;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) const {
    Vector2 screen = input_.state().ScreenSize();
    std::vector<Canvas*> canvases = Canvases(RenderMode::ScreenSpace);
    // Canvases come in drawing order, so going backwards tries the topmost first. Inside a canvas
    // the walk is in drawing order too, hence each later hit replaces the earlier one and the last
    // stands.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        GameObject* top = nullptr;
        WalkCanvas(**c, screen, [&](const UiNode& node) {
            if (IsRaycastTarget(node) && node.Contains(screenPoint)) top = node.object;
        });
        if (top) return top;
    }
    return nullptr;
}

// The frame's events are all routed before drags are flushed, which merges a pointer's moves into
// one drag event. Joysticks tick last, once they have seen those events.
void UiSystem::OnInput(float) {
    Vector2 screen = input_.state().ScreenSize();
    for (const PointerEvent& e : input_.state().PointerEvents())
        Route(e, screen);
    FlushDrags();
    Vector2 stick = input_.VirtualStick();
    // A listener may switch joysticks on or off; tick the ones present now.
    std::vector<Ref<Joystick>> joysticks(joysticks_.begin(), joysticks_.end());
    for (const Ref<Joystick>& j : joysticks) {
        // The Ref turns null if an earlier joystick's listener destroyed this one; the second test
        // skips one that was merely switched off.
        if (j && j->IsActiveAndEnabled()) j->Tick(stick);
    }
}

void UiSystem::Route(const PointerEvent& e, Vector2 screen) {
    switch (e.phase) {
        case PointerPhase::Down: {
            Handler h = HandlerOf(Raycast(e.position));
            if (h.joystick) h.joystick->PointerDown(e.pointerId, e.position, screen);
            if (h.button) presses_.push_back({e.pointerId, h.button});
            // Both positions start at the press, so the area hears nothing until the pointer has
            // moved.
            if (h.drag) drags_.push_back({e.pointerId, h.drag, e.position, e.position});
            break;
        }
        case PointerPhase::Move:
            for (Joystick* j : joysticks_)
                j->PointerMove(e.pointerId, e.position, screen);
            for (Drag& d : drags_) {
                if (d.pointerId == e.pointerId) d.now = e.position;
            }
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            Release(e);
            break;
    }
}

void UiSystem::FlushDrags(std::optional<int> pointerId) {
    // Listeners may start or end drags; work on the ones present now.
    std::vector<Drag> current = drags_;
    // One event covers all movement since the last: sent at (10, 10) with moves to (12, 10) and
    // (15, 10) gives a single onDrag at (15, 10) with delta (5, 0).
    for (Drag& d : current) {
        if (pointerId && d.pointerId != *pointerId) continue;
        if (!d.area || d.now == d.sent) continue;
        if (!d.began) d.area->onBeginDrag.Invoke("onBeginDrag", {d.pointerId, d.sent, {}});
        d.area->onDrag.Invoke("onDrag", {d.pointerId, d.now, d.now - d.sent});
        // `d` is a copy, so progress is written back to the live list, matched by pointer id
        // because listeners may have shifted the entries.
        for (Drag& kept : drags_) {
            if (kept.pointerId != d.pointerId) continue;
            kept.began = true;
            kept.sent = d.now;
        }
    }
}

void UiSystem::EndDrag(const PointerEvent& e) {
    auto drag = std::find_if(drags_.begin(), drags_.end(),
                             [&](const Drag& d) { return d.pointerId == e.pointerId; });
    if (drag == drags_.end()) return;
    // Delivers the last stretch up to the release point before the drag ends.
    drag->now = e.position;
    FlushDrags(e.pointerId);
    // Searched again, since the listeners run by the flush may have changed the list and left the
    // iterator invalid.
    drag = std::find_if(drags_.begin(), drags_.end(),
                        [&](const Drag& d) { return d.pointerId == e.pointerId; });
    if (drag == drags_.end()) return;
    const Drag ended = *drag;
    drags_.erase(drag);
    // A press that never moved sent no begin event, so it gets no end event either. The entry is
    // already erased when listeners run.
    if (ended.began && ended.area)
        ended.area->onEndDrag.Invoke("onEndDrag", {ended.pointerId, e.position, {}});
}

void UiSystem::Release(const PointerEvent& e) {
    for (Joystick* j : joysticks_)
        j->PointerUp(e.pointerId);
    EndDrag(e);
    auto press = std::find_if(presses_.begin(), presses_.end(),
                              [&](const Press& p) { return p.pointerId == e.pointerId; });
    if (press == presses_.end()) return;
    // Copied and erased before the click, so the press is forgotten even on Cancel, or when the
    // button is gone or the pointer was released elsewhere.
    Ref<Button> button = press->button;
    presses_.erase(press);
    if (e.phase == PointerPhase::Up && button &&
        HandlerOf(Raycast(e.position)).button == button.get()) {
        button->Click();
    }
}

}  // namespace engine
