// The platform's "back" action: Esc on desktop (and a gamepad's B), the back button on phones.
// The game's UI sets the handler (it closes the top panel); the platform calls Trigger.
#pragma once

#include <functional>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine {

class BackAction : public WorldService {
public:
    explicit BackAction(World&) {}

    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    void Trigger() {
        if (handler_) Guarded("back action", handler_);
    }

private:
    std::function<void()> handler_;
};

}  // namespace engine
