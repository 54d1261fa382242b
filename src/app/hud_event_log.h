// The --dump-state field "hudEvents": the last tip, level tip and unlock announcement sent to
// the HUD, as the HUD received them, so a headless run can tell what the player was shown.
#pragma once

namespace app {

void RegisterHudEventLog();

}  // namespace app
