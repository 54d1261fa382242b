// The progress of a forced lock, its line of waiting requests and its hold of the game.
#include "player/lock_forcing.h"

#include <utility>

#include "core/level_effects.h"
#include "player/player_event.h"

namespace {

constexpr float kStep = 0.01f;
constexpr float kTap = 0.1f;

}  // namespace

// Waiting requests are started by Give, one each time a lock gives, in the order they arrived.
bool LockForcing::Request(HudAction action, engine::Component& holder) {
    if (running_) {
        queue_.push_back(std::move(action));
        return false;
    }
    Start(std::move(action), holder);
    return true;
}

void LockForcing::Start(HudAction action, engine::Component& holder) {
    action_ = std::move(action);
    running_ = true;
    TakeHold(holder, hold_, "lock circle");
}

void LockForcing::Step(std::int32_t powerLV) {
    // At a factor of 1, a hundred steps of 0.05 s bring the progress to about 1, some five
    // seconds; a tap is worth ten steps.
    progress_ += kStep * level_effects::ClickFillFactor(powerLV);
}

void LockForcing::Tap(std::int32_t powerLV) {
    progress_ += kTap * level_effects::ClickFillFactor(powerLV);
}

LockForcing::Given LockForcing::Give(engine::Component& holder) {
    progress_ = 0;
    running_ = false;
    // The action is moved out first, since Start overwrites action_ with the next one in line.
    Given given{std::exchange(action_, HudAction{})};
    PlayerEvent::EndRunningInteraction(holder.world());
    // Released before Start, which takes the next lock's hold into the same hold_.
    ReleaseHold(holder, hold_);
    if (!queue_.empty()) {
        HudAction next = std::move(queue_.front());
        queue_.pop_front();
        Start(std::move(next), holder);
        given.nextStarted = true;
    }
    return given;
}
