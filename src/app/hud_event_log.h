// The --dump-state field "hudEvents": the last tip, level tip and unlock announcement sent to
// the HUD, as the HUD received them, so a headless run can tell what the player was shown.
#pragma once

namespace engine {
class World;
}

namespace app {

void RegisterHudEventLog();
// Starts the log of `world`'s HUD events; called before the first scene loads, so the log hears
// each event before the HUD does.
void WatchHudEvents(engine::World& world);

}  // namespace app
