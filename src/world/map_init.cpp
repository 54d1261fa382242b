// Recording the tiles under the map root and rebuilding them from the layout record.
#include "world/map_init.h"

#include <stdexcept>

#include "core/game_config.h"
#include "core/record_text.h"
#include "engine/math/float_text.h"
#include "engine/scene/world.h"
#include "world/expansion_plan.h"
#include "world/island_tile.h"

using engine::GameObject;

namespace {

// Converts between the live children of the map root and one shared string. Recording is deferred:
// a request only raises changeRequested_, and LateUpdate or a direct ApplyRequestedChange then
// refills `maps` from the tiles and the string from `maps`. Loading walks the string in the same
// order, applies the first entry's signs to the tile already there and instantiates one tile for
// each later entry. Entry i describes child i + 1, so child order has to survive both directions.
constexpr std::int32_t kGarageType = 8;

std::string& MapInfo(const engine::World& world) {
    return GameConfigOf(world).gameMapEditor.mapInfo;
}

IslandTile& Controller(const GameObject& tile) {
    auto* ctrl = tile.GetComponent<IslandTile>();
    if (!ctrl) throw std::logic_error("map tile " + tile.Name() + " has no IslandTile");
    return *ctrl;
}

// Throws where SignShown answers false: ApplySigns needs all four signs on a tile whose state it
// restores.
GameObject& Sign(const GameObject& tile, std::string_view side) {
    engine::Transform* sign = tile.transform().Find(side);
    if (!sign) {
        throw std::logic_error("map tile " + tile.Name() + " has no sign " + std::string(side));
    }
    return sign->gameObject();
}

// A sign that the neighbour check destroyed is no longer offered: recorded as hidden, so the
// layout (and the save that follows it) is still written.
bool SignShown(const GameObject& tile, std::string_view side) {
    const engine::Transform* sign = tile.transform().Find(side);
    return sign && sign->gameObject().ActiveSelf();
}

// The first problem of a record in full, and how many more there were.
class LoadReport {
public:
    void Add(std::string problem) {
        if (first_.empty()) first_ = std::move(problem);
        ++count_;
    }
    std::string Text() const {
        if (count_ <= 1) return first_;
        return first_ + " (and " + std::to_string(count_ - 1) + " more)";
    }

private:
    std::string first_;
    int count_ = 0;
};

std::string PositionText(engine::Vector3 p) {
    return engine::FormatFloat(p.x) + "_" + engine::FormatFloat(p.y) + "_" +
           engine::FormatFloat(p.z);
}

}  // namespace

void MapInit::LateUpdate() {
    ApplyRequestedChange();
}

void MapInit::ApplyRequestedChange() {
    if (changeRequested_) ApplyTileChange();
}

void MapInit::ApplyTileChange() {
    changeRequested_ = false;
    maps.clear();
    for (int i = 1; i < transform().ChildCount(); ++i) {
        GameObject& tile = Tile(i);
        Map map;
        map.IslandType = Controller(tile).islandType;
        map.islandPos = tile.transform().Position();
        std::array<bool*, 4> signs = Signs(map);
        for (std::size_t k = 0; k < signs.size(); ++k)
            *signs[k] = SignShown(tile, kSignNames[k]);
        maps.push_back(map);
    }
    std::string& info = MapInfo(world());
    info.clear();
    for (const Map& map : maps) {
        info += EntryText(map);
        info += '/';
    }
}

std::string MapInit::StartLoadMap() {
    // A copy: the pieces point into it while tiles are made.
    const std::string text = MapInfo(world());
    if (text.empty()) return {};
    std::vector<std::string_view> pieces = SplitText(text, '/');
    LoadReport report;
    // An entry that only lacks its closing "/" is still read; the text is kept as damaged.
    if (!pieces.back().empty()) report.Add("the last entry is not closed by \"/\"");
    if (pieces.back().empty()) pieces.pop_back();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        if (i == kMostEntries) {
            report.Add(where + "the world holds at most " + std::to_string(kMostEntries) +
                       " tiles; the rest of the record is not loaded");
            break;
        }
        if (std::string problem = LoadEntry(i, pieces[i]); !problem.empty())
            report.Add(where + problem);
    }
    return report.Text();
}

std::string MapInit::LoadEntry(std::size_t index, std::string_view entry) {
    std::string problem;
    std::optional<Map> map = ParseEntry(entry, problem);
    if (!map) return problem;
    // The first entry is the starting tile, which the scene already holds.
    if (index == 0) {
        ApplySigns(Tile(1), *map);
    } else {
        const std::string* name = TemplateFor(map->IslandType);
        if (!name) return "no tile template for type " + std::to_string(map->IslandType);
        if (!PlanHolds(map->islandPos)) {
            return PositionText(map->islandPos) + " is no place of the map's tiles";
        }
        if (Occupied(map->islandPos))
            return "a tile already stands at " + PositionText(map->islandPos);
        GameObject* tile = world().Instantiate(*name, &transform());
        Controller(*tile).restoredFromLayout = true;
        tile->transform().SetPosition(map->islandPos);
        ApplySigns(*tile, *map);
    }
    // Fields of a later version are not read, but the next recording would drop them: such a
    // record loads whole and is still kept aside.
    if (SplitText(entry, '|').size() > kEntryFields) return "more fields than this version knows";
    return {};
}

GameObject& MapInit::Tile(int childIndex) const {
    engine::Transform* child = transform().GetChild(childIndex);
    if (!child)
        throw std::logic_error("the map root has no tile at child " + std::to_string(childIndex));
    return child->gameObject();
}

const std::string* MapInit::TemplateFor(std::int32_t islandType) const {
    const GameMapEditor& editor = GameConfigOf(world()).gameMapEditor;
    if (islandType == kGarageType) return &editor.garageTileTemplate;
    if (islandType < 0 || static_cast<std::size_t>(islandType) >= editor.tileTemplates.size()) {
        return nullptr;
    }
    return &editor.tileTemplates[static_cast<std::size_t>(islandType)];
}

bool MapInit::PlanHolds(engine::Vector3 position) {
    return position.ExactlyEqual(engine::Vector3{}) || PlanPriceForCell(position).has_value();
}

// Compares coordinates exactly, with no tolerance: tiles at x 20 and 20.5 do not collide here.
bool MapInit::Occupied(engine::Vector3 position) const {
    for (int i = 1; i < transform().ChildCount(); ++i) {
        if (Tile(i).transform().Position().ExactlyEqual(position)) return true;
    }
    return false;
}

void MapInit::ApplySigns(GameObject& tile, const Map& map) {
    // Must follow the order of kSignNames, since the loop pairs the two by index. False entries
    // hide a sign the template shows.
    const bool shown[] = {map.leftSign, map.rightSign, map.upSign, map.downSign};
    for (std::size_t k = 0; k < kSignNames.size(); ++k)
        Sign(tile, kSignNames[k]).SetActive(shown[k]);
}
