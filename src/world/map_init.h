// The map root's component: turns the tiles under the map root into the layout record (one
// entry per tile, in child order, each followed by "/") and rebuilds the tiles from it at start.
// Child 0 of the map root is the sea, child 1 the starting tile; bought tiles follow in the
// order they were made, and that order is what gives each tile its number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "game/island_layout.h"

class MapInit : public IslandLayout {
public:
    // One tile of the record; an entry's text is "type|x_y_z|Left|Right|Up|Down".
    static constexpr std::size_t kEntryFields = 6;
    struct Map {
        std::int32_t IslandType = 0;
        engine::Vector3 islandPos;
        bool leftSign = false;
        bool rightSign = false;
        bool upSign = false;
        bool downSign = false;
    };

    // The sign children of a tile root, in the record's order.
    static constexpr std::array<std::string_view, 4> kSignNames = {"Left", "Right", "Up", "Down"};

    // The plan grows the world to 27 tiles; a record with more entries than this was not
    // written by the game, and loading it whole could stall the start for minutes.
    static constexpr std::size_t kMostEntries = 64;

    std::vector<Map> maps;

    void LateUpdate() override;

    // Rewrites `maps` and the record (vars.gameMapEditor.mapInfo) from the tiles now present.
    void ApplyTileChange() override;
    // Asks for ApplyTileChange at the end of the frame: however many tiles ask in one frame
    // (all restored tiles do at once), the record is rebuilt once.
    void RequestTileChange() { changeRequested_ = true; }
    // Runs an asked-for rebuild now, so a save in the middle of a frame holds the new layout.
    void ApplyRequestedChange() override;
    // Makes the recorded tiles and restores the sign states. A bad entry (one that does not
    // parse, names no template, lies off the plan's cells or where a tile already stands) is
    // skipped on its own and the entries after it still load, so the tiles always form a layout
    // the world can hold; entries past kMostEntries are not read. Entries with more fields than
    // kEntryFields load whole, and a last entry without its closing "/" loads too. The result
    // says what was wrong or unknown, "" when nothing was.
    std::string StartLoadMap() override;

    static std::string EntryText(const Map& map);
    // nullopt, with `problem` filled, when the text is not an entry.
    static std::optional<Map> ParseEntry(std::string_view text, std::string& problem);

private:
    static std::array<bool*, 4> Signs(Map& map);
    engine::GameObject& Tile(int childIndex) const;
    const std::string* TemplateFor(std::int32_t islandType) const;
    // "" when the entry made or set up its tile, else why not.
    std::string LoadEntry(std::size_t index, std::string_view entry);
    // Whether a tile may stand there: the starting cell or one the expansion plan sells.
    static bool PlanHolds(engine::Vector3 position);
    bool Occupied(engine::Vector3 position) const;
    static void ApplySigns(engine::GameObject& tile, const Map& map);

    bool changeRequested_ = false;
};
