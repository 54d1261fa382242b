// The render benchmark: loads the asked scene, skips the first frames (shader compiling, first
// uploads) and measures whole frames (step, draw, swap) for the asked wall-clock time. Then a
// few more frames time the game's step and the renderer's own preparation apart from the
// driver's work.
#include "app/desktop/render_bench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/desktop/frame_loop.h"
#include "content/demo/demo.h"
#include "content/demo/play_bench.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {
namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kOwnTimeFrames = 120;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time in milliseconds: the whole process's (main and rasterizer threads) or this
// thread's (the game, the renderer and the driver's set-up of what it draws).
double CpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[std::min(i, v.size() - 1)];
}

bool LoadStress(engine::World& world, const char* scene) {
    if (!engine::World::HasScene(scene)) {
        engine::Log::Error("render benchmark: the stress scene is not registered");
        return false;
    }
    world.LoadScene(scene);
    return true;
}

// Our own share of a frame: the world's step and the renderer's preparation, medians of a
// fixed-step run that draws every frame as the measured run did.
void PrintOwnTime(engine::World& world, Window& window, engine::Renderer& renderer) {
    std::vector<double> step, prepare;
    WindowSize size = window.DrawableSize();
    for (int i = 0; i < kOwnTimeFrames; ++i) {
        auto start = Clock::now();
        world.Step(1.0f / 60);
        step.push_back(MsSince(start));
        renderer.Render(world, size.width, size.height);
        prepare.push_back(renderer.LastFrame().prepareMs);
        window.Swap();
    }
    double s = Percentile(step, 0.5), p = Percentile(prepare, 0.5);
    std::printf("our own time %.2f ms per frame (step %.2f ms, draw preparation %.2f ms)\n", s + p,
                s, p);
}

}  // namespace

bool LoadBenchScene(engine::World& world, const Options& o) {
    if (o.benchScene == "stress") return LoadStress(world, content::kRenderBenchScene);
    if (o.benchScene == "stress-drift") return LoadStress(world, content::kRenderBenchDriftScene);
    return content::LoadPlayBench(world);
}

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& o) {
    if (!LoadBenchScene(world, o)) return 1;
    SDL_GL_SetSwapInterval(0);  // measure the work, not the display's refresh
    FrameLoop loop(world, window, renderer);
    double seconds = o.seconds.value_or(10);
    std::vector<double> times;
    double cpuStart = 0, mainStart = 0;
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; Clock::now() < end || times.empty(); ++frame) {
        auto start = Clock::now();
        if (!loop.Frame()) break;
        if (frame >= kWarmUpFrames) times.push_back(MsSince(start));
        if (frame < kWarmUpFrames) {
            end = Clock::now() + std::chrono::duration<double>(seconds);
            cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
    }
    if (times.empty()) return 1;
    engine::FrameStats stats = renderer.LastFrame();
    auto frames = static_cast<double>(times.size());
    double cpuPerFrame = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / frames;
    double mainPerFrame = (CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStart) / frames;
    std::printf(
        "frames %zu, triangles %d, window %d x %d, processor time %.2f ms per frame "
        "(main thread %.2f ms)\n",
        times.size(), stats.triangles, window.DrawableSize().width, window.DrawableSize().height,
        cpuPerFrame, mainPerFrame);
    PrintOwnTime(world, window, renderer);
    std::printf("median %.2f ms, p99 %.2f ms, draw calls %d\n", Percentile(times, 0.5),
                Percentile(times, 0.99), stats.drawCalls);
    std::fflush(stdout);
    return 0;
}

}  // namespace app
