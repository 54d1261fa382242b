// The headless runner: the game without a window, at a fixed frame time, optionally driven by
// an input script.
#pragma once

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

class Autoplay;
class Script;
class TapePlayer;

// What drives a headless run besides the clock; any may be null.
struct HeadlessDrivers {
    Script* script = nullptr;
    TapePlayer* tape = nullptr;  // gives each frame its time
    Autoplay* bot = nullptr;     // plays before each frame
};

// Runs frames until --seconds, the end of the script or of the tape, or a quit signal. Returns
// the exit code: 0, or 3 when the script failed or was cut short.
int RunHeadless(engine::World& world, const Options& options, const HeadlessDrivers& drivers);

}  // namespace app
