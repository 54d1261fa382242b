// Start-up shared by the hosts.
#include "app/game_start.h"

#include <chrono>

#include "app/ad_host/ad_host_hooks.h"
#include "app/game_hooks.h"
#include "content/content.h"
#include "content/game_services_content.h"
#include "content/scene_main.h"
#include "content/ui/menu_scene.h"
#include "engine/log/log.h"

namespace app {

// An explicit start choice wins over everything else. Without one, a window run with --autoplay
// still begins in the game, because the bot makes it non-interactive.
const char* StartScene(const Options& o, bool interactiveHost) {
    if (o.start == "menu") return content::kMenuScene;
    if (o.start == "game") return content::kGameScene;
    const bool interactive = interactiveHost && !o.autoplay && o.script.empty();
    return interactive ? content::kMenuScene : content::kGameScene;
}

// Serves as the seed when none is given; it is a raw tick count, not a time of day.
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void PrepareGame(std::uint64_t seed) {
    engine::Log::Info("seed " + std::to_string(seed));
    content::RegisterContent();
    InstallAdHostStandIn();
}

void PrepareWorld(engine::World& world, const std::string& lang, std::uint64_t seed) {
    content::PutWorldServices(world, seed);
    // Comes after the services, so that the language override is the last word on the
    // configuration.
    ApplyLanguageOption(world, lang);
}

}  // namespace app
