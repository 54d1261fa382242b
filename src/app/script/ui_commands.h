// Script commands that drive the UI like a player: "click PATH", "stick X Y SECONDS",
// "drag X1 Y1 X2 Y2 SECONDS".
#pragma once

namespace app {

void RegisterUiCommands();

}  // namespace app
