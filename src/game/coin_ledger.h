// Where the coins came from: the game manager tallies every gain by the source that paid it and
// every spend, so a run can be judged by its own books (the state dump shows them).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class CoinSource : std::uint8_t {
    People,
    Trunks,
    Houses,
    FurnitureHouses,
    Sales,
    Garage,
    Nightclubs,
    LevelUps,
    // Gains nobody named, such as the development aid that adds coins.
    Other,
    Count
};

// The name of a source in the state dump: "people", "trunks", ...
std::string_view CoinSourceName(CoinSource source);

class CoinLedger {
public:
    void Earn(CoinSource source, std::int64_t amount) {
        earned_[static_cast<std::size_t>(source)] += amount;
    }
    void Spend(std::int64_t amount) { spent_ += amount; }

    std::int64_t Earned(CoinSource source) const {
        return earned_[static_cast<std::size_t>(source)];
    }
    std::int64_t EarnedTotal() const;
    std::int64_t Spent() const { return spent_; }

private:
    std::array<std::int64_t, static_cast<std::size_t>(CoinSource::Count)> earned_{};
    std::int64_t spent_ = 0;
};
