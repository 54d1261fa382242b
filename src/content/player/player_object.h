// The robber: movement, trigger handler, animator, models and the children the code looks up.
#pragma once

#include "engine/scene/game_object.h"

namespace content {

struct PlayerParts {
    engine::GameObject* player;
    engine::GameObject* guideMarker;  // the guide marker the arrow hands over to
};

// The player at the origin with its marker `guideMarker` beside it in the scene.
PlayerParts BuildPlayerObject(engine::World& world);

}  // namespace content
