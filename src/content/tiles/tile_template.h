// The island tile templates: every tile root carries its controller, the content group
// "IsLands_01" and the four hidden expansion signs "Left", "Right", "Up", "Down" (tagged
// "SignArea", each with "Canvas/NewIslandCost" and "Canvas/File").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/game_object.h"

namespace content {

// Template names by island type, as the configuration's mapIsLands lists them.
inline constexpr std::array<std::string_view, 6> kIslandTemplates = {
    "IsLand0", "IsLand1", "IsLand2", "IsLand3", "IsLand4", "IsLand5"};
inline constexpr std::string_view kGarageTemplate = "IsLandCarKu";
inline constexpr std::int32_t kGarageType = 8;
// The starting tile, placed in the game scene.
inline constexpr std::int32_t kStartType = 2;

// Fills `root` as a tile of the type.
void BuildTile(engine::GameObject& root, std::int32_t islandType);
void RegisterTileTemplates();

}  // namespace content
