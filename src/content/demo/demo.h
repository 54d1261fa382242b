// The render benchmark's stress scene, "RenderBench": 27 tiles of props and 200 floating labels;
// "RenderBenchDrift" is the same with a slowly drifting camera.
#pragma once

namespace content {

inline constexpr const char* kRenderBenchScene = "RenderBench";
inline constexpr const char* kRenderBenchDriftScene = "RenderBenchDrift";

void RegisterRenderBenchScene();

}  // namespace content
