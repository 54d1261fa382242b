// What the autoplay bot sees, as a player does: the signs standing on the islands and the price
// each one shows, the tools lying about, the people walking about, the coins lying on the
// ground, the HUD's counters (coins, level, tiles owned, furniture carried) and its level tip,
// and the tools in hand with their levels as the tool panel shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/sights.h"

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

// The tool panel's rows the bot reads and buys: crowbar, boxing glove, bat, car key, pistol.
inline constexpr std::size_t kToolRows = 5;
using ToolLevels = std::array<std::int32_t, kToolRows>;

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
// The tools in hand, the furniture carried and whether the player drives; nullopt while no game
// runs.
std::optional<Carried> ReadCarried();
// The tool panel's levels, in row order.
ToolLevels ReadToolLevels();
// The text under the HUD's level tip while it shows ("CrowbarLV 5"), else empty.
std::string LevelTip();
// Where the coins that have not yet flown to the player lie.
std::vector<engine::Vector3> CoinsLying();

}  // namespace app::autoplay
