// Writing and reading the saved sign remainders.
#include "world/sign_prices.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/game_store.h"
#include "core/record_text.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"
#include "world/island_tile.h"
#include "world/sign_parts.h"

namespace {

using SignTypeSpace::SignType;
using SavedPrices = std::map<std::pair<std::string, SignType>, int>;

// Saves the price still shown on each visible sign and puts it back after a restart. Writing and
// restoring walk the signs through the same ForEachShownSign, so both skip hidden signs and tiles
// without a controller. Restoring first reads the stored text into a map keyed by position text
// and side, then looks up each sign in it. The tiles must be registered and their signs shown or
// hidden before RestoreSignPrices runs, as it visits only what is shown at that moment.
constexpr SignType kSides[] = {SignType::Left, SignType::Right, SignType::Up, SignType::Down};

std::string PositionText(engine::Vector3 p) {
    return engine::FormatFloat(p.x) + "_" + engine::FormatFloat(p.y) + "_" +
           engine::FormatFloat(p.z);
}

// Reads back through the float form, so "-0" and "20.0" name the same tile as "0" and "20".
std::optional<std::string> CanonicalPosition(std::string_view text) {
    std::vector<std::string_view> parts = SplitText(text, '_');
    if (parts.size() != 3) return std::nullopt;
    float xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
        std::optional<float> value = engine::ParseFloat(parts[i]);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        xyz[i] = *value;
    }
    // Written by the same PositionText that builds the lookup key in RestoreSignPrices; the two
    // must stay alike or no saved price is found.
    return PositionText({xyz[0], xyz[1], xyz[2]});
}

bool ParseEntry(std::string_view text, SavedPrices& prices) {
    std::vector<std::string_view> fields = SplitText(text, '|');
    if (fields.size() != 3) return false;
    std::optional<std::string> position = CanonicalPosition(fields[0]);
    std::optional<SignType> side = ParseMember<SignType>(fields[1]);
    std::optional<int> price = engine::ParseInt(fields[2]);
    if (!position || !side || !price || *price <= 0) return false;
    // A second entry for the same tile and side replaces the first.
    prices[{*position, *side}] = *price;
    return true;
}

SavedPrices ReadSaved(const engine::World& world) {
    SavedPrices prices;
    // Held in a local because the pieces, and `first` below, are views into it until the warning
    // is written.
    const std::string text = StoreOf(world).GetString(kSignPricesKey);
    std::vector<std::string_view> pieces = SplitText(text, '/');
    // The text ends with "/", so the last piece is empty.
    std::size_t damaged = 0;
    std::string_view first;
    // Stopping one short also covers an empty text, and drops an unclosed tail without counting
    // it: of "a/b" only "a" is read.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (ParseEntry(pieces[i], prices)) continue;
        if (damaged++ == 0) first = pieces[i];
    }
    // One line however many entries are damaged, quoting only the start of the first.
    if (damaged > 0) {
        engine::Log::Warning("signPrices: " + std::to_string(damaged) +
                             " entries are damaged (the first: \"" + engine::Printable(first) +
                             "\"); those signs get their plan price");
    }
    return prices;
}

IslandTile* ControllerOf(const engine::Ref<engine::GameObject>& tile) {
    return tile ? tile->GetComponent<IslandTile>() : nullptr;
}

// Calls `visit(tilePos, side, sign)` for every shown sign, in registration order.
template <class F>
void ForEachShownSign(const TileMap& mapPos, F&& visit) {
    mapPos.Walk([&](const TileMap::Entry& entry) {
        IslandTile* ctrl = ControllerOf(entry.second);
        if (!ctrl) return;
        for (SignType side : kSides) {
            engine::GameObject* sign = ctrl->SignOf(side).get();
            if (sign && sign->ActiveSelf()) visit(entry.first, side, *sign);
        }
    });
}

}  // namespace

std::string SignPricesText(const TileMap& mapPos) {
    std::string text;
    ForEachShownSign(mapPos, [&](engine::Vector3 pos, SignType side, engine::GameObject& sign) {
        std::optional<int> price = sign_parts::ReadPrice(sign);
        // Left out of the text, so at the next restore this sign falls back to the plan's price.
        if (!price) return;
        text += PositionText(pos) + "|" + std::string(NameOf(side)) + "|" + std::to_string(*price) +
                "/";
    });
    return text;
}

void SaveSignPrices(const engine::World& world, const TileMap& mapPos) {
    StoreOf(world).SetString(kSignPricesKey, SignPricesText(mapPos));
}

void RestoreSignPrices(const engine::World& world, const TileMap& mapPos) {
    const SavedPrices saved = ReadSaved(world);
    ForEachShownSign(mapPos, [&](engine::Vector3 pos, SignType side, engine::GameObject& sign) {
        auto it = saved.find({PositionText(pos), side});
        // A saved remainder wins over the plan. Without one, the Up sign of the tile at (20, 0, 0)
        // gets the price of cell (20, 0, 20); if the plan has none for that cell, the sign's text
        // stays as it is.
        std::optional<int> price = it != saved.end()
                                       ? std::optional<int>(it->second)
                                       : PlanPriceForCell(sign_parts::CellSold(pos, side));
        if (price) sign_parts::WritePrice(sign, *price);
    });
}
