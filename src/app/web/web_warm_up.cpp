// A throwaway world with the game scene, one step and one picture of it. The world is
// the current one while it lives (the engine's worlds nest) and the one the game runs in is
// current again once it is gone.
#include "app/web/web_warm_up.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <vector>

#include "app/game_start.h"
#include "content/scene_main.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace app::web {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The game in the throwaway world reads the player's save and may write to it (the scene's
// start records what it set up). Nothing writes the store to disk meanwhile, so putting the
// values back keeps the save as the player left it.
class SaveKeptAsItWas {
public:
    SaveKeptAsItWas() : before_(engine::Prefs::All()) {}
    ~SaveKeptAsItWas();
    SaveKeptAsItWas(const SaveKeptAsItWas&) = delete;
    SaveKeptAsItWas& operator=(const SaveKeptAsItWas&) = delete;

private:
    Values before_;
};

SaveKeptAsItWas::~SaveKeptAsItWas() {
    std::vector<std::string> added;
    for (const auto& [key, value] : engine::Prefs::All())
        if (!before_.contains(key)) added.push_back(key);
    for (const std::string& key : added)
        engine::Prefs::DeleteKey(key);
    for (const auto& [key, value] : before_)
        if (!engine::Prefs::HasKey(key) || engine::Prefs::GetString(key) != value)
            engine::Prefs::SetString(key, value);
}

void DrawGameScene(engine::Renderer& renderer, const std::string& lang, std::uint64_t seed,
                   int width, int height) {
    engine::World world;
    PrepareWorld(world, lang, seed);
    world.LoadScene(content::kGameScene);
    world.Service<engine::InputSystem>().state().SetScreenSize(
        {static_cast<float>(width), static_cast<float>(height)});
    world.Step(1.0f / 60);
    renderer.Render(world, width, height);
}

}  // namespace

void WarmUpGameScene(engine::Renderer& renderer, const std::string& lang, std::uint64_t seed,
                     int width, int height) {
    const double start = emscripten_get_now();
    {
        SaveKeptAsItWas save;
        DrawGameScene(renderer, lang, seed, width, height);
    }
    // Its objects are gone: nothing of them may be kept for the next frame.
    renderer.DropCaches();
    engine::Log::Info("page: the game scene drawn behind the menu in " +
                      std::to_string(static_cast<long>(emscripten_get_now() - start)) + " ms");
}

}  // namespace app::web
