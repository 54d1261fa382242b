// Steering the player as a finger on the on-screen stick would: a flat world direction turned
// into the stick's axes, which the player's movement reads relative to the camera.
#pragma once

#include "engine/math/vector.h"

class PlayerCtrl;

namespace content {

// The stick deflection that makes the player walk along the flat world direction `dir`.
engine::Vector2 StickToward(const PlayerCtrl& ctrl, engine::Vector3 dir);

}  // namespace content
