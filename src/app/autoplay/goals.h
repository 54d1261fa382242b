// How the autoplay bot picks its next errand, and what it has learnt on the way: the richest
// option is the one that pays the most coins per second of walking and working; a target whose
// area showed a level tip ("Crowbar level 5") is left alone until the tool has that level, and the
// lowest such level is the upgrade the bot saves for at the tool board.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/autoplay/eyes.h"
#include "engine/math/vector.h"

namespace app::autoplay {

struct Option {
    double coins = 0;
    // Units to walk to the target and through its areas.
    float walk = 0;
    // Seconds of work beyond the walk.
    double seconds = 0;
};

// The option that pays the most per second at `walkSpeed` units a second; nullopt when none
// pays anything.
std::optional<std::size_t> Richest(const std::vector<Option>& options, float walkSpeed);

// A tool row and the level it should have.
struct Upgrade {
    std::size_t row = 0;
    std::int32_t level = 0;
};

// The coins that take the tool `row` from level `from` to level `to` on the tool panel.
std::int64_t UpgradeCost(std::size_t row, std::int32_t from, std::int32_t to);

class Gates {
public:
    // Remembers the tool level that the tip shown at the target `key` asks for; false when the
    // tip names no tool level.
    bool Learn(engine::Vector3 key, std::string_view tip);
    // Whether the tools' levels open the target `key`, as far as the bot has learnt.
    bool Opens(engine::Vector3 key, const ToolLevels& levels) const;
    // The cheapest upgrade that opens a target the bot knows to be shut.
    std::optional<Upgrade> Wanted(const ToolLevels& levels) const;

private:
    struct Learnt {
        engine::Vector3 key;
        Upgrade needs;
    };
    const Learnt* Find(engine::Vector3 key) const;

    std::vector<Learnt> learnt_;
};

}  // namespace app::autoplay
