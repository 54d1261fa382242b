// Listener lists of UI widgets (a button's clicks, a joystick's value). Listeners added by
// content stand for the ones an editor wires and survive RemoveAllListeners; those added by
// game code do not. Each listener runs guarded: one that throws is logged and the rest still run.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { Add(std::move(listener), false); }
    void AddPersistentListener(Listener listener) { Add(std::move(listener), true); }
    // Removes the listeners game code added; the persistent ones stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }

    // `what` names the event in the log line of a listener that throws.
    void Invoke(std::string_view what, Args... args) const {
        // A listener may add or remove listeners; this call runs the ones present when it began.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            Guarded(what, [&] { e.listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        bool persistent;
    };
    void Add(Listener listener, bool persistent) {
        if (listener) entries_.push_back({std::move(listener), persistent});
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
