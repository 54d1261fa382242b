// One frame of the 27-tile world as the autoplay bot leaves it: from a purse that pays for the
// whole plan the bot buys every tile by walking, then plays on while each frame is measured
// (the bot's own look at the world included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/eyes.h"
#include "content/content.h"
#include "content/scene_main.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace {

constexpr float kFrame = 1 / 60.f;
// Far more than the bot needs for the plan: ten minutes of game time.
constexpr int kMostFramesToPlan = 60 * 60 * 10;

void BM_WorldFrameAfterAutoplay(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() /
                         ("isleheist-bench-autoplay-" + std::to_string(::getpid()));
    engine::Log::SetEcho(false);
    engine::Prefs::Open(saveDir);
    engine::Prefs::SetString("archiveSign", "200000_100_0_1_False_False_False_1_1_1_1_1");
    engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
    content::RegisterContent();
    {
        engine::World world;
        world.LoadScene(content::kGameScene);
        app::Autoplay bot(true);
        for (int i = 0; i < kMostFramesToPlan; ++i) {
            const auto counters = app::autoplay::ReadCounters();
            if (counters && counters->tiles >= app::Autoplay::kPlanTiles) break;
            bot.Frame(world);
            world.Step(kFrame);
        }
        for (auto _ : state) {
            bot.Frame(world);
            world.Step(kFrame);
        }
        const auto counters = app::autoplay::ReadCounters();
        state.counters["tiles"] = counters ? static_cast<double>(counters->tiles) : 0;
        state.counters["people"] = static_cast<double>(app::autoplay::People().size());
        state.counters["gameMinutes"] = world.clock().time / 60;
        world.Shutdown();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_WorldFrameAfterAutoplay)->Unit(benchmark::kMicrosecond);

}  // namespace
