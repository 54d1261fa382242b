/*
 * Ranks errands by coins per second and keeps a list of targets that showed a tool level tip.
 * Learn turns a tip into a tool row and level through Needs and stores it under the target's
 * position. Opens and Wanted compare the stored needs with the levels the caller passes in, so an
 * entry stays in the list after its tool is upgraded and simply stops counting as shut.
 */
#include "app/autoplay/goals.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "player/tool_gates.h"

namespace app::autoplay {
namespace {

// Two keys name the same target when they stand this close.
constexpr float kSameKey = 0.05f;

// The tip's tool and level, in either language of the game.
std::optional<Upgrade> Needs(std::string_view tip) {
    // The bot's tool rows are the tool table's, in its order.
    for (std::size_t row = 0; row < kToolRows; ++row) {
        const Tool tool = Tools()[row].tool;
        std::string prefix = ToolGateTipName(tool, false);
        // The second name is tried only when the first does not fit. An empty name must be skipped
        // below, since every tip starts with an empty string.
        if (!prefix.empty() && !tip.starts_with(prefix)) prefix = ToolGateTipName(tool, true);
        if (prefix.empty() || !tip.starts_with(prefix)) continue;
        const std::string_view number = tip.substr(prefix.size());
        std::int32_t level = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), level);
        // The rest of the tip must be one whole number: "5" gives level 5, while "5a" or nothing
        // at all gives no upgrade.
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        return Upgrade{row, level};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> Richest(const std::vector<Option>& options, float walkSpeed) {
    std::optional<std::size_t> best;
    double bestRate = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& o = options[i];
        const double seconds = o.walk / walkSpeed + o.seconds;
        // With 300 coins, 40 units at speed 5 and 2 s of work, the rate is 300 / 10 = 30. The
        // floor of 0.1 s keeps an errand without walk or work from dividing by zero.
        const double rate = o.coins / std::max(seconds, 0.1);
        // On equal rates the earlier option stays.
        if (o.coins > 0 && rate > bestRate) {
            bestRate = rate;
            best = i;
        }
    }
    return best;
}

std::int64_t UpgradeCost(std::size_t row, std::int32_t from, std::int32_t to) {
    std::int64_t cost = 0;
    // Each step is priced by the level it leaves: from 1 to 3 at a factor of 50 costs 150 + 200 =
    // 350. The sum is 0 when `to` is not above `from`.
    for (std::int32_t level = from; level < to; ++level)
        cost += static_cast<std::int64_t>(level) * Tools()[row].priceFactor + 100;
    return cost;
}

bool Gates::Learn(engine::Vector3 key, std::string_view tip) {
    const std::optional<Upgrade> needs = Needs(tip);
    if (!needs) return false;
    // A newer tip at a known target replaces the old need, so each target keeps one entry.
    for (Learnt& l : learnt_) {
        if ((l.key - key).Magnitude() < kSameKey) {
            l.needs = *needs;
            return true;
        }
    }
    learnt_.push_back({key, *needs});
    return true;
}

const Gates::Learnt* Gates::Find(engine::Vector3 key) const {
    for (const Learnt& l : learnt_) {
        if ((l.key - key).Magnitude() < kSameKey) return &l;
    }
    return nullptr;
}

bool Gates::Opens(engine::Vector3 key, const ToolLevels& levels) const {
    const Learnt* l = Find(key);
    // A target without a learnt tip counts as open.
    return !l || levels[l->needs.row] >= l->needs.level;
}

std::optional<Upgrade> Gates::Wanted(const ToolLevels& levels) const {
    std::optional<Upgrade> best;
    std::int64_t bestCost = 0;
    for (const Learnt& l : learnt_) {
        const std::int32_t now = levels[l.needs.row];
        // Gates already met are passed over; they would cost 0 and win over every real upgrade.
        if (now >= l.needs.level) continue;
        const std::int64_t cost = UpgradeCost(l.needs.row, now, l.needs.level);
        if (!best || cost < bestCost) {
            best = l.needs;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace app::autoplay
