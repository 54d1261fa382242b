// The nightclubs' upgrade levels across restarts: one entry "islandID_capacityLevel_speedLevel/"
// per nightclub under the key "yeZongHui".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class World;
}

inline constexpr std::string_view kNightclubLevelsKey = "yeZongHui";

struct NightclubLevels {
    std::int32_t capacityLevel = 1;
    std::int32_t speedLevel = 1;
};

// The saved levels of the nightclub on tile `islandID`; a damaged entry is skipped with a
// warning, and levels outside 1..10 are brought into it.
std::optional<NightclubLevels> LoadNightclubLevels(const engine::World& world,
                                                   std::int32_t islandID);
// Replaces (or adds) the tile's entry and keeps the others.
void SaveNightclubLevels(const engine::World& world, std::int32_t islandID, NightclubLevels levels);
