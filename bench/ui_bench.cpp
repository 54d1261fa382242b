// The HUD's cost per frame: the game scene stepped with a coin gain every frame (a floating
// label, the counters redrawn), and the screen canvases turned into vertices as the renderer
// does before drawing, outlined texts included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/scene_main.h"
#include "core/game_events.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/canvas_geometry.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_fonts.h"

namespace {

constexpr float kFrame = 1 / 60.f;

void BM_HudFrame(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() /
                         ("isleheist-ui-bench-" + std::to_string(::getpid()));
    engine::Log::SetEcho(false);
    engine::Prefs::Open(saveDir);
    engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
    content::RegisterContent();
    {
        engine::World world;
        world.LoadScene(content::kGameScene);
        for (int i = 0; i < 60; ++i)
            world.Step(kFrame);
        engine::FontAtlas font(engine::UiFonts::Paths());
        engine::SpriteAtlas sprites;
        engine::UiResources resources{font, sprites};
        engine::UiGeometry out;
        for (auto _ : state) {
            (*GameService<GameEvents>(world)).coinChangeAsked.Broadcast(12);
            world.Step(kFrame);
            out.Clear();
            engine::BuildScreenCanvases(world, 720, 1280, resources, out);
            benchmark::DoNotOptimize(out.vertices.data());
        }
        state.counters["vertices"] = static_cast<double>(out.vertices.size());
        world.Shutdown();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
