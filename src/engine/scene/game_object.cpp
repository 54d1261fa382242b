/*
 * Handles activation, by-name messages and the global lookups of objects. The lookups share one
 * walk over the current world's active objects and find nothing when there is no world. Activation
 * and removal only check their input here; the world carries out the consequences.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Depth-first over the active objects of every loaded scene; stops when `visit` returns true.
template <class F>
GameObject* VisitActive(F&& visit) {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    std::vector<Transform*> stack;
    for (const auto& scene : world->Scenes()) {
        // Pushed in reverse because the stack pops the last entry first. With roots A and B, and C
        // a child of A, the visits run A, C, B.
        for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& go = t->gameObject();
            // Skipping here also leaves out the descendants, since children are pushed only after
            // this check.
            if (!go.ActiveInHierarchy() || !go.Alive()) continue;
            if (visit(go)) return &go;
            const auto& kids = t->Children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                stack.push_back(*k);
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Scene& GameObject::scene() const {
    return *scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.OnActiveChanged(*this);
}

void GameObject::RemoveComponent(Component* component) {
    if (!component || &component->gameObject() != this) return;
    world_.RemoveComponentNow(*component);
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    // Receivers may add or remove components; walk a snapshot of live references.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) {
        if (c->Messages() && c->Messages()->Find(method)) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        // An earlier receiver may have destroyed this component, in which case the reference reads
        // null.
        if (!c) continue;
        Guarded(method, [&] { (*c->Messages()->Find(method))(*c, arg); });
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // "/a/b/c" gives anchored = true, first = "a" and rest = "b/c"; a plain "a" leaves rest empty,
    // so the object itself is the result.
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    VisitActive([&](GameObject& go) {
        if (go.Name() != first || (anchored && go.transform().Parent())) return false;
        if (rest.empty()) return (found = &go) != nullptr;
        Transform* t = go.transform().Find(rest);
        // Transform::Find also returns inactive objects, hence the check. On a miss the walk goes
        // on, so a later object with the same first name can still match.
        if (t && t->gameObject().ActiveInHierarchy()) found = &t->gameObject();
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return VisitActive([&](GameObject& go) { return go.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitActive([&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
        // Returning false keeps the walk going, so matches are gathered in hierarchy order.
        return false;
    });
    return out;
}

// Lets the AddComponent template reach the world without its header needing the definition of
// World. The component is registered in its lists before the world is told that it was added.
void RegisterComponentLists(World& world, Component& c, bool fixed, bool update, bool late) {
    world.RegisterComponent(c, fixed, update, late);
    world.OnComponentAdded(c);
}

}  // namespace engine
