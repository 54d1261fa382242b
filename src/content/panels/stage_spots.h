// Where the staged panels put the robber and the camera: a spot before each board on the
// starting tile, with the camera a few steps from him, low, on the side the follow camera
// trails him (he turns to face that one), so that he faces the stage camera too.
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

// How the stage camera looks at the robber: along `forward`, from `distance` away, at the
// point `lookHeight` above his feet (below them, to show him higher on the screen).
struct StageView {
    engine::Vector3 forward;
    float distance;
    float lookHeight;
};

// Two scene objects "<name>PlayerDingWei" and "<name>CameraDingWei" for a stage at `at`.
StageSpots AddStageSpots(engine::GameObject& near, const char* name, engine::Vector3 at,
                         const StageView& view);

}  // namespace content::panels
