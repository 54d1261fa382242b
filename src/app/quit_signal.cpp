/*
 * Gathers quit requests in one flag, written by the signal handler and RequestQuit, the latest
 * write winning; the query functions combine it with the engine's own request.
 */
#include "app/quit_signal.h"

#include <csignal>
#include <cstring>

#include "engine/scene/application.h"

namespace app {
namespace {

// The signal that asked, or kGameAsked.
volatile std::sig_atomic_t gQuit = 0;
// Signal numbers are positive, so -1 cannot be mistaken for one.
constexpr std::sig_atomic_t kGameAsked = -1;

extern "C" void OnQuitSignal(int signal) {
    gQuit = signal;
}

}  // namespace

void InstallSignalHandlers() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting on a pipe must give up
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void RequestQuit() {
    gQuit = kGameAsked;
}

bool QuitAskedByGame() {
    // A stored signal outranks the engine's request, so after SIGTERM the reason stays SIGTERM.
    return gQuit == kGameAsked || (gQuit == 0 && engine::Application::QuitRequested());
}

bool QuitRequested() {
    return gQuit != 0 || engine::Application::QuitRequested();
}

std::string QuitReason() {
    // Has to come first: it takes out kGameAsked and the engine's request, leaving 0 to mean
    // nobody asked.
    if (QuitAskedByGame()) return "ended by the game";
    switch (gQuit) {
        case 0:
            return "";
        case SIGINT:
            return "stopped by SIGINT";
        case SIGTERM:
            return "stopped by SIGTERM";
        case SIGHUP:
            return "stopped by SIGHUP";
        default:
            return "stopped by signal " + std::to_string(gQuit);
    }
}

}  // namespace app
