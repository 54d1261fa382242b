// Signs by tile position, through the placed-tiles dictionary.
#include "world/find_sign.h"

#include "core/game_config.h"
#include "world/island_tile.h"

engine::GameObject* FindSign(const engine::World& world, engine::Vector3 tilePos,
                             std::string_view side) {
    const std::optional<SignTypeSpace::SignType> type = ParseMember<SignTypeSpace::SignType>(side);
    const auto* tile = GameConfigOf(world).gameMapEditor.mapPos.Find(tilePos);
    // Two different misses are tested on the tile: a null `tile` means the position has no entry
    // in the map, an empty `*tile` that the entry refers to no object.
    if (!type || !tile || !*tile) return nullptr;
    const IslandTile* ctrl = (*tile)->GetComponent<IslandTile>();
    return ctrl ? ctrl->SignOf(*type).get() : nullptr;
}
