// What the autoplay bot sees, as a player does: the signs standing on the islands and the price
// each one shows, the tools lying about, the people walking about, and the HUD's counters (coins,
// level, tiles owned).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace app::autoplay {

struct SignSeen {
    engine::Vector3 at;
    int price = 0;
};

struct Counters {
    std::int32_t coins = 0;
    std::int32_t level = 0;
    std::size_t tiles = 0;
};

// The shown signs whose price reads as a number.
std::vector<SignSeen> ShownSigns();
// The tool pickups lying in sight.
std::vector<engine::Vector3> ToolPickups();
// Where the people stand.
std::vector<engine::Vector3> People();
// The centres of the tiles owned.
std::vector<engine::Vector3> Tiles();
// Where the player stands; nullopt while no player walks.
std::optional<engine::Vector3> PlayerAt();
// nullopt while no game runs.
std::optional<Counters> ReadCounters();

}  // namespace app::autoplay
