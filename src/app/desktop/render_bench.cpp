// The render benchmark: loads the stress scene, skips the first frames (shader compiling, first
// uploads) and measures whole frames (step, draw, swap) for the asked wall-clock time.
#include "app/desktop/render_bench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/desktop/frame_loop.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {
namespace {

constexpr const char* kBenchScene = "RenderBench";
constexpr int kWarmUpFrames = 10;

// The whole process's processor time (main and rasterizer threads), in milliseconds.
double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

bool LoadBenchScene(engine::World& world) {
    if (!engine::World::HasScene(kBenchScene)) {
        engine::Log::Error("render benchmark: the stress scene is not registered");
        return false;
    }
    world.LoadScene(kBenchScene);
    return true;
}

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& o) {
    if (!LoadBenchScene(world)) return 1;
    SDL_GL_SetSwapInterval(0);  // measure the work, not the display's refresh
    FrameLoop loop(world, window, renderer);
    using Clock = std::chrono::steady_clock;
    double seconds = o.seconds.value_or(10);
    std::vector<double> times;
    double cpuStart = 0;
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; Clock::now() < end || times.empty(); ++frame) {
        auto start = Clock::now();
        if (!loop.Frame()) break;
        if (frame >= kWarmUpFrames) {
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (frame < kWarmUpFrames) {
            end = Clock::now() + std::chrono::duration<double>(seconds);
            cpuStart = ProcessCpuMs();
        }
    }
    if (times.empty()) return 1;
    engine::FrameStats stats = renderer.LastFrame();
    double cpuPerFrame = (ProcessCpuMs() - cpuStart) / static_cast<double>(times.size());
    std::printf("frames %zu, triangles %d, window %d x %d, processor time %.2f ms per frame\n",
                times.size(), stats.triangles, window.DrawableSize().width,
                window.DrawableSize().height, cpuPerFrame);
    std::printf("median %.2f ms, p99 %.2f ms, draw calls %d\n", Percentile(times, 0.5),
                Percentile(times, 0.99), stats.drawCalls);
    std::fflush(stdout);
    return 0;
}

}  // namespace app
