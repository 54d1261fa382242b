/*
 * Steps the game by 1/fps each frame, or by the times a tape gives, until the tape runs out or the
 * driver ends the run.
 */
#include "app/headless.h"

#include "app/frame_driver.h"
#include "app/replay/input_tape.h"

namespace app {

int RunHeadless(engine::World& world, const Options& options, const HeadlessDrivers& drivers) {
    const float fixed = 1.0f / static_cast<float>(options.fps);
    FrameDriver driver(world, options, drivers.script, false);
    driver.PlaySilently();
    driver.Play(drivers.bot);
    for (;;) {
        const std::optional<float> dt = drivers.tape ? drivers.tape->NextFrame() : fixed;
        if (!dt || !driver.Frame(*dt)) break;
    }
    return driver.Finish();
}

}  // namespace app
