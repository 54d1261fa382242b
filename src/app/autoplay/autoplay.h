// --autoplay: a bot that plays the game with what a player has. It looks at the islands and the
// HUD's counters and moves the virtual stick, frame by frame, before each frame's input step:
// onto a sign it can pay, else towards the nearest person. It presses through the panels that
// open (taking the doubled coins where offered) and asks for doubled coins now and then. It prints
// a line for every tile bought and, once the plan has no sign left to offer, a summary and (unless
// told to play on) the end of the run.
#pragma once

#include <cstddef>
#include <optional>

#include "app/autoplay/finger.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class Autoplay {
public:
    // The whole plan: once this many tiles stand and no sign is shown, the bot is done.
    static constexpr std::size_t kPlanTiles = 27;

    // Every so much game time the bot logs how the process keeps.
    static constexpr double kHealthPeriod = 600;
    // How often the bot asks the HUD for doubled coins.
    static constexpr double kDoublePeriod = 120;
    // A quick finger's taps on the click circle.
    static constexpr double kTapPeriod = 0.15;
    // A walk that gets less far than kStuckDistance in kStuckCheck seconds is blocked (by a wall,
    // the sea's edge); the bot then goes back to its tile's centre for kDetourSeconds.
    static constexpr double kStuckCheck = 1;
    static constexpr float kStuckDistance = 0.3f;
    static constexpr double kDetourSeconds = 3;

    // `playOn`: after the plan, go on playing instead of ending the run.
    explicit Autoplay(bool playOn) : playOn_(playOn) {}

    // One frame of play, before the world steps.
    void Frame(engine::World& world);

private:
    // Presses through an open panel and taps the click circle while it shows (true: the game
    // waits for them), and now and then the HUD's double-coin button.
    bool UsePanels(engine::World& world);
    // Where to walk: the centre of the tile while a detour runs, else `goal`.
    engine::Vector3 Unblocked(engine::World& world, engine::Vector3 at, engine::Vector3 goal);
    void Report(engine::World& world, std::size_t tiles);
    void Finish(engine::World& world);

    bool playOn_;
    std::optional<std::size_t> tiles_;
    bool planDone_ = false;
    double nextHealth_ = kHealthPeriod;
    double nextDouble_ = kDoublePeriod;
    double nextTap_ = 0;
    engine::Vector3 checkedAt_;
    double nextCheck_ = kStuckCheck;
    double detourUntil_ = 0;
    autoplay::Finger finger_;
};

}  // namespace app
