// --autoplay: a bot that plays the game with what a player has. It looks at the islands and the
// HUD's counters and moves the virtual stick, frame by frame, before each frame's input step:
// onto a sign it can pay, else towards the nearest person. It prints a line for every tile
// bought and, once the plan has no sign left to offer, a summary and (unless told to play on)
// the end of the run.
#pragma once

#include <cstddef>
#include <optional>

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

    // `playOn`: after the plan, go on playing instead of ending the run.
    explicit Autoplay(bool playOn) : playOn_(playOn) {}

    // One frame of play, before the world steps.
    void Frame(engine::World& world);

private:
    void Report(engine::World& world, std::size_t tiles);
    void Finish(engine::World& world);

    bool playOn_;
    std::optional<std::size_t> tiles_;
    bool planDone_ = false;
    double nextHealth_ = kHealthPeriod;
};

}  // namespace app
