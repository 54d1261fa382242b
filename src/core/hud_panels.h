// The in-game HUD as gameplay code reaches it: the panel (GAME, MAIN) and the two panels the
// world's boards open through it. The HUD registers itself when it is created and drops out
// when it goes; a board or pickup that finds no HUD logs a named error and skips the step.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

struct MainUILink {
    engine::Ref<engine::GameObject> panel;
    std::function<void()> toolCablinePanelShow;
    std::function<void()> dressUpShow;
};

namespace hud {

void RegisterMainUI(MainUILink link);
void UnregisterMainUI(const engine::GameObject& panel);
// The registered HUD while its panel lives; nullptr otherwise.
const MainUILink* FindMainUI();

}  // namespace hud
