// Forcing a lock, the rule behind the HUD's click circle: the lock gives once its progress
// passes 1. Progress grows by 0.01 every 0.05 s by itself and by 0.1 a tap, both times the power
// level's factor. One lock at a time: a request made while one is forced waits in line, and the
// game is held while a lock is forced. The HUD shows the progress and passes the taps on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "core/hud_events.h"
#include "engine/scene/component.h"
#include "game/holds.h"

class LockForcing {
public:
    static constexpr float kStepSeconds = 0.05f;

    // Starts forcing for `action` (true), or lines it up behind the lock being forced (false).
    // `holder` holds the game while a lock is forced.
    bool Request(HudAction action, engine::Component& holder);
    // Whether the lock being forced still holds.
    bool Holding() const { return running_ && progress_ <= 1; }
    // One step of kStepSeconds, and a tap.
    void Step(std::int32_t powerLV);
    void Tap(std::int32_t powerLV);

    // The lock gave: the player's interaction and the hold end, and the next lock in line is
    // started before the given lock's action runs, so a request that action makes waits too.
    struct Given {
        HudAction action;
        bool nextStarted = false;
    };
    Given Give(engine::Component& holder);

    float Progress() const { return progress_; }
    bool Running() const { return running_; }
    std::size_t Queued() const { return queue_.size(); }

private:
    void Start(HudAction action, engine::Component& holder);

    float progress_ = 0;
    bool running_ = false;
    HudAction action_;
    std::deque<HudAction> queue_;
    HoldId hold_ = 0;
};
