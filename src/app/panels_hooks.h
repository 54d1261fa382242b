// The panels in scripts and the state dump: "open-panel tool|dress|map|missions" opens one as
// its board or button would, and the fields "overview", "toolPanel", "outfit" and "missions".
#pragma once

namespace app {

void RegisterPanelsHooks();

}  // namespace app
