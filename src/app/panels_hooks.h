// The staged panels in scripts and the state dump: "open-panel tool|dress|map" opens one as
// its board or button would, and the fields "overview", "toolPanel" and "outfit".
#pragma once

namespace app {

void RegisterPanelsHooks();

}  // namespace app
