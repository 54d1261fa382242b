// Where the staged panels put the robber and the camera: a spot before each board on the
// starting tile, with the camera a few steps from him, low, looking at him so that he stands
// in the upper part of the screen above the panel's card.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace content::panels {

inline constexpr engine::Vector3 kToolStage{3.2f, 0, 2.5f};
inline constexpr engine::Vector3 kDressStage{-3.2f, 0, 2.5f};

struct StageSpots {
    engine::GameObject* player;
    engine::GameObject* camera;
};

// Two scene objects "<name>PlayerDingWei" and "<name>CameraDingWei" for a stage at `at`.
StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at);

}  // namespace content::panels
