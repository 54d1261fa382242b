// The panels' canvas, above the game's other canvases.
#include "content/panels/panels.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace content::panels {

void BuildPanels(engine::Scene& scene, engine::GameObject& player) {
    engine::GameObject* canvas = scene.world().CreateObject("PanelCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    AddToolPanel(*canvas);
    AddDressUpPanel(*canvas);
    AddMissionPanel(*canvas);
    AddTileMap(*canvas);
    // The buttons that open panels lie under every panel they open.
    for (const char* button : {"MessionBtn", "TileCameraOnBtn"}) {
        if (engine::Transform* found = canvas->transform().Find(button)) found->SetAsFirstSibling();
    }
    AddOutfits(player);
}

}  // namespace content::panels
