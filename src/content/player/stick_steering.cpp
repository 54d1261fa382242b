// Solving for the stick in the camera's ground-plane axes.
#include "content/player/stick_steering.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "player/player_ctrl.h"

namespace content {

engine::Vector2 StickToward(const PlayerCtrl& ctrl, engine::Vector3 dir) {
    if (!ctrl.m_Cam) return {dir.x, dir.z};
    const engine::Transform& cam = ctrl.m_Cam->transform();
    const engine::Vector3 forward =
        engine::Vector3{cam.Forward().x, 0, cam.Forward().z}.Normalized();
    const engine::Vector3 right = cam.Right();
    // Solve dir = y * forward + x * right in the ground plane.
    const float det = right.x * forward.z - right.z * forward.x;
    if (std::abs(det) < 1e-6f) return {dir.x, dir.z};
    return {(dir.x * forward.z - dir.z * forward.x) / det,
            (right.x * dir.z - right.z * dir.x) / det};
}

}  // namespace content
