// --bench-render: frame times of the stress scene in a window, vsync off. Prints, as its last
// line, "median M ms, p99 P ms, draw calls D".
#pragma once

#include "app/desktop/window.h"
#include "app/options.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace app {

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& options);

}  // namespace app
