// Template members of GameObject and Component (included at the end of game_object.h).
#pragma once

namespace engine {

// Enters a new component into the world's lists and runs its creation steps when due.
void RegisterComponentLists(World& world, Component& c, bool fixed, bool update, bool late);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // Built once per component type, on the first add, and shared by its instances. Being static,
    // it outlives the components that keep a pointer to it.
    static const MessageTable table = [] {
        MessageTable t;
        T::DeclareMessages(t);
        return t;
    }();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* c = owned.get();
    Component& base = *c;
    // Owner, message table and list entry are set before registration, because Awake and OnEnable
    // can run inside that call and may use any of them.
    base.owner_ = this;
    base.messages_ = &table;
    components_.push_back(std::move(owned));
    // Only components that override a per-frame callback join that callback's list.
    constexpr bool fixed = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    // An inherited member keeps the class that declared it in its pointer type. &T::Update is
    // therefore void (Component::*)() only when no class between Component and T overrides it.
    constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool late = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    RegisterComponentLists(world_, base, fixed, update, late);
    return c;
}

// The cast is dynamic, so T may also be a base class; the component added first wins.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

// Looks at this object before its children, in sibling order. Without includeInactive, an inactive
// object ends the search of its whole branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_.Children()) {
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

// Starts at this object itself and climbs to the root, without regard to active flags.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
