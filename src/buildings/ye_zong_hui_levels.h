// The nightclubs' upgrade levels across restarts: one entry "islandID_capacityLevel_speedLevel/"
// per nightclub under the key "yeZongHui".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::string_view kYeZongHuiKey = "yeZongHui";

struct YeZongHuiLevels {
    std::int32_t capacityLevel = 1;
    std::int32_t speedLevel = 1;
};

// The saved levels of the nightclub on tile `islandID`; a damaged entry is skipped with a
// warning, and levels outside 1..10 are brought into it.
std::optional<YeZongHuiLevels> LoadYeZongHuiLevels(std::int32_t islandID);
// Replaces (or adds) the tile's entry and keeps the others.
void SaveYeZongHuiLevels(std::int32_t islandID, YeZongHuiLevels levels);
