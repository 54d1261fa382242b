// The interface's part of --dump-state: the scene, the HUD and the open panels, and the sound.
#pragma once

namespace app {

void RegisterUiHooks();

}  // namespace app
