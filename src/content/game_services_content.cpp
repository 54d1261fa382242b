// Each manager on an object named after it, as the advert host addresses "AndroidAdsBridge".
#include "content/game_services_content.h"

#include <memory>

#include "content/game_config_asset.h"

#include "core/add_game_service.h"
#include "core/audio_manager.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_store.h"
#include "core/scene_item_manager.h"
#include "game/android_ads_bridge.h"
#include "panels/ui_manager.h"

namespace content {

// Each service is checked for separately, so a second call fills only gaps. The configuration
// comes first: if its asset throws, this call has added none of the others.
void PutWorldServices(engine::World& world, std::uint64_t seed) {
    if (!FindGameService<GameConfig>(world)) OwnGameService(world, LoadGameConfigAsset());
    if (!FindGameService<GameEvents>(world)) OwnGameService(world, std::make_unique<GameEvents>());
    if (!FindGameService<GameStore>(world)) OwnGameService(world, std::make_unique<GameStore>());
    // The seed reaches only a random source created here; one already in the world keeps its
    // state, whatever seed is passed.
    if (!FindGameService<engine::Random>(world))
        OwnGameService(world, std::make_unique<engine::Random>()).Seed(seed);
}

void AddGameSceneManagers(engine::World& world) {
    AddGameService<UIManager>(world, "UIManager");
    AddGameService<AudioManager>(world, "AudioManager");
    AddGameService<SceneItemManager>(world, "SceneItemManager");
    AddGameService<AndroidAdsBridge>(world, "AndroidAdsBridge");
}

// Same two managers as the game scene begins with, but no object pool or advert bridge, so menu
// code must not count on finding those.
void AddMenuManagers(engine::World& world) {
    AddGameService<UIManager>(world, "UIManager");
    AddGameService<AudioManager>(world, "AudioManager");
}

}  // namespace content
