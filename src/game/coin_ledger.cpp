/*
 * Sums the ledger's gains and names their sources by position: the name list must keep the enum's
 * order, and a source added without a name would read as empty text.
 */
#include "game/coin_ledger.h"

#include <numeric>

std::string_view CoinSourceName(CoinSource source) {
    static constexpr std::array<std::string_view, static_cast<std::size_t>(CoinSource::Count)>
        kNames = {"people",     "trunks",   "houses", "furnitureHouses", "sales", "garage",
                  "nightclubs", "levelUps", "other"};
    const auto index = static_cast<std::size_t>(source);
    return index < kNames.size() ? kNames[index] : "other";
}

std::int64_t CoinLedger::EarnedTotal() const {
    return std::accumulate(earned_.begin(), earned_.end(), std::int64_t{0});
}
