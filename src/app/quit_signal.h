// SIGINT, SIGTERM and SIGHUP ask the game to leave cleanly: the frame loop ends and the store is
// written. The handlers do not restart interrupted reads, so a blocked read returns and the
// caller can notice the request.
#pragma once

#include <string>

namespace app {

void InstallQuitSignals();
bool QuitRequested();
// "SIGTERM" and the like for the signal that asked; "" when none did.
std::string QuitSignalName();

}  // namespace app
