// The platform's "back" action: Esc on desktop (and a gamepad's B), the back button on phones.
// The game's UI sets the handler (it closes the top panel); the platform calls Trigger. Something
// of the platform's own shown over the game (an advert) can take the action first.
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
    // While set, the action goes to `handler` instead of the game's; nullptr gives it back.
    void SetOverride(std::function<void()> handler) { override_ = std::move(handler); }
    void Trigger() {
        // A copy, since the handler may replace itself while it runs.
        std::function<void()> handler = override_ ? override_ : handler_;
        if (handler) Guarded("back action", handler);
    }

private:
    std::function<void()> handler_;
    std::function<void()> override_;
};

}  // namespace engine
