// --dump-state fields of the buildings: every building of every tile with its state.
#pragma once

namespace app {

void RegisterBuildingsHooks();

}  // namespace app
