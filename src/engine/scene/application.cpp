// The quit request, kept for the host to read.
#include "engine/scene/application.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> quitRequested{false};

}  // namespace

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

}  // namespace engine
