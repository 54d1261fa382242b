// SIGINT, SIGTERM and SIGHUP, and the menu's quit button, ask the game to leave cleanly: the
// frame loop ends and the store is written. The handlers do not restart interrupted reads, so a
// blocked read returns and the caller can notice the request. Signals that would kill the game
// for a failed write (a closed pipe, a file-size limit) are ignored: the write fails instead,
// and the game deals with that as with a full disk.
#pragma once

#include <string>

namespace app {

// The first thing the game does, so that no signal finds it unprepared.
void InstallSignalHandlers();
bool QuitRequested();
// Leaving asked for by the game itself (the menu's QUIT, the host's "OutGame").
void RequestQuit();
bool QuitAskedByGame();
// What asked, for the log: "stopped by SIGTERM", "ended by the game"; "" when nothing did.
std::string QuitReason();

}  // namespace app
