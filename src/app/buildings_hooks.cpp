// "buildings": one entry per building, tile by tile in child order, with its kind, tile number,
// path from the tile root, state and lock seconds, and what each kind adds; null while no game
// scene runs.
#include "app/buildings_hooks.h"

#include <string>

#include "app/state/state_dump.h"
#include "buildings/house.h"
#include "buildings/ye_zong_hui.h"
#include "buildings/zai_ju.h"
#include "engine/scene/game_object.h"
#include "game/game_manager.h"
#include "world/is_land_ctrl.h"
#include "world/map_init.h"

namespace app {
namespace {

using nlohmann::ordered_json;

std::string PathFrom(const engine::Transform& root, const engine::Transform& object) {
    std::string path = object.gameObject().Name();
    for (const engine::Transform* up = object.Parent(); up && up != &root; up = up->Parent())
        path = up->gameObject().Name() + "/" + path;
    return path;
}

void AddKindFields(const BaseBuilding& building, ordered_json& entry) {
    if (const auto* house = dynamic_cast<const House*>(&building)) {
        entry["piece"] = house->jia;
    } else if (const auto* car = dynamic_cast<const ZaiJu*>(&building)) {
        entry["trunkOpen"] = car->TrunkOpen();
        entry["carInit"] = car->carInit;
    } else if (const auto* club = dynamic_cast<const YeZongHui*>(&building)) {
        entry["store"] = club->moneyAdd;
        entry["capacityLevel"] = club->getMoneyLv;
        entry["speedLevel"] = club->getSpeedLv;
        entry["streams"] = club->Streams();
    }
}

ordered_json Entry(const IsLandCtrl& tile, const BaseBuilding& building) {
    ordered_json entry{{"kind", building.TypeName()},
                       {"tile", tile.islandID},
                       {"path", PathFrom(tile.transform(), building.transform())},
                       {"state", std::string(building.StateName())},
                       {"lock", building.LockSecondsLeft()}};
    AddKindFields(building, entry);
    return entry;
}

ordered_json Buildings(engine::World&) {
    GameManager* manager = GameManager::ExistingInstance();
    if (!manager || !manager->mapInit) return {};
    const engine::Transform& root = manager->mapInit->transform();
    ordered_json list = ordered_json::array();
    for (int i = 1; i < root.ChildCount(); ++i) {
        const engine::GameObject& tile = root.GetChild(i)->gameObject();
        const auto* ctrl = tile.GetComponent<IsLandCtrl>();
        if (!ctrl) continue;
        for (const BaseBuilding* building : tile.GetComponentsInChildren<BaseBuilding>(true))
            list.push_back(Entry(*ctrl, *building));
    }
    return list;
}

}  // namespace

void RegisterBuildingsHooks() {
    RegisterStateField("buildings", Buildings);
}

}  // namespace app
