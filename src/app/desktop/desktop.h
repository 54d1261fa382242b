// The desktop host: runs the world in a window with real time, sound and input until the window
// closes or a quit signal arrives; also the one-picture run (--screenshot) and the frame-time
// benchmark (--bench-render).
#pragma once

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

class Autoplay;
class Script;

// Returns the exit code: 0, 1 when no window or renderer could be made, 3 when the script of a
// screenshot run failed. `bot` (may be null) plays the interactive run.
int RunDesktop(engine::World& world, const Options& options, Script* script, Autoplay* bot);

}  // namespace app
