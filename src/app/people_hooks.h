// The wandering people for scripts and the state dump: the --dump-state field "people" and the
// script command "chase-people N [TIMEOUT]".
#pragma once

namespace app {

void RegisterPeopleHooks();

}  // namespace app
