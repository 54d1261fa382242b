// SIGINT and SIGTERM, and the menu's quit button, ask the game to leave cleanly (the frame loop
// ends, the store is written).
#pragma once

namespace app {

void InstallQuitSignals();
bool QuitRequested();
// Leaving asked for by the game itself (the host's "OutGame").
void RequestQuit();

}  // namespace app
