#include "app/headless.h"

#include "app/frame_driver.h"

namespace app {

int RunHeadless(engine::World& world, const Options& options, Script* script) {
    const float dt = 1.0f / static_cast<float>(options.fps);
    FrameDriver driver(world, options, script, false);
    while (driver.Frame(dt)) {
    }
    return driver.Finish();
}

}  // namespace app
