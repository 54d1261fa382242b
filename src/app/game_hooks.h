// Script commands and --dump-state fields of the game's state: currencies, experience, tools,
// levels and the layout record.
#pragma once

namespace app {

void RegisterGameCoreHooks();

}  // namespace app
