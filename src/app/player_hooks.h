// Script commands that walk the player by the on-screen stick ("walkto", "walkto-object",
// "walkto-sign", "walkto-tile", "collect-coins") and the player's --dump-state fields.
#pragma once

namespace app {

void RegisterPlayerHooks();

}  // namespace app
