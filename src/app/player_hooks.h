// Script commands that walk the player by the on-screen stick ("walkto", "walkto-object",
// "walkto-sign") and the --dump-state field "player".
#pragma once

namespace app {

void RegisterPlayerHooks();

}  // namespace app
