// Reading and writing the "yeZongHui" record.
#include "buildings/nightclub_levels.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/game_store.h"
#include "core/record_text.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"

namespace {

// Keeps the levels of all nightclubs in one stored string that is read and rewritten as a whole.
// ReadSaved cuts it into entries and ParseEntry turns them into a map with both levels brought
// into range. Loading looks up one tile in that map; saving replaces one item and writes the map
// back. With the store closed, a load gives nullopt and a save is dropped.
constexpr std::int32_t kMaxLevel = 10;

using Saved = std::map<std::int32_t, NightclubLevels>;

std::int32_t Bounded(std::int32_t level) {
    return std::clamp(level, 1, kMaxLevel);
}

// Needs exactly three whole numbers: "4_3_12" becomes tile 4 with capacity 3 and speed 10. On
// failure the map is left untouched; a repeated tile takes the later entry.
bool ParseEntry(std::string_view text, Saved& saved) {
    const std::vector<std::string_view> fields = SplitText(text, '_');
    if (fields.size() != 3) return false;
    const std::optional<int> id = engine::ParseInt(fields[0]);
    const std::optional<int> capacity = engine::ParseInt(fields[1]);
    const std::optional<int> speed = engine::ParseInt(fields[2]);
    if (!id || !capacity || !speed) return false;
    saved[*id] = {Bounded(*capacity), Bounded(*speed)};
    return true;
}

Saved ReadSaved(const engine::World& world) {
    Saved saved;
    const std::string text = StoreOf(world).GetString(kNightclubLevelsKey);
    const std::vector<std::string_view> pieces = SplitText(text, '/');
    // The text ends with "/", so the last piece is empty.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!ParseEntry(pieces[i], saved)) {
            engine::Log::Warning("yeZongHui: entry \"" + std::string(pieces[i]) +
                                 "\" is damaged; that nightclub starts at level 1");
        }
    }
    return saved;
}

}  // namespace

std::optional<NightclubLevels> LoadNightclubLevels(const engine::World& world,
                                                   std::int32_t islandID) {
    if (!StoreOf(world).IsOpen()) return std::nullopt;
    const Saved saved = ReadSaved(world);
    const auto found = saved.find(islandID);
    if (found == saved.end()) return std::nullopt;
    return found->second;
}

void SaveNightclubLevels(const engine::World& world, std::int32_t islandID,
                         NightclubLevels levels) {
    if (!StoreOf(world).IsOpen()) return;
    // Read afresh so the other tiles' levels survive the rewrite. Damaged entries never reach the
    // map, so they are gone from the text after this save.
    Saved saved = ReadSaved(world);
    saved[islandID] = {Bounded(levels.capacityLevel), Bounded(levels.speedLevel)};
    std::string text;
    // The map yields ascending tile numbers, and the "/" after each entry is what lets ReadSaved
    // ignore the last piece.
    for (const auto& [id, entry] : saved) {
        text += std::to_string(id) + "_" + std::to_string(entry.capacityLevel) + "_" +
                std::to_string(entry.speedLevel) + "/";
    }
    StoreOf(world).SetString(kNightclubLevelsKey, text);
}
