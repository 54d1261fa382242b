// The render benchmark: first the fill floor (one full-screen layer of the 3D view's shader), then
// the asked scene; each skips its first frames (shader compiling, first uploads, the still things
// settling) and measures whole frames (step, draw, swap) for the asked wall-clock time. Then a few
// more frames time the game's step and the renderer's own preparation apart from the driver's work,
// and count the samples that pass the depth test.
#include "app/desktop/render_bench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/desktop/frame_loop.h"
#include "app/quit_signal.h"
#include "content/demo/demo.h"
#include "content/demo/play_bench.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// Past the shader compiling and first uploads, and until the still things have settled into
// the renderer's chunks, as they have for a player a second after the scene came.
constexpr int kWarmUpFrames = engine::kStillFramesToMerge + 10;
constexpr int kOwnTimeFrames = 120;
constexpr int kCountedFrames = 30;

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

// Wall-clock times of the frames after the warm-up, and the processor time they took.
struct Timed {
    std::vector<double> ms;
    double cpuPerFrame = 0, mainPerFrame = 0;
};

// Runs `frame` (false: the window is closing) for `seconds` after the warm-up frames.
template <class Frame>
Timed TimeFrames(double seconds, Frame frame) {
    Timed run;
    double cpuStart = 0, mainStart = 0;
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (int i = 0; Clock::now() < end || run.ms.empty(); ++i) {
        auto start = Clock::now();
        if (!frame()) break;
        if (i >= kWarmUpFrames) run.ms.push_back(MsSince(start));
        if (i < kWarmUpFrames) {
            end = Clock::now() + std::chrono::duration<double>(seconds);
            cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
    }
    auto frames = static_cast<double>(std::max<std::size_t>(run.ms.size(), 1));
    run.cpuPerFrame = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / frames;
    run.mainPerFrame = (CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStart) / frames;
    return run;
}

// Samples that passed the depth test per pixel of the window, over a few frames of `frame`;
// negative when the context cannot count them.
template <class Frame>
double CountLayers(engine::Renderer& renderer, WindowSize size, Frame frame) {
    if (!renderer.CountSamples(true)) return -1;
    double samples = 0;
    for (int i = 0; i < kCountedFrames && frame(); ++i)
        samples += static_cast<double>(std::max(renderer.LastFrame().samplesPassed, 0LL));
    renderer.CountSamples(false);
    return samples / kCountedFrames / (static_cast<double>(size.width) * size.height);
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

void PrintFrames(const Timed& run, engine::FrameStats stats, WindowSize size) {
    std::printf(
        "frames %zu, triangles %d, window %d x %d, processor time %.2f ms per frame "
        "(main thread %.2f ms)\n",
        run.ms.size(), stats.triangles, size.width, size.height, run.cpuPerFrame, run.mainPerFrame);
}

void PrintFloor(double floorMs, double medianMs, double layers) {
    char layerText[32] = "n/a";
    if (layers >= 0) std::snprintf(layerText, sizeof layerText, "%.2f", layers);
    std::printf("floor %.2f ms, %.2f x floor, %s layers per pixel\n", floorMs, medianMs / floorMs,
                layerText);
}

}  // namespace

bool LoadBenchScene(engine::World& world, const Options& o) {
    if (o.benchScene == "floor") return true;  // draws no scene
    if (o.benchScene == "stress") return LoadStress(world, content::kRenderBenchScene);
    if (o.benchScene == "stress-drift") return LoadStress(world, content::kRenderBenchDriftScene);
    return content::LoadPlayBench(world);
}

int RunRenderBench(engine::World& world, Window& window, engine::Renderer& renderer,
                   const Options& o) {
    SDL_GL_SetSwapInterval(0);  // measure the work, not the display's refresh
    const double seconds = o.seconds.value_or(10);
    const bool floorOnly = o.benchScene == "floor";
    const WindowSize size = window.DrawableSize();
    auto floorFrame = [&] {
        renderer.RenderFloor(size.width, size.height);
        window.Swap();
        return !QuitRequested();
    };
    Timed floorRun =
        TimeFrames(floorOnly ? seconds : std::min(seconds, std::max(2.0, seconds / 4)), floorFrame);
    if (floorRun.ms.empty()) return 1;
    const double floorMs = Percentile(floorRun.ms, 0.5);
    if (floorOnly) {
        PrintFrames(floorRun, renderer.LastFrame(), size);
        PrintFloor(floorMs, floorMs, CountLayers(renderer, size, floorFrame));
        std::printf("median %.2f ms, p99 %.2f ms, draw calls %d\n", floorMs,
                    Percentile(floorRun.ms, 0.99), renderer.LastFrame().drawCalls);
        std::fflush(stdout);
        return 0;
    }
    if (!LoadBenchScene(world, o)) return 1;
    FrameLoop loop(world, window, renderer);
    Timed run = TimeFrames(seconds, [&] { return loop.Frame(); });
    if (run.ms.empty()) return 1;
    engine::FrameStats stats = renderer.LastFrame();
    PrintFrames(run, stats, size);
    PrintOwnTime(world, window, renderer);
    const double median = Percentile(run.ms, 0.5);
    PrintFloor(floorMs, median, CountLayers(renderer, size, [&] { return loop.Frame(); }));
    std::printf("median %.2f ms, p99 %.2f ms, draw calls %d\n", median, Percentile(run.ms, 0.99),
                stats.drawCalls);
    std::fflush(stdout);
    return 0;
}

}  // namespace app
