// The animation controllers of the robber and of the people: their states, transitions, the
// tracks that swing their limbs and the attack's hit event.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace content::player_poses {

// Base layer: "Idle", "Run" (bool "Idle" false) and "Pry" (integer "AnimateEvent" 2 or 3 while
// standing). Layer 1: "Empty" and "Attack" (trigger "Attack"), whose swing sends "AttackEvent"
// at the moment the bat lands.
std::shared_ptr<const engine::AnimatorController> Robber();
// "Walk", "Flinch" (trigger "BeAttack") and "Fall" (held while bool "Die" is true); the float
// "Speed" is kept for the people's code to write.
std::shared_ptr<const engine::AnimatorController> Person();

// The robber's swing: how long it lasts and when the bat lands, in seconds.
inline constexpr float kSwingLength = 0.4f;
inline constexpr float kSwingHit = 0.22f;

}  // namespace content::player_poses
