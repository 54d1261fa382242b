// The text of one tile's entry in the layout record. Coordinates use the locale-independent
// float form, so a record reads back the same on every device.
#include <cmath>

#include "core/record_text.h"
#include "engine/math/float_text.h"
#include "world/map_init.h"

namespace {

// Converts one tile between its `Map` form and its entry text. EntryText joins type, position and
// the four sign flags; ParseEntry splits them again, hands the second field to ParsePosition and
// stores the flags through Signs. Both directions depend on one flag order, which is also that of
// kSignNames, so a change to it has to be made in all three places.
std::optional<engine::Vector3> ParsePosition(std::string_view text) {
    auto parts = SplitText(text, '_');
    if (parts.size() != 3) return std::nullopt;
    float xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
        auto value = engine::ParseFloat(parts[i]);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        xyz[i] = *value;
    }
    return engine::Vector3{xyz[0], xyz[1], xyz[2]};
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

}  // namespace

// The pointers aim into the caller's map and are valid only as long as it is. Element k belongs to
// kSignNames[k].
std::array<bool*, 4> MapInit::Signs(Map& map) {
    return {&map.leftSign, &map.rightSign, &map.upSign, &map.downSign};
}

std::string MapInit::EntryText(const Map& map) {
    const engine::Vector3 p = map.islandPos;
    std::string text = std::to_string(map.IslandType) + "|" + engine::FormatFloat(p.x) + "_" +
                       engine::FormatFloat(p.y) + "_" + engine::FormatFloat(p.z);
    // With only Right shown, a type 4 tile at (20, 0, 0) ends in "|False|True|False|False".
    for (bool shown : {map.leftSign, map.rightSign, map.upSign, map.downSign}) {
        text += '|';
        text += BoolText(shown);
    }
    return text;
}

std::optional<MapInit::Map> MapInit::ParseEntry(std::string_view text, std::string& problem) {
    auto fields = SplitText(text, '|');
    // Only the first six fields carry meaning; more are tolerated.
    if (fields.size() < kEntryFields) {
        problem = Quoted(text) + " has " + std::to_string(fields.size()) + " fields instead of " +
                  std::to_string(kEntryFields);
        return std::nullopt;
    }
    Map map;
    auto type = engine::ParseInt(fields[0]);
    auto position = ParsePosition(fields[1]);
    if (!type || !position) {
        problem = Quoted(text) + " has no valid type and position";
        return std::nullopt;
    }
    map.IslandType = *type;
    map.islandPos = *position;
    std::array<bool*, 4> signs = Signs(map);
    for (std::size_t i = 0; i < signs.size(); ++i) {
        // Fields 0 and 1 are type and position, so Up (i = 2) is field 4; the size check above
        // keeps the last one, field 5, in range.
        auto shown = ParseBoolText(fields[2 + i]);
        if (!shown) {
            problem = Quoted(text) + ": the " + std::string(kSignNames[i]) +
                      " sign is neither True nor False";
            return std::nullopt;
        }
        *signs[i] = *shown;
    }
    return map;
}
