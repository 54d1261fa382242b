// Behaviour attached to a GameObject. The world calls, in the order of a frame:
//   Awake       once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       once, before the first FixedUpdate/Update/LateUpdate, when first enabled+active
//   FixedUpdate each physics step, then the trigger callbacks of that step
//   Update      each frame, after input
//   LateUpdate  each frame, after routines, tweens and animators
//   OnDisable   each time it stops being enabled+active (also before OnDestroy)
//   OnDestroy   when the object or component is destroyed (if Awake ran)
// A callback that throws is logged and abandoned; the others go on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/messages.h"
#include "engine/scene/object.h"
#include "engine/scene/packed_memory.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

class Component : public Object, public PackedAllocation {
public:
    Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines end when the object is deactivated or destroyed, not when disabled.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls the declared message `method` after `seconds` of game time; survives deactivation,
    // ends with the component.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    static void DeclareMessages(MessageTable&) {}
    const MessageTable* Messages() const { return messages_; }
    // The class name, for logs.
    std::string TypeName() const;

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    const MessageTable* messages_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    int listIndex_[3] = {-1, -1, -1};  // place in the world's FixedUpdate/Update/LateUpdate lists
    std::vector<RoutineId> routines_;
};

}  // namespace engine
