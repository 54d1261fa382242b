// A named, tagged object in a scene with a transform and components. Its own active flag is
// ActiveSelf; ActiveInHierarchy also needs every ancestor active.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // True once Destroy was called for this frame's end: the object is on its way out.
    bool DestroyQueued() const { return destroyQueued_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene& scene() const;

    // Adds a T built from the arguments; Awake and OnEnable run at once on an active object.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Removes at once (OnDisable, OnDestroy); the memory lives until the frame ends.
    void RemoveComponent(Component* component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the by-name method on every component that declares it, disabled ones included;
    // nothing happens on an inactive object or when no component has the method.
    void SendMessage(std::string_view method, const MessageArg& arg = {});

    // Global lookups over the active objects of every loaded scene, in hierarchy order.
    // "name" matches any object; "a/b" an object b under an object a; "/a/b" anchors a at a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    void Attach(Component* c);

    World& world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    std::size_t worldIndex_ = 0;  // place in the world's object list
    int componentWalks_ = 0;      // lifecycle walks of components_ under way
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/game_object_inl.h"
