// The panels the HUD opens, built on the HUD: the tool panel, the dress-up panel, the map
// overview with its camera, the mission panel; and the robber's outfits.
#pragma once

class MainUI;

namespace engine {
class GameObject;
}  // namespace engine

namespace content::panels {

// Builds the panels on `hud` and the overview camera; `player` is staged by the panels.
void BuildPanels(MainUI& hud, engine::GameObject& player);
// Gives the robber his outfits and the hats some of them wear.
void AddOutfits(engine::GameObject& player);

void AddToolPanel(engine::GameObject& canvas);
void AddDressUpPanel(engine::GameObject& canvas);
void AddTileMap(engine::GameObject& canvas);
void AddMissionPanel(engine::GameObject& canvas);
// The mission row template "MessionItem".
void RegisterMissionTemplates();
// The icons only the panels use.
void RegisterPanelSprites();

}  // namespace content::panels
