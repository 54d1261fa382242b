// The staged panels of the game scene, on their own canvas above the game: the tool panel, the
// dress-up panel, the map overview with its camera, the mission panel; and the robber's
// outfits.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::panels {

// Builds the panels' canvas and the overview camera; `player` is staged by the panels.
void BuildPanels(engine::Scene& scene, engine::GameObject& player);
// Gives the robber his outfits and the hats some of them wear.
void AddOutfits(engine::GameObject& player);

void AddToolPanel(engine::GameObject& canvas);
void AddDressUpPanel(engine::GameObject& canvas);
void AddTileMap(engine::GameObject& canvas);
void AddMissionPanel(engine::GameObject& canvas);
// The mission row template "MessionItem".
void RegisterMissionTemplates();

}  // namespace content::panels
