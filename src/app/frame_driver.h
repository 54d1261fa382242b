// Everything a frame does apart from drawing, shared by the window and the headless runner so
// that neither can miss what the other does: the world step, the store's periodic write and the
// script's next commands, plus the rules that end a run (--seconds, the script's end or
// failure, a quit signal).
#pragma once

#include <string>

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

class Autoplay;
class Script;

class FrameDriver {
public:
    // `wallClock`: the store's periodic write follows real time (the window) instead of game
    // time (the headless runner, whose runs must repeat exactly).
    FrameDriver(engine::World& world, const Options& options, Script* script, bool wallClock);

    // The bot that plays each frame before the world steps; nullptr: nobody.
    void Play(Autoplay* bot) { bot_ = bot; }
    // No sound device pulls the mixer (headless, or a machine without sound): the driver moves
    // its voices on with the game's time, so finished sounds free their voices.
    void PlaySilently() { silent_ = true; }
    // Runs one frame of `dt` seconds; false, without stepping, once the run is over.
    bool Frame(float dt);
    // Ends the run because its host stopped (the window was closed).
    void Stop(std::string why) { stopReason_ = std::move(why); }
    // The exit code: 0, or 3 when the script failed or did not reach its end (logged) for any
    // reason but the game's own quit.
    int Finish() const;

private:
    bool Over(float dt);
    double StoreClock() const;

    engine::World& world_;
    const Options& options_;
    Script* script_;
    Autoplay* bot_ = nullptr;
    bool wallClock_;
    bool silent_ = false;
    bool scriptFailed_ = false;
    std::string stopReason_;  // why the run ended before the script did
};

}  // namespace app
