// Finding a sign by the tile it belongs to, whatever the tile is named (restored tiles keep
// their template names), for development scripts that walk the player to a sign.
#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

// The sign on side `side` ("Left", "Right", "Up", "Down") of the tile placed at `tilePos`;
// nullptr when no tile is placed there or the side is not one of the four.
engine::GameObject* FindSign(const engine::World& world, engine::Vector3 tilePos,
                             std::string_view side);
