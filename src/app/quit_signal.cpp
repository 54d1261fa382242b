#include "app/quit_signal.h"

#include <csignal>
#include <cstring>

namespace app {
namespace {

volatile std::sig_atomic_t gQuit = 0;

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

bool QuitRequested() {
    return gQuit != 0;
}

std::string QuitSignalName() {
    switch (gQuit) {
        case 0:
            return "";
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(gQuit);
    }
}

}  // namespace app
