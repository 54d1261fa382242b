// One HUD at a time: the game scene has one, and a new scene's HUD replaces the last.
#include "core/hud_panels.h"

#include <optional>

namespace {

std::optional<MainUILink>& Registered() {
    static std::optional<MainUILink> link;
    return link;
}

}  // namespace

namespace hud {

void RegisterMainUI(MainUILink link) {
    Registered() = std::move(link);
}

void UnregisterMainUI(const engine::GameObject& panel) {
    if (Registered() && Registered()->panel.get() == &panel) Registered().reset();
}

const MainUILink* FindMainUI() {
    const std::optional<MainUILink>& link = Registered();
    return link && link->panel ? &*link : nullptr;
}

}  // namespace hud
