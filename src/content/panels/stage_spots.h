// Where the staged panels put the robber and the camera: a spot before each board on the
// starting tile, with the camera a few steps from him, low, looking at him so that he stands
// in the upper part of the screen above the panel's card.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace content::panels {

// Beside the lamp posts of the tile's centre, so none stands between him and the camera.
inline constexpr engine::Vector3 kToolStage{5, 0, 2.5f};
inline constexpr engine::Vector3 kDressStage{-5, 0, 2.5f};

struct StageSpots {
    engine::GameObject* player;
    engine::GameObject* camera;
};

// Two scene objects "<name>PlayerDingWei" and "<name>CameraDingWei" for a stage at `at`, the
// camera `distance` from him looking at `lookHeight` above his feet (below them, to show him
// higher on the screen).
StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at,
                         float distance, float lookHeight);

}  // namespace content::panels
