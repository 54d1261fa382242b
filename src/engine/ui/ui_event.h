// Listener lists of UI widgets (a button's clicks, a joystick's value). Listeners added by
// content stand for the ones an editor wires and survive RemoveAllListeners; those added by
// game code do not. A listener given an owner is dropped once the owner is destroyed, so a
// lambda capturing a component never runs after it. Each listener runs guarded: one that throws
// is logged and the rest still run.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { Add(std::move(listener), nullptr, false); }
    void AddListener(Object& owner, Listener listener) { Add(std::move(listener), &owner, false); }
    void AddPersistentListener(Listener listener) { Add(std::move(listener), nullptr, true); }
    // Removes the listeners game code added; the persistent ones stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }

    // `what` names the event in the log line of a listener that throws.
    void Invoke(std::string_view what, Args... args) const {
        // A listener may add or remove listeners; this call runs the ones present when it began.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.owned && !e.owner) continue;
            Guarded(what, [&] { e.listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        Ref<Object> owner;
        bool owned;
        bool persistent;
    };
    void Add(Listener listener, Object* owner, bool persistent) {
        if (!listener) return;
        std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
        entries_.push_back({std::move(listener), owner, owner != nullptr, persistent});
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
