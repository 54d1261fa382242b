// The game scene's HUD canvas: the counters, the experience bar, the tips, the click circle,
// the bottom icons, the round buttons, the on-screen stick "Joystick-Left" and the panels it
// opens. Layout: counters and buttons hug the screen's corners, the stick the bottom-left
// corner, so in portrait and landscape alike the middle of the screen (the player and the
// signs around it) stays clear.
#pragma once

#include "engine/scene/world.h"

class MainUI;

namespace engine {
class Joystick;
}

namespace content {

struct HudParts {
    MainUI* hud = nullptr;
    engine::Joystick* joystick = nullptr;
};

HudParts BuildHud(engine::World& world);

namespace ui {
// The panels of the HUD (hud_panels.cpp), children of the HUD object, hidden.
void BuildHudPanels(MainUI& hud);
}  // namespace ui

}  // namespace content
