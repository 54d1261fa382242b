// The start menu scene.
#pragma once

namespace content {

inline constexpr const char* kMenuScene = "MenuScene";

void RegisterMenuScene();

}  // namespace content
