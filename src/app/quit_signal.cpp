#include "app/quit_signal.h"

#include <csignal>
#include <cstring>

namespace app {
namespace {

// The signal that asked, or kGameAsked.
volatile std::sig_atomic_t gQuit = 0;
constexpr std::sig_atomic_t kGameAsked = -1;

extern "C" void OnQuitSignal(int signal) {
    gQuit = signal;
}

}  // namespace

void InstallQuitSignals() {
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

bool QuitRequested() {
    return gQuit != 0;
}

std::string QuitReason() {
    switch (gQuit) {
        case 0:
            return "";
        case kGameAsked:
            return "ended by the game";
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
