// "tiles": one entry per tile under the map root, in child order, with each sign's price while
// it is shown (null while hidden); null while no game scene runs.
#include "app/world_hooks.h"

#include "app/state/state_dump.h"
#include "core/game_services.h"
#include "game/game_manager.h"
#include "world/island_tile.h"
#include "world/map_init.h"
#include "world/sign_parts.h"

namespace app {
namespace {

using nlohmann::ordered_json;
using SignTypeSpace::SignType;

// Builds the "tiles" value of the state dump from the live scene. RegisterWorldHooks hands over
// Tiles as the field's callback; Tiles walks the children of the map root, TileEntry describes one
// child and SignPrices reads the signs on its four sides. Nothing is cached here, so a dump shows
// the moment it is taken.
ordered_json SignPrices(const IslandTile& ctrl) {
    ordered_json signs = ordered_json::object();
    for (SignType side : {SignType::Left, SignType::Right, SignType::Up, SignType::Down}) {
        const engine::GameObject* sign = ctrl.SignOf(side).get();
        std::optional<int> price;
        // A missing sign gives null just like a hidden one, so all four keys are present either
        // way.
        if (sign && sign->ActiveSelf()) price = sign_parts::ReadPrice(*sign);
        signs[std::string(NameOf(side))] = price ? ordered_json(*price) : ordered_json();
    }
    return signs;
}

ordered_json TileEntry(const engine::GameObject& tile) {
    // A child without IslandTile still gets an entry, with null for its ID, type and signs.
    const IslandTile* ctrl = tile.GetComponent<IslandTile>();
    const engine::Vector3 p = tile.transform().Position();
    ordered_json entry{{"name", tile.Name()}};
    entry["islandID"] = ctrl ? ordered_json(ctrl->islandID) : ordered_json();
    entry["islandType"] = ctrl ? ordered_json(ctrl->islandType) : ordered_json();
    entry["pos"] = {p.x, p.y, p.z};
    entry["signs"] = ctrl ? SignPrices(*ctrl) : ordered_json();
    return entry;
}

ordered_json Tiles(engine::World& world) {
    GameManager* manager = FindGameService<GameManager>(world);
    if (!manager || !manager->mapInit) return {};
    const engine::Transform& root = manager->mapInit->transform();
    ordered_json tiles = ordered_json::array();
    // Child 0 is left out, so the first entry of the array is child 1.
    for (int i = 1; i < root.ChildCount(); ++i)
        tiles.push_back(TileEntry(root.GetChild(i)->gameObject()));
    return tiles;
}

}  // namespace

void RegisterWorldHooks() {
    RegisterStateField("tiles", Tiles);
}

}  // namespace app
