// The typed event bus: a sender broadcasts an EventType with up to five arguments to every
// listener added for that code. All listeners of one code share one callback type; adding,
// removing or broadcasting with another type raises an error (std::runtime_error) and changes
// nothing. The table lives for the whole process, so every owner removes its listeners.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "core/call_back.h"
#include "core/enums.h"
#include "engine/scene/type_name.h"

// A demangled type name with the standard library's long spellings shortened ("std::string").
std::string ReadableTypeName(std::string demangled);

class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventType eventType, CallBack<Args...> callBack);
    template <class... Args>
    static void RemoveListener(EventType eventType, CallBack<Args...> callBack);
    template <class... Args>
    static void Broadcast(EventType eventType, Args... args);

    // Whether the table has an entry for the code (tests and diagnostics).
    static bool HasEntry(EventType eventType);
    // Forgets every entry (tests).
    static void Clear();

    // One entry of the table: the combined callback, or none while no typed callback was added.
    struct Slot {
        const std::type_info* type = nullptr;
        std::string typeName;
        std::shared_ptr<const void> callBack;
    };

private:
    template <class... Args>
    static std::string TypeNameFor() {
        return ReadableTypeName(engine::TypeNameOf<CallBack<Args...>>());
    }
    static Slot* Find(EventType eventType);
    static Slot& FindOrAdd(EventType eventType);
    static void Erase(EventType eventType);

    static void OnListenerAdding(EventType eventType, const Slot& slot, const std::type_info& type,
                                 const std::string& typeName);
    static void OnListenerRemoving(EventType eventType, const Slot* slot,
                                   const std::type_info& type, const std::string& typeName);
    static void OnListenerRemoved(EventType eventType, const Slot& slot);
    [[noreturn]] static void RaiseBroadcastError(EventType eventType);
};

template <class... Args>
void EventCenter::AddListener(EventType eventType, CallBack<Args...> callBack) {
    using Type = CallBack<Args...>;
    const std::string typeName = TypeNameFor<Args...>();
    const Slot* existing = Find(eventType);
    if (existing) OnListenerAdding(eventType, *existing, typeid(Type), typeName);
    Slot& slot = FindOrAdd(eventType);
    if (!callBack) return;
    auto combined = slot.callBack
                        ? std::make_shared<Type>(*static_cast<const Type*>(slot.callBack.get()))
                        : std::make_shared<Type>();
    *combined += callBack;
    slot.type = &typeid(Type);
    slot.typeName = typeName;
    slot.callBack = std::move(combined);
}

template <class... Args>
void EventCenter::RemoveListener(EventType eventType, CallBack<Args...> callBack) {
    using Type = CallBack<Args...>;
    Slot* slot = Find(eventType);
    OnListenerRemoving(eventType, slot, typeid(Type), TypeNameFor<Args...>());
    auto remaining = std::make_shared<Type>(*static_cast<const Type*>(slot->callBack.get()));
    *remaining -= callBack;
    if (*remaining) {
        slot->callBack = std::move(remaining);
    } else {
        slot->callBack.reset();
    }
    OnListenerRemoved(eventType, *slot);
}

template <class... Args>
void EventCenter::Broadcast(EventType eventType, Args... args) {
    using Type = CallBack<Args...>;
    const Slot* slot = Find(eventType);
    if (!slot) return;
    if (!slot->callBack || *slot->type != typeid(Type)) RaiseBroadcastError(eventType);
    // Listeners may change the table while they run; this broadcast keeps the list it began with.
    std::shared_ptr<const void> keep = slot->callBack;
    (*static_cast<const Type*>(keep.get()))(args...);
}
