// The desktop host: runs the world in a window with real time, sound and input (and the input
// script, when one is given) until the window closes, the run ends or a quit signal arrives; also
// the one-picture run (--screenshot) and the frame-time benchmark (--bench-render).
#pragma once

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

class Autoplay;
class Script;

// Returns the exit code: 0, 1 when no window or renderer could be made, or 3 when the script
// failed or did not reach its end. `bot` (may be null) plays the interactive run.
int RunDesktop(engine::World& world, const Options& options, Script* script, Autoplay* bot);

}  // namespace app
