// The panels on the HUD, above its counters and buttons, and handed to the HUD that opens them.
#include "content/panels/panels.h"

#include "engine/scene/game_object.h"
#include "ui/main_ui.h"

namespace content::panels {

void BuildPanels(MainUI& hud, engine::GameObject& player) {
    engine::GameObject& canvas = hud.gameObject();
    AddToolPanel(canvas);
    AddDressUpPanel(canvas);
    AddMissionPanel(canvas);
    AddTileMap(canvas);
    // The map button lies under every panel.
    if (engine::Transform* found = canvas.transform().Find("TileCameraOnBtn"))
        found->SetAsFirstSibling();
    if (engine::Transform* tool = canvas.transform().Find("ToolPanel"))
        hud.ToolBoardPanel = &tool->gameObject();
    if (engine::Transform* dress = canvas.transform().Find("DressUpPanel"))
        hud.dressUpPanel = &dress->gameObject();
    AddOutfits(player);
}

}  // namespace content::panels
