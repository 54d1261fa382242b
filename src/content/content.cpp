// Registration of the game's content, called once at start-up.
#include "content/content.h"

#include "content/buildings/buildings.h"
#include "content/game_config_asset.h"
#include "content/panels/panels.h"
#include "content/player/player_content.h"
#include "content/scene_main.h"
#include "content/ui/menu_scene.h"
#include "content/ui/ui_sprites.h"
#include "content/world/tiles.h"

namespace content {

void RegisterContent() {
    RegisterTileTemplates();
    buildings::RegisterFurnitureTemplates();
    RegisterPlayerTemplates();
    panels::RegisterMissionTemplates();
    RegisterMainScene();
    RegisterMenuScene();
    RegisterUiSprites();
    panels::RegisterPanelSprites();
    ChooseUiFonts();
    // Read now, so that a missing or broken asset stops the game before anything runs; each
    // world reads its own copy when it is given its services.
    LoadGameConfigAsset();
}

}  // namespace content
