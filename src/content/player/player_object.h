// The robber: movement, trigger handler, animator, models and the children the code looks up.
#pragma once

#include "engine/scene/game_object.h"

namespace content {

// The robber's capsule: a trigger pays, opens or hits once this reaches into it, so what the
// world draws as an area the robber stands on reaches this much past its trigger.
inline constexpr float kRobberRadius = 0.4f;

struct PlayerParts {
    engine::GameObject* player;
    engine::GameObject* guideMarker;  // the guide marker the arrow hands over to
};

// The player at the origin with its marker `guideMarker` beside it in the scene.
PlayerParts BuildPlayerObject(engine::World& world);

}  // namespace content
