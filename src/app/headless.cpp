#include "app/headless.h"

#include <cmath>

#include "app/autoplay/autoplay.h"
#include "app/quit_signal.h"
#include "app/replay/input_tape.h"
#include "app/script/script.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace app {

int RunHeadless(engine::World& world, const Options& options, const HeadlessDrivers& drivers) {
    Script* script = drivers.script;
    const float fixed = 1.0f / static_cast<float>(options.fps);
    const bool limited = options.seconds.has_value();
    const long long frames =
        limited ? static_cast<long long>(std::llround(*options.seconds * options.fps)) : -1;
    for (long long frame = 0; (!limited || frame < frames) && !QuitRequested(); ++frame) {
        const std::optional<float> dt = drivers.tape ? drivers.tape->NextFrame() : fixed;
        if (!dt) break;
        if (drivers.bot) drivers.bot->Frame(world);
        world.Step(*dt);
        engine::Prefs::Tick(world.clock().time);
        if (!script) continue;
        if (!script->Tick(world)) {
            engine::Log::Error(script->Error());
            return 3;
        }
        if (script->Finished()) return 0;
    }
    // Quitting (the menu's QUIT, a signal) ends the run as asked, whatever the script had left.
    if (script && !script->Finished() && !QuitRequested()) {
        engine::Log::Error(script->Where() + ": script cut short by --seconds");
        return 3;
    }
    return 0;
}

}  // namespace app
