// --bench-render: frame times of the stress scene in a window, vsync off. Prints, as its last
// line, "median M ms, p99 P ms, draw calls D". With --screenshot it takes a picture of the
// stress scene instead, to check what the benchmark draws.
#pragma once

#include "app/desktop/window.h"
#include "app/options.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace app {

// False (with a logged reason) when the stress scene is not registered.
bool LoadBenchScene(engine::World& world);

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& options);

}  // namespace app
