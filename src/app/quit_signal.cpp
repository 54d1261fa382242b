#include "app/quit_signal.h"

#include <csignal>

#include "engine/scene/application.h"

namespace app {
namespace {
volatile std::sig_atomic_t gQuit = 0;
extern "C" void OnQuitSignal(int) {
    gQuit = 1;
}
}  // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

void RequestQuit() {
    gQuit = 1;
}

bool QuitRequested() {
    return gQuit != 0 || engine::Application::QuitRequested();
}

}  // namespace app
