// "buildings": one entry per building, tile by tile in child order, with its kind, tile number,
// path from the tile root, state and lock seconds, and what each kind adds (the lock sign's text
// of houses, the car body's position); null while no game scene runs.
#include "app/buildings_hooks.h"

#include <string>

#include "app/state/dump_kinds.h"
#include "app/state/state_dump.h"
#include "buildings/house.h"
#include "buildings/nightclub.h"
#include "buildings/rob_house.h"
#include "buildings/vehicle.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// Builds the path from the object upwards, putting each parent's name in front: a Door in a House
// under the root gives "House/Door". The root's own name is left out. If `root` is not above the
// object, the walk goes on to the topmost parent.
std::string PathFrom(const engine::Transform& root, const engine::Transform& object) {
    std::string path = object.gameObject().Name();
    for (const engine::Transform* up = object.Parent(); up && up != &root; up = up->Parent())
        path.insert(0, up->gameObject().Name() + "/");
    return path;
}

ordered_json Position(const engine::Transform& at) {
    const engine::Vector3 p = at.Position();
    return ordered_json::array({p.x, p.y, p.z});
}

// What the lock sign above a house reads while it shows, null while it is hidden.
ordered_json LockSign(const BaseBuilding& building) {
    const engine::Transform* sign = building.transform().Find("FengSuo");
    const engine::Transform* label = sign ? sign->Find("Canvas/NewIslandCost") : nullptr;
    const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    // A found text implies a found sign, so testing `text` first makes the use of `sign` valid. A
    // sign under an inactive parent counts as hidden too.
    if (!text || !sign->gameObject().ActiveInHierarchy()) return nullptr;
    return text->text();
}

// The casts run in order and the first match wins, so a RobHouse gets a lock sign but no piece. A
// building that matches none of the kinds keeps just the common fields.
void AddKindFields(const BaseBuilding& building, ordered_json& entry) {
    if (dynamic_cast<const RobHouse*>(&building)) {
        entry["lockSign"] = LockSign(building);
    } else if (const auto* house = dynamic_cast<const House*>(&building)) {
        entry["piece"] = house->pieceIndex;
        entry["lockSign"] = LockSign(building);
    } else if (const auto* car = dynamic_cast<const Vehicle*>(&building)) {
        entry["trunkOpen"] = car->TrunkOpen();
        entry["carInit"] = car->carInit;
        // Without a "Car" child the key is left out altogether, unlike "lockSign", which stays in
        // the entry as null.
        if (const engine::Transform* body = car->transform().Find("Car"))
            entry["bodyPos"] = Position(*body);
    } else if (const auto* club = dynamic_cast<const Nightclub*>(&building)) {
        entry["store"] = club->moneyAdd;
        entry["capacityLevel"] = club->getMoneyLv;
        entry["speedLevel"] = club->getSpeedLv;
        entry["streams"] = club->Streams();
    }
}

ordered_json Entry(const IslandTile& tile, const BaseBuilding& building) {
    ordered_json entry{{"kind", DumpKind(building.TypeName())},
                       {"tile", tile.islandID},
                       {"path", PathFrom(tile.transform(), building.transform())},
                       {"state", std::string(building.StateName())},
                       {"lock", building.LockSecondsLeft()}};
    // The JSON type keeps insertion order, so the fields of the kind follow the common ones.
    AddKindFields(building, entry);
    return entry;
}

ordered_json Buildings(engine::World& world) {
    GameManager* manager = FindGameService<GameManager>(world);
    // The empty braces make a JSON null, which a reader can tell from the empty array of a map
    // that has no buildings.
    if (!manager || !manager->mapInit) return {};
    const engine::Transform& root = manager->mapInit->transform();
    ordered_json list = ordered_json::array();
    // The first child of the map is skipped, and so is any later child without an IslandTile.
    // Entries follow the child order, so a building's index in the list can shift when tiles or
    // buildings are added; tile and path together describe it better.
    for (int i = 1; i < root.ChildCount(); ++i) {
        const engine::GameObject& tile = root.GetChild(i)->gameObject();
        const auto* ctrl = tile.GetComponent<IslandTile>();
        if (!ctrl) continue;
        for (const BaseBuilding* building : tile.GetComponentsInChildren<BaseBuilding>(true))
            list.push_back(Entry(*ctrl, *building));
    }
    return list;
}

}  // namespace

// Registers the function rather than a value. Buildings looks up the manager and the map afresh on
// each call and keeps nothing between calls, so it holds no pointers into a scene that has ended.
void RegisterBuildingsHooks() {
    RegisterStateField("buildings", Buildings);
}

}  // namespace app
