// Base of the manager components: one instance per manager class, reachable from anywhere.
// It is the first such component to be created, or one made on first use on a new object named
// after the class in the active scene. An instance whose object was destroyed counts as absent.
#pragma once

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

template <class T>
class BaseManager : public engine::Component {
public:
    static T* Instance() {
        if (!instance) {
            auto name = engine::ShortTypeName(engine::TypeNameOf<T>());
            engine::GameObject* object = engine::World::Current().CreateObject(name);
            instance = object->AddComponent<T>();
        }
        return instance.get();
    }
    static void SetInstance(T* value) { instance = value; }
    // The registered instance without creating one; nullptr when absent.
    static T* ExistingInstance() { return instance.get(); }

    // A second component of the class neither replaces the first nor is removed.
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    inline static engine::Ref<T> instance;
};
