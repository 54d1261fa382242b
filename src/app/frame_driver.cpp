/*
 * Runs the game one frame at a time and decides when the run is over. Frame asks Over first, then
 * lets the bot act, steps the world, and only afterwards ticks the store and the script, so a
 * script's commands meet the world as the step left it. A stop reason or a script failure stays
 * set, so later calls refuse to step, and Finish reads the same fields for the exit code.
 */
#include "app/frame_driver.h"

#include <chrono>

#include "app/autoplay/autoplay.h"
#include "app/quit_signal.h"
#include "app/script/script.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace app {

FrameDriver::FrameDriver(engine::World& world, const Options& options, Script* script,
                         bool wallClock)
    : world_(world), options_(options), script_(script), wallClock_(wallClock) {}

bool FrameDriver::Over(float dt) {
    if (scriptFailed_ || !stopReason_.empty()) return true;
    if (script_ && script_->Finished()) return true;
    if (QuitRequested()) {
        stopReason_ = QuitReason();
        engine::Log::Info("game " + stopReason_);
        return true;
    }
    // Half a frame of slack: a fixed-rate run of S seconds takes exactly round(S * fps) frames.
    if (options_.seconds && world_.clock().time + 0.5 * dt >= *options_.seconds) {
        stopReason_ = "cut short by --seconds";
        return true;
    }
    return false;
}

double FrameDriver::StoreClock() const {
    if (!wallClock_) return world_.clock().time;
    using Seconds = std::chrono::duration<double>;
    // The steady clock's epoch is arbitrary: only differences between these values mean anything.
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool FrameDriver::Frame(float dt) {
    if (Over(dt)) return false;
    if (bot_) bot_->Frame(world_);
    world_.Step(dt);
    if (silent_) world_.Service<engine::AudioSystem>().mixer().AdvanceTime(dt);
    engine::Prefs::Tick(StoreClock());
    if (script_ && !script_->Tick(world_)) {
        engine::Log::Error(script_->Error());
        // The world has already stepped, so this frame still counts; the next call ends the run.
        scriptFailed_ = true;
    }
    return true;
}

int FrameDriver::Finish() const {
    if (scriptFailed_) return 3;
    // Leaving through the game (the menu's QUIT) is a script's own way to end the run.
    if (!script_ || script_->Finished() || QuitAskedByGame()) return 0;
    engine::Log::Error(script_->Report("script " + stopReason_));
    return 3;
}

}  // namespace app
