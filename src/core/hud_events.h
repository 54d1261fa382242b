// The payloads of the HUD's events: an icon by its sprite, and the action a HUD runs later for
// whoever asked (a building's click circle, a shown icon button).
#pragma once

#include <string>

#include "core/call_back.h"
#include "engine/scene/object.h"

// An image asset by its sprite name; empty for none.
struct Icon {
    std::string sprite;
    bool operator==(const Icon&) const = default;
};

// The HUD runs this when its click circle fills, or when a shown icon button is pressed.
using HudAction = CallBack<>;

namespace hud {

// An action that calls `method` on `target` only while the target still lives: the HUD may run
// a stored action after the building that gave it was destroyed or pooled away.
template <class C>
HudAction SafeAction(C* target, void (C::*method)()) {
    engine::Ref<C> ref(target);
    return HudAction([ref, method] {
        if (C* alive = ref.get()) (alive->*method)();
    });
}

}  // namespace hud
