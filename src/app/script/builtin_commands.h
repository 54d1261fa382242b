// The runner's own script commands: "wait SECONDS" and "log TEXT".
#pragma once

namespace app {

void RegisterBuiltinCommands();

}  // namespace app
