// The game scene "GameScenceMain01".
#pragma once

namespace content {

inline constexpr const char* kGameScene = "GameScenceMain01";

void RegisterMainScene();

}  // namespace content
