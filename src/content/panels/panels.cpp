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
    AddTileMap(*canvas);
    AddOutfits(player);
}

}  // namespace content::panels
