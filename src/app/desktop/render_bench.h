// --bench-render: frame times of the game in play (or, by --bench-scene, of the stress scene,
// still or drifting) in a window, vsync off. Prints our own time per frame and, as its last
// line, "median M ms, p99 P ms, draw calls D". With --screenshot it takes a picture of the
// scene instead, to check what the benchmark draws.
#pragma once

#include "app/desktop/window.h"
#include "app/options.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace app {

// The scene --bench-scene names; false (with a logged reason) when it is not registered.
bool LoadBenchScene(engine::World& world, const Options& options);

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& options);

}  // namespace app
