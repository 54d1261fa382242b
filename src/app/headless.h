// The headless runner: the game without a window, at a fixed frame time, optionally driven by
// an input script.
#pragma once

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

class Script;
class TapePlayer;

// Runs frames until --seconds, the end of the script or of the tape, or a quit signal; a tape
// gives each frame its time. Returns the exit code: 0, or 3 when the script failed or was cut
// short.
int RunHeadless(engine::World& world, const Options& options, Script* script, TapePlayer* tape);

}  // namespace app
