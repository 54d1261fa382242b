// The player's side of the game scene: the robber with its movement and trigger handler, the
// follow camera, the two guide markers and the on-screen stick; and the pooled templates of
// coins and people.
#pragma once

#include "engine/scene/world.h"

namespace engine {
class Joystick;
}

namespace content {

// Adds the player, the main camera and the markers to the game scene, the player steered by
// `joystick`. Call it after the game manager's object exists (the manager's marker is wired
// to it).
void BuildPlayer(engine::Scene& scene, engine::Joystick* joystick);
// The coin templates "MoneyBorn" and "MoneyDraw" and the person template "Npc".
void RegisterPlayerTemplates();

}  // namespace content
