// The render benchmark's stress scene, "RenderBench": 27 tiles of props and 200 floating labels.
#pragma once

namespace content {

inline constexpr const char* kRenderBenchScene = "RenderBench";

void RegisterRenderBenchScene();

}  // namespace content
