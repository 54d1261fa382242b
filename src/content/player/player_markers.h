// A guide marker: a hidden red cone with a trigger that flies to its target when shown.
#pragma once

#include "engine/scene/game_object.h"

namespace content {

engine::GameObject* BuildMarker(engine::World& world, const char* name, engine::GameObject& player);

}  // namespace content
