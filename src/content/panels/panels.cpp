// The panels on the HUD, above its counters and buttons, and handed to the HUD that opens them.
#include "content/panels/panels.h"

#include "engine/scene/game_object.h"
#include "ui/hud_label_guard.h"
#include "ui/hud_safe_area.h"
#include "ui/main_ui.h"

namespace content::panels {

void BuildPanels(MainUI& hud, engine::GameObject& player) {
    engine::GameObject& canvas = hud.gameObject();
    AddToolPanel(canvas);
    AddDressUpPanel(canvas);
    AddMissionPanel(canvas);
    AddTileMap(canvas);
    // The map button lies under every panel, ends the button column and keeps the world's
    // labels and the play off it as the other buttons do.
    if (engine::Transform* found = canvas.transform().Find("TileCameraOnBtn")) {
        found->SetAsFirstSibling();
        // Only the strip behind the column lies under it.
        if (engine::Transform* strip = canvas.transform().Find("SafeStrip"))
            strip->SetAsFirstSibling();
        if (auto* guard = canvas.GetComponent<HudLabelGuard>())
            guard->keepOut.push_back(&found->gameObject());
        if (auto* safe = canvas.GetComponent<HudSafeArea>())
            safe->column.push_back(&found->gameObject());
    }
    if (engine::Transform* tool = canvas.transform().Find("ToolPanel"))
        hud.ToolBoardPanel = &tool->gameObject();
    if (engine::Transform* dress = canvas.transform().Find("DressUpPanel"))
        hud.dressUpPanel = &dress->gameObject();
    AddOutfits(player);
}

}  // namespace content::panels
