// The start menu scene.
#pragma once

#include "ui/pause_panel.h"

namespace content {

inline constexpr const char* kMenuScene = PausePanel::kMenuScene;

void RegisterMenuScene();

}  // namespace content
