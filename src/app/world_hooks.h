// --dump-state fields of the island world: the tiles under the map root and their signs.
#pragma once

namespace app {

void RegisterWorldHooks();

}  // namespace app
