// The island tile templates, one per island type plus the garage tile. Every tile is 20 units
// square around its root: the content group "IsLands_01" first (ground tagged "IsLand", props),
// a road from the centre to the middle of each edge, the four hidden signs at the road ends,
// the tile's trigger, spawn points for people and the hidden tool pickups.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/game_object.h"

namespace content {

// Template names by island type, as the configuration's tileTemplates lists them.
inline constexpr std::array<std::string_view, 6> kIslandTemplates = {
    "IsLand0", "IsLand1", "IsLand2", "IsLand3", "IsLand4", "IsLand5"};
inline constexpr std::string_view kGarageTemplate = "IsLandCarKu";
inline constexpr std::int32_t kGarageType = 8;
// The starting tile, placed in the game scene.
inline constexpr std::int32_t kStartType = 2;

// The pickups every tile carries, hidden; a tile shows one only on the tile number that owns it.
inline constexpr std::array<std::string_view, 6> kPickupNames = {
    "Crowbar", "BoxingGlove", "CarKey", "Hun", "EquireMentShow", "ShoppingLogo"};

// Fills `root` as a tile of the type.
void BuildTile(engine::GameObject& root, std::int32_t islandType);
void RegisterTileTemplates();

}  // namespace content
