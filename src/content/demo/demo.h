// The demo scenes: "Demo", a few tiles of sea and islands with a capsule that walks under the
// stick (shown until the game scene exists), and "RenderBench", the stress scene of the render
// benchmark (27 tiles of props and 200 floating labels).
#pragma once

namespace content {

inline constexpr const char* kDemoScene = "Demo";
inline constexpr const char* kRenderBenchScene = "RenderBench";

void RegisterDemoScenes();

}  // namespace content
