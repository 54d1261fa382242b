// The buildings of the tiles, each placed at `at` with its front (door) turned by `yaw`
// degrees. A player coming from the road meets each building's areas in the order its rows
// expect: the exit first (nothing happens on the way in), then the entry, then what is inside;
// on the way out the exit comes last, so a door only ever closes behind the player.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace content::buildings {

void AddRobHouse(engine::GameObject& parent, engine::Vector3 at, float yaw);
// The building root is named "IsLands_01": put it on the tile root after the content group.
void AddFurnitureHouse(engine::GameObject& tileRoot, engine::Vector3 at, float yaw);
void AddFurnitureStore(engine::GameObject& parent, engine::Vector3 at, float yaw);
// A group named `groupName` holding the car object "Car"; the group goes on the tile root, so
// the tile is three ancestors above the car's triggers.
void AddCar(engine::GameObject& tileRoot, const char* groupName, engine::Vector3 at, float yaw);
void AddGarage(engine::GameObject& parent, engine::Vector3 at, float yaw);
void AddNightclub(engine::GameObject& parent, engine::Vector3 at, float yaw);

// The nightclub's upgrade panel "YeZongHuiPanel", hidden, under the HUD's main panel, where
// every nightclub finds it at its start.
void AddNightclubPanel(engine::GameObject& mainPanel);

// The furniture templates the configuration names ("JiaJuSofa", ...).
void RegisterFurnitureTemplates();
// A piece of furniture of template `index` (0 to 4) on `object`.
void BuildFurniture(engine::GameObject& object, int index);

}  // namespace content::buildings
