// "coins N" sends a coin change through the CoinChange event, as an island tile pays; the state
// fields read the game manager and its configuration (null while no game manager runs).
#include "app/game_hooks.h"

#include "app/script/script_command.h"
#include "app/state/state_dump.h"
#include "core/event_center.h"
#include "game/game_manager.h"

namespace app {
namespace {

using nlohmann::ordered_json;

std::unique_ptr<ScriptCommand> ParseCoins(const std::vector<std::string>& args,
                                          std::string& error) {
    int amount = 0;
    if (args.size() != 1) {
        error = "needs N";
        return nullptr;
    }
    if (!ParseIntArg(args[0], amount, error)) return nullptr;
    return InstantCommand([amount](engine::World&, std::string& failure) {
        if (!GameManager::ExistingInstance()) {
            failure = "no game manager is running";
            return false;
        }
        EventCenter::Broadcast(EventType::CoinChange, amount);
        return true;
    });
}

// A field of the running game manager, null without one.
void ManagerField(std::string name, std::function<ordered_json(GameManager&)> read) {
    RegisterStateField(std::move(name), [read = std::move(read)](engine::World&) {
        GameManager* manager = GameManager::ExistingInstance();
        return manager && manager->vars ? read(*manager) : ordered_json();
    });
}

void RegisterStateFields() {
    ManagerField("coins", [](GameManager& m) { return m.GetCoin(); });
    ManagerField("diamonds", [](GameManager& m) { return m.GetDiamond(); });
    ManagerField("exp", [](GameManager& m) { return m.vars->playerAttributes.exp; });
    ManagerField("lv", [](GameManager& m) { return m.vars->playerAttributes.lv; });
    ManagerField("doubleCoin", [](GameManager& m) { return m.doubleCoin; });
    ManagerField("paused", [](GameManager& m) { return m.holds.Any(); });
    ManagerField("holds", [](GameManager& m) { return m.holds.Names(); });
    ManagerField("tools", [](GameManager& m) {
        const PlayerBag& bag = m.vars->playerBag;
        return ordered_json{{"crowbar", bag.crowbar},
                            {"boxingGlove", bag.boxingGlove},
                            {"cudgel", bag.cudgel},
                            {"carKey", bag.carKey},
                            {"hun", bag.pistol}};
    });
    ManagerField("levels", [](GameManager& m) {
        const PlayerBag& bag = m.vars->playerBag;
        const PlayerAttributes& attributes = m.vars->playerAttributes;
        return ordered_json{{"crowbarLV", bag.crowbarLV},   {"boxingGloveLV", bag.boxingGloveLV},
                            {"cudgelLV", bag.cudgelLV},     {"carKeyLV", bag.carKeyLV},
                            {"hunLV", bag.pistolLV},        {"speedLV", attributes.speedLV},
                            {"powerLV", attributes.powerLV}};
    });
    ManagerField("jiaJuCount", [](GameManager& m) { return m.vars->playerBag.furnitureCount; });
    ManagerField("earned", [](GameManager& m) {
        ordered_json earned = ordered_json::object();
        for (std::size_t i = 0; i < static_cast<std::size_t>(CoinSource::Count); ++i) {
            const auto source = static_cast<CoinSource>(i);
            earned[std::string(CoinSourceName(source))] = m.Ledger().Earned(source);
        }
        return earned;
    });
    ManagerField("spent", [](GameManager& m) { return m.Ledger().Spent(); });
    ManagerField("mapInfo", [](GameManager& m) { return m.vars->gameMapEditor.mapInfo; });
}

}  // namespace

void RegisterGameCoreHooks() {
    RegisterScriptCommand("coins", "N",
                          "changes the coins by N as a payment does (a spend beyond the balance is "
                          "refused); does not wait",
                          ParseCoins);
    RegisterStateFields();
}

void ApplyLanguageOption(const std::string& lang) {
    if (!lang.empty()) GameConfig::Get().isChinese = lang == "zh";
}

}  // namespace app
